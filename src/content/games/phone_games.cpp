/*
 * Puts five games on the phone, unless the ride is shared. The board games hand over their screen
 * functions as they are. The other three reuse the group games' screens, told that the player is
 * alone, inside a solo form that replays and closes them.
 */
#include "content/games/phone_games.h"

#include "content/games/board_games.h"
#include "content/games/game_screens.h"
#include "content/screens/phone/phone.h"
#include "game/foundation/saved/run_time.h"
#include "game/group_games/phone/solo_forms.h"

namespace content {
namespace {

using namespace screen;

Node framed(SoloForm& form, Node game) {
  // This wraps the object that already carries the form, so the form, its game and both boxes form
  // one tree.
  return Node(form.object())
      .add({game, result_screen(form, calls(form, &SoloForm::Start_Game_Main)),
            close_game_button(calls(form, &SoloForm::Close_Game_Mainui_clickui)).key("Escape")});
}

Phone::Page solo_quiz(const SoloQuiz::Rules& rules, Node (*quiz_screen)(GameForm&, bool, const Nodes&)) {
  // What is returned is a builder: each run makes a fresh form and quiz. The rules are held by
  // reference and must outlive it.
  return [&rules, quiz_screen] {
    auto& form = layer("Solo quiz").object().add<SoloQuiz>(rules);
    const Node clock = chip({icon("timer", 34).color(theme::kAccent), title("").ref(form.Text_Timer)});
    return framed(form, quiz_screen(form, true, {clock}));
  };
}

Node solo_two_cars(const Mobile_Maniger& phone) {
  // The road shows through the screen, and the phone closes with the game.
  phone.object().descendant("Phone case").set_active(false);
  auto& form = layer("Solo two cars").object().add<Race2car_Game_SP>();
  return framed(form, two_cars_screen(form, true));
}

}  // namespace

void install_games(Phone& phone) {
  if (SaveRuntTime::MultiPlayer_Is) return;
  phone.game({"SnakesAndLadders", "dice-5", "مار و پله", 0x1f9d6b}, PhoneGame::kSnakesAndLadders,
             snakes_and_ladders_screen);
  phone.game({"NoughtsAndCrosses", "pound", "دوز", 0xd9822b}, PhoneGame::kTicTacToe, noughts_and_crosses_screen);
  phone.game({"ColorGame", "palette", "رنگ‌ها", 0xd63a8c}, PhoneGame::kColors,
             solo_quiz(SoloQuiz::Color_Detector_GameSP, color_screen));
  phone.game({"ArithmeticGame", "calculator", "حساب", 0x3568e0}, PhoneGame::kArithmetic,
             solo_quiz(SoloQuiz::Game_Sum_And_Subtraction_SP, arithmetic_screen));
  // The capture binds to what rules() returns, not to the Phone itself.
  phone.game({"TwoCarsGame", "car", "دو ماشین", 0x7a45d8}, PhoneGame::kTwoCars,
             [&rules = phone.rules()] { return solo_two_cars(rules); });
}

}  // namespace content
