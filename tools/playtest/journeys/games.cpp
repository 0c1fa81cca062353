/*
 * Plays the group games through the screen: opens and closes them, answers quiz questions and
 * steers the two-cars game. The functions that play a round first call await_round, which waits
 * for a round of the right type to be on. They then read the game's own objects to decide which
 * button to press, so a script can win or lose on purpose.
 */
#include "playtest/journeys/games.h"

#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "game/group_games/rounds/quiz.h"
#include "game/group_games/rounds/two_cars.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr double kPatience = 180;  ///< seconds; the others may be slow on a busy machine

template <class Kind>
Kind& await_round(Driver& player) {
  // The type must match too: a round of another game doesn't end the wait.
  player.until(kPatience, "the round", [] { return find<Kind>() && find<Kind>()->is_on(); });
  return *find<Kind>();
}

bool holds(std::string_view equation) {
  const std::vector<std::string> words = split(equation, " ");
  // Expects five words parted by spaces, as in "3 + 4 = 7": the numbers are words 0, 2 and 4, the
  // sign is word 1.
  const double x = parse_real(words.at(0)).value(), y = parse_real(words.at(2)).value();
  const std::string& sign = words[1];
  // Any sign other than the first three divides. A result that can't be parsed equals nothing and
  // makes the equation false.
  return parse_real(words.at(4)) == (sign == "+" ? x + y : sign == "-" ? x - y : sign == "×" ? x * y : x / y);
}

/// Waits until it can be read.
bool is_question_true(Driver& player, const Quiz& quiz) {
  if (const auto* colors = dynamic_cast<const ColorQuiz*>(&quiz)) {
    // True when one item marked as right matches both the colour and the written name on show; a
    // match of just one of them isn't enough.
    return std::ranges::any_of(colors->Items_Color, [&](const ColorQuiz::GD_obj& item) {
      return item.ItsTure && item._Color == colors->Image_GameColor_Ditector->color &&
             item._Color_Name == colors->Text_Game_Color_Ditector_TextColorName->text;
    });
  }
  const ui::Text& sum = *dynamic_cast<const ArithmeticQuiz&>(quiz).Text_Game_Sum_And_Subtraction;
  // The sum is read only once its text has turned white.
  player.until(10, "the whole question", [&] { return sum.color == kWhite; });
  return holds(sum.text);
}

/// The x of the nearest obstacle on that car's half of the road that has not passed it.
std::optional<double> next_obstacle(const Tir_Maniger_Race2car& road, int car) {
  std::optional<Vec3> nearest;
  for (const auto& obstacle : road.Pool_Tirs) {
    const Vec3 place = obstacle->object().local_position();
    // Car 1 has the half with x above 0, car 0 the rest. Obstacles are pooled, so inactive ones
    // are skipped, as are those already behind the touching range.
    if (!obstacle->object().active() || (place.x > 0) != (car == 1) || place.z < -road.kTouching.y) continue;
    if (!nearest || place.z < nearest->z) nearest = place;
  }
  return nearest ? std::optional(nearest->x) : std::nullopt;
}

}  // namespace

void open_game(Driver& player, std::string_view id) {
  player.tap_when_shown("@GroupGames");
  player.tap(fmt::format("@{}", id));
  player.tap_when_shown("درخواست بازی");
  player.until(10, "the rules", [&] { return player.reachable("شروع بازی"); });
}

void close_game(Driver& player) {
  player.tap("@CloseGame");
  player.tap_when_shown("@BoxNo");
  player.until(10, "the city", [] { return !find<Round>(); });
}

void answer(Driver& player, bool rightly, int questions) {
  const Quiz& quiz = await_round<Quiz>(player);
  // Yes is tapped when truth and intent agree: a true statement gets yes if answering rightly and
  // no if blundering; a false one gets the reverse.
  for (int i = 0; i < questions; ++i)
    player.tap(is_question_true(player, quiz) == rightly ? "@AnswerYes" : "@AnswerNo");
}

void steer_two_cars(Driver& player, bool crash, const std::function<bool()>& enough) {
  const Ref road = &await_round<Tir_Maniger_Race2car>(player);
  // The reference is tested first in each round because the road can disappear with the game.
  for (const double end = real_now() + kPatience; road && road->is_on() && !(enough && enough()); player.frame()) {
    if (real_now() > end) throw Failure("the round does not end");
    for (const int car : {0, 1}) {
      const std::optional<double> x = next_obstacle(*road, car);
      // When dodging, a car changes lane if the obstacle is in its lane; when crashing, if it
      // isn't. The round is checked again because the first car's press may have ended it.
      if (x && road->is_on() && (*x == road->lane_of(car)) != crash) player.press(car ? "Right" : "Left");
    }
  }
}

void add_game_journeys(Vocabulary& words) {
  words.lines["open_game"] = [](Driver& player, Words& line) { open_game(player, line.text()); };
  words.lines["close_game"] = [](Driver& player, Words&) { close_game(player); };
  words.lines["answer"] = [](Driver& player, Words& line) { answer(player, true, line.whole()); };
  words.lines["blunder"] = [](Driver& player, Words&) { answer(player, false); };
  words.lines["dodge"] = [](Driver& player, Words& line) {
    // Without a number the end is set out of reach, so the round itself has to finish. In both
    // cases steer_two_cars fails if it is still steering after 180 seconds.
    const double end = line.empty() ? 1e9 : real_now() + line.whole();
    steer_two_cars(player, false, [end] { return real_now() >= end; });
  };
  words.lines["crash"] = [](Driver& player, Words&) { steer_two_cars(player, true); };
  words.conditions["round"] = [](Words&) { return find<Round>() && find<Round>()->is_on(); };
}

}  // namespace playtest
