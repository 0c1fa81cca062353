/*
 * Builds the colour quiz and the arithmetic quiz on one common frame. Each public function has
 * add_quiz make the round and hang it on the form, builds the picture of its own question, and
 * passes both to quiz_screen, which adds the wallpaper, score, prompt and answer buttons. The ref
 * calls tie the widgets to the quiz's fields, and so the texts here start empty or as
 * placeholders.
 */
#include "content/games/game_screens.h"
#include "content/kit/painter.h"
#include "content/sounds/games.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/group_games/game_list.h"
#include "game/group_games/rounds/quiz.h"

namespace content {
namespace {

using namespace screen;

struct NamedColor {
  std::string_view name;
  std::uint32_t color;
};

constexpr NamedColor kColors[] = {{"قرمز", 0xe5202a}, {"آبی", 0x1766f0},    {"سبز", 0x17b040},   {"زرد", 0xffe012},
                                  {"بنفش", 0x8428d0}, {"نارنجی", 0xff8410}, {"صورتی", 0xff8cc6}, {"مشکی", 0x08080a}};

/// As many true ones as false ones.
std::vector<ColorQuiz::GD_obj> color_questions() {
  std::vector<ColorQuiz::GD_obj> items;
  // Eight colours give 8 x 7 = 56 pairs, and each pair adds one true and one false question, 112
  // in all. Red, for example, comes seven times with its own name and once with each of the other
  // seven.
  for (const NamedColor& shown : kColors) {
    for (const NamedColor& named : kColors) {
      if (&named == &shown) continue;
      items.push_back({rgb(shown.color), shown.name, true});
      items.push_back({rgb(shown.color), named.name, false});
    }
  }
  return items;
}

/// Scattered signs, twice as bright as they show: the quiz tints them grey, and green for a right answer.
TexturePtr wallpaper(Tint middle, Tint edge, std::vector<std::string_view> signs) {
  return painted_texture(1024, 512, [=](Painter& paper) {
    paper.fill(Brush::radial({512, 220}, 620, middle, edge));
    // The fixed seed scatters the signs alike each time the wallpaper is painted.
    Random scatter(3);
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 11; ++column) {
        // Odd rows shift by half a column so that the signs don't line up. Row 1, column 2 lands
        // at x = 200 + 50, give or take 14, and y = 92 plus 10 to 40.
        const Vec2 place(column * 100 + row % 2 * 50 + scatter.real(-14, 14), row * 92 + scatter.real(10, 40));
        paper.icon(scatter.pick(signs), place, scatter.real(26, 48), kWhite.with_alpha(0.16));
      }
    }
  });
}

Node answer_button(Quiz& quiz, bool yes) {
  const Node made = button("", "", calls(quiz, &Quiz::Enter_Response_Ui_click, yes));
  // The button is made without icon or label of its own, because these larger ones take their
  // place.
  made.add({icon(yes ? "check" : "close", 60), title(yes ? "درسته" : "غلطه").font_size(46)});
  made.color(yes ? theme::kGood : theme::kDanger).radius(30).size(350, 128).gap(16);
  return made.named(yes ? "AnswerYes" : "AnswerNo").key(yes ? "Right" : "Left");
}

// The caller gets the quiz back as its own Kind, since the form holds it only as a round, and can
// then fill the fields that belong to that kind.
template <class Kind>
Kind& add_quiz(GameForm& form, bool alone, std::string_view game) {
  Object& root = layer("Quiz").object();
  root.add<AudioSource>(sounds::right_answer());
  Kind& quiz = root.add<Kind>();
  quiz.endless = alone;
  add_music(quiz, game);
  form.round = quiz;
  return quiz;
}

Node quiz_screen(Quiz& quiz, TexturePtr paper, std::string_view prompt, Node question, const Nodes& status) {
  const Node back = swatch(Quiz::kRestingTint, kFill, kFill).radius(0).ref(quiz.Backgrand_imgandaudio);
  // The ref above has just set this field, so the picture can only be given after it.
  quiz.Backgrand_imgandaudio->texture = std::move(paper);
  quiz.Backgrand_imgandaudio->fit = ui::Image::Fit::kCover;
  const Node score = chip({icon("star", 34).color(theme::kAccent), title("").ref(quiz.Text_Statuse)});
  // The background comes first so that the rest is drawn over it.
  return Node(quiz.object())
      .add({back, row({score}).add(status).at(kTopLeft), title(prompt).shadowed().at(kCenter, {0, -232}),
            question.at(kCenter, {0, -14}),
            row({answer_button(quiz, true), answer_button(quiz, false)}).gap(56).at(kBottom, {0, 36})});
}

}  // namespace

Node color_screen(GameForm& form, bool alone, const Nodes& status) {
  auto& quiz = add_quiz<ColorQuiz>(form, alone, DITECT_COLOR_GAME);
  quiz.Items_Color = color_questions();
  const Node square = swatch(rgb(0x7c8598), 430, 430).radius(60).ref(quiz.Image_GameColor_Ditector);
  quiz.Image_GameColor_Ditector->border = 12;
  quiz.Image_GameColor_Ditector->shadow = 30;
  // The square is laid out at 430 units but shows at 0.8 of that, 344.
  square.object().set_local_scale(0.8);
  const Node name = title("").font_size(80).shadowed().named("Question");
  // Lying between the square and the name, this dark veil helps the name stand out on pale colours
  // such as yellow.
  const Node plate = swatch(kBlack.with_alpha(0.2), 280, 124).radius(26);
  return quiz_screen(quiz, wallpaper(0xb4b8d8, 0x484c78, {"palette", "brush", "water", "star"}),
                     "اسم رنگ با رنگ پشت آن یکی است؟",
                     stack({square, plate, name.ref(quiz.Text_Game_Color_Ditector_TextColorName)}), status);
}

Node arithmetic_screen(GameForm& form, bool alone, const Nodes& status) {
  auto& quiz = add_quiz<ArithmeticQuiz>(form, alone, SUM_AND_SUBTRACTION_GAME);
  const Node blackboard = swatch(rgb(0x1d5240), 940, 320).radius(22);
  auto& slate = blackboard.get<ui::Image>();
  slate.bottom_color = rgb(0x143a2e);
  slate.border = 16;
  slate.border_color = rgb(0xb9834a);
  slate.shadow = 26;
  const Node sum = title("? ? ? = ?").font_size(112).named("Question").ref(quiz.Text_Game_Sum_And_Subtraction);
  // Two sticks of chalk and a duster. Their offset of 16 equals the slate's border, so they rest
  // on the frame.
  blackboard.add({sum, swatch(kWhite, 64, 12).radius(5).at(kBottomLeft, {70, 16}),
                  swatch(rgb(0xffe070), 44, 12).radius(5).at(kBottomLeft, {150, 16}),
                  swatch(rgb(0x3b3f4c), 96, 28).radius(6).at(kBottomRight, {70, 16})});
  return quiz_screen(quiz, wallpaper(0x78c0ff, 0x2848a8, {"plus", "minus", "close", "division", "equal"}),
                     "حاصل درست نوشته شده است؟", blackboard, status);
}

}  // namespace content
