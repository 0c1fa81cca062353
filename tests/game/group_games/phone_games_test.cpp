/*
 * Checks the small games on the phone: the sums of the quiz, the two-cars game, the die and tokens
 * of the board games, and how the texts lie on the screen. One test draws equations directly; the
 * others open a game through the phone and read its objects while scripts tap, drag and lose on
 * purpose. Where positions are measured, the layout is updated first so that they are current.
 */
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/find.h"
#include "game/group_games/phone/board_pieces.h"
#include "game/group_games/phone/solo_forms.h"
#include "game/group_games/rounds/quiz.h"
#include "game/group_games/rounds/two_cars.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/games.h"
#include "support/game_test.h"
#include "support/reading_order.h"

using namespace game;

namespace {

TEST(Equation, AFalseOneNeverShowsItsTrueResult) {
  int false_zeros = 0;
  for (int i = 0; i < 50'000; ++i) {
    const Equation drawn = Equation::draw();
    const double shown = parse_real(split(drawn.text, " = ").at(1)).value();
    // Checks both directions: a true equation shows its result, and a false one must not. If the
    // true result is 6, a shown 12 requires holds to be false.
    ASSERT_EQ(shown == drawn.Corect_Result, drawn.holds) << drawn.text;
    // Counts the false equations whose true result is 0, where twice or half the result would
    // still be the true one.
    false_zeros += !drawn.holds && drawn.Corect_Result == 0;
  }
  EXPECT_GT(false_zeros, 10) << "zero, which doubling and halving leave as it is, must come up";
}

TEST_F(GameTest, TheEleventhTwoCarsGameStartsAtSecond49AndACrashEndsItOnce) {
  // Nine games are already counted, so the first one here is the tenth and the one after PlayAgain
  // the eleventh.
  player.run("set enable_hard_level_R2c int 9\n ride\n tap @Phone");
  const Camera* city_view = main_camera();
  const Vec3 standing = playtest::controlled_body()->position();
  player.run("tap @TwoCarsGame\n tap @BoxYes\n key Left down\n wait 2\n key Left up\n crash");
  EXPECT_NE(main_camera(), city_view);
  EXPECT_LT(prefs::get_int(Tir_Maniger_Race2car::kRecordKey), 10);

  int crashes = 0;
  // Connected after the first crash, so it counts the second game alone; the three seconds that
  // follow would reveal a repeated signal.
  find<Tir_Maniger_Race2car>()->lost.connect([&] { ++crashes; });
  player.run("tap @PlayAgain\n crash\n wait 3");
  EXPECT_EQ(crashes, 1);
  // The eleventh game starts at second 49, so a crash soon after already gives a record of at
  // least 50, against less than 10 before.
  EXPECT_GE(prefs::get_int(Tir_Maniger_Race2car::kRecordKey), 50);

  player.tap("@CloseGame");
  EXPECT_EQ(main_camera(), city_view);
  EXPECT_FALSE(player.reachable("@ClosePhone"));
  // The arrow key was meant for the game on the phone; the body in the city must not have walked.
  EXPECT_LT(distance(flat(playtest::controlled_body()->position()), flat(standing)), 0.1);
}

TEST_F(GameTest, TheDieRollsAndSettlesAndTokensStayWhereTheyAreDragged) {
  const auto drags = [&](std::string_view token, Vec2 by) {
    const ui::Element& piece = Ref(player.reachable(token))->require<ui::Element>();
    const Vec2 before = piece.screen_rect().center();
    player.drag(token, by);
    player.wait(0.5);
    ui::update_layout();
    EXPECT_LT(distance(piece.screen_rect().center(), before + by), 1) << token;
  };
  player.run("ride\n tap @Phone\n tap @SnakesAndLadders\n tap @BoxYes\n expect tidy");
  const ui::Image& die = *find<Game_marople>()->_Btn_Tass;
  std::set<const Texture*> results;
  for (int roll = 0; roll < 40; ++roll) {
    player.run("tap @Die\n wait 1\n expect hears \"rolling die\"");
    // After one second the die must still be tinted, and white must return within 1.3 s more.
    EXPECT_NE(die.color, kWhite);
    player.until(1.3, "the result", [&] { return die.color == kWhite; });
    results.insert(die.texture.get());
  }
  // If the six faces were equally likely and independent, 40 rolls would miss one in about 0.4% of
  // runs.
  EXPECT_EQ(results.size(), 6);
  // While it rolls it is tinted red, through which only the red of a face shows.
  for (const auto& face : find<Game_marople>()->img_taas) {
    // Starts at the brightest value, so a face without a pixel above half opacity fails as well.
    std::uint8_t darkest = 255;
    for (const Rgba& pixel : face->image().pixels) {
      if (pixel.a > 128) darkest = std::min(darkest, pixel.r);
    }
    EXPECT_LT(darkest, 80) << "a face does not show while the die rolls";
  }
  drags("@Token 1", {300, -120});
  // A second drag shows that the token is picked up from where it was dropped and not from its
  // starting place.
  drags("@Token 1", {70, 0});

  player.run("tap @CloseGame\n tap @NoughtsAndCrosses\n tap @BoxYes\n expect tidy");
  drags("@Cross 1", {-500, 100});
  player.run("tap @CloseGame\n tap @ClosePhone");
}

TEST_F(GameTest, TheArithmeticLoseNoteQuotesTheSumInTheOrderTheBoardShowedIt) {
  player.run("ride\n tap @Phone\n tap @ArithmeticGame\n tap @BoxYes");
  ui::Text& board = *find<ArithmeticQuiz>()->Text_Game_Sum_And_Subtraction;
  for (int game = 0; game < 4; ++game) {
    // The previous round may have ended either way, so the button that can be reached decides
    // which result is closed.
    if (game > 0) player.run(fmt::format("tap {}\n tap @PlayAgain", player.reachable("@Won") ? "@Won" : "@Lost"));
    player.run("answer 1\n blunder");
    const std::string asked = board.text;  // still shown behind the result
    ui::Text& note = *find<SoloQuiz>()->result.Text_Result_Gameover;
    ui::update_layout();
    // The note quotes the sum without spaces, so they are removed before the search. The next
    // check then looks at the order on the screen, which can differ from the stored order in a
    // right-to-left text.
    ASSERT_NE(note.text.find(replaced(asked, " ", "")), std::string::npos) << note.text;
    EXPECT_TRUE(reads_as_written(note.block(), note.text, asked)) << note.text;
  }
}

TEST(BoardGames, BothBoardsAndTheirHintsFitNarrowAndWideScreens) {
  for (const auto& [width, height] : {std::pair{1600, 720}, {960, 720}}) {
    // A new driver for each size, so both boards are laid out from the start at that width.
    playtest::Driver player({.width = width, .height = height});
    player.run("ride\n tap @Phone\n tap @SnakesAndLadders\n tap @BoxYes\n expect tidy\n expect text \"تاس را بزنید\"");
    player.run("tap @CloseGame\n tap @NoughtsAndCrosses\n tap @BoxYes\n expect tidy\n expect text \"به نوبت\"");
  }
}

}  // namespace
