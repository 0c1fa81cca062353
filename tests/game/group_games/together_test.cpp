#include "game/group_games/game_list.h"
#include "game/group_games/rounds/car_round.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/games.h"
#include "support/group_test.h"

using namespace game;
using namespace playtest;

namespace {

/// Ali hosts and boards, and once Sara has said she is ready, opens that car game and plays on as `then` says.
std::string host_opening(std::string_view game, std::string_view then) {
  return fmt::format(
      "set name_player_me text \"Ali\"\n host 2\n board\n until 200 text \"ready\"\n tap @BoxOk\n"
      " open_game {}\n tap @BoxYes\n{}",
      game, then);
}

/// Sara, this player, joins in her car and says that she is ready.
Local_Player_Scene& join_in_car(playtest::Driver& player) {
  player.run("set name_player_me text Sara\n join\n board");
  Local_Player_Scene& me = *Local_Player_Scene::local();
  me.Send_Pm_all_Group("Sara/-s4f/-ready", false);
  return me;
}

TEST_F(GroupTest, TheThreeScreenGamesAreWonAndLostAndAKilledGuestHasLost) {
  Process& guest = others.add(R"(
    set name_player_me text "Sara"
    join
    until 200 text "صبر کنید تا ایجاد کننده گروه"
    echo "read the rules"
    answer 20
    until 200 text "بازیکن Sara آفرین برنده شدی"
    expect text "۲۰/۲۰"
    echo "won the colours"

    answer 2
    blunder
    until 200 text "بازیکن Ali برد."
    expect text "علت باخت"
    echo "lost the sums"

    dodge
    expect text "بردی"
    echo "won the two cars"
    until 200 not text "بردی"
    walk_to -1680 20
    echo walking

    until 200 round
    echo playing
    wait 200)");
  player.run("set name_player_me text Ali\n host 2");
  const auto start = [&](std::string_view game) {
    open_game(player, game);
    player.tap_when_shown("شروع بازی");
  };

  open_game(player, DITECT_COLOR_GAME);
  await(guest, "read the rules");
  player.tap("شروع بازی");
  player.run("until 200 text \"بازیکن Sara برد.\"\n expect text باختی");
  await(guest, "won the colours");
  close_game(player);

  start(SUM_AND_SUBTRACTION_GAME);
  player.run("until 200 text \"بازیکن Ali آفرین\"\n expect text بردی");
  await(guest, "lost the sums");
  close_game(player);

  start(RACE2CAR_GAME);
  player.run("crash\n expect text باختی\n until 200 text \"بازیکن Sara برد.\"");
  await(guest, "won the two cars");
  close_game(player);
  await(guest, "walking");

  start(DITECT_COLOR_GAME);
  await(guest, "playing");
  guest.kill();
  player.run("until 200 text بردی\n close_game\n board");
}

TEST_F(GroupTest, TheThreeCarGamesAreWonAndLostAndClosingBringsTheCarsBack) {
  Process& leader = others.add(host_opening(Koshti_Car_GAME, R"(
    until 200 round
    hold "ترمز"
    until 200 text "باختی"
    release "ترمز"
    expect text "باختی!"    # the popup lets the game's own result and the controls be
    hold گاز
    release گاز
    tap @Cruise
    tap @Cruise
    expect tidy
    until 200 text "بازیکن Sara برد."
    echo "fell off the ring"
    until 200 text "again"
    tap @BoxOk
    until 200 not text "باختی!"
    tap @PlayAgain
    until 200 text "بردی"
    until 200 text "next"
    tap @BoxOk
    close_game

    open_game ROAD_CHALLENGE_Car_GAME
    tap @BoxYes
    until 200 text "بازیکن Ali آفرین"
    until 200 text "next"
    tap @BoxOk
    close_game

    open_game RACING_Car_GAME
    tap @BoxYes
    until 200 text "بازیکن Sara برد."
    expect text "باختی"
    until 200 text "next"
    tap @BoxOk
    until 5 not text "باختی!"
    expect tidy
    hold گاز    # those still racing are not held up
    until 20 speed > 15
    release گاز
    close_game
    until 30 z > -100
    echo "back in town"
    wait 200)"));
  Local_Player_Scene& me = join_in_car(player);
  const std::string host_id = find_all<Local_Player_Scene>()[find_all<Local_Player_Scene>()[0] == &me]->id_text();
  const auto say = [&](const std::string& text) { me.Send_Pm_all_Group("Sara/-s4f/-" + text, false); };
  const auto put_car_at = [&](const Object& place) {
    controlled_body()->require<Car>().Cmd_Set_pos_car_in_server({place.position().x, 60.8, place.position().z},
                                                                place.rotation());
  };

  player.run("until 200 round\n until 30 x < -3600\n expect y > 69");
  // No goal can be claimed in the ring.
  me.Cmd_Send_Request_Win_To_Server_TWG_1(me.id_text(), "Cheat");
  player.run("until 200 text \"بازیکن Sara آفرین\"");
  await(leader, "fell off the ring");
  say("again");
  player.run("until 200 round");
  // Whoever tries to knock another out is out.
  me.Cmd_Send_Request_Gameover_To_Server_TWG_1(host_id);
  player.run("until 200 text \"بازیکن Ali برد.\"");
  say("next");

  player.run("until 200 round\n until 30 y > 125");
  player.until(30, "the host's spinners", [] { return find_all<Rotate_obj_With_rigibody>().size() == 4; });
  player.run("hold گاز\n until 60 z > 1065\n hold @Left\n until 200 text باختی\n release گاز\n release @Left");
  player.run("until 200 text \"بازیکن Ali برد.\"");
  say("next");

  player.run("until 200 text \"۰ / ۸\"\n until 200 round\n until 30 z < -3000");
  // Straight to the finish, missing every checkpoint: no win.
  const Object& finish = *find_named("Race")->find_descendant("Finish");
  put_car_at(finish);
  player.run("wait 2\n expect round\n expect text \"۰ / ۸\"");
  for (const Ref<Detect_End_of_Raceing> gate : find_all<Detect_End_of_Raceing>()) {
    put_car_at(gate->object());
    player.until(60, "the checkpoint", [&] { return !gate->object().active(); });
  }
  put_car_at(finish);
  player.run("until 200 text بردی");
  say("next");

  await(leader, "back in town");
  player.until(30, "the car at the start",
               [&] { return distance(controlled_body()->position(), me.object().position()) < 5; });
  player.run("expect tidy\n leave");
}

// A key held from before the count, a finger put on the gas while it runs and one held on it from before the rules box
// opened over it drive as soon as the count ends.
struct HeldPedal {
  const char* name;
  const char* script;
};

constexpr HeldPedal kHeldPedals[] = {
    {"KeyFromTheRules", "until 200 text \"صبر کنید تا ایجاد کننده\"\n key W down"},
    {"FingerInTheCount",
     "until 200 text \"صبر کنید تا ایجاد کننده\"\n until 200 not text \"صبر کنید تا ایجاد کننده\"\n wait 0.5\n"
     " hold گاز"},
    {"FingerFromBeforeTheRules", "hold گاز\n until 200 text \"صبر کنید تا ایجاد کننده\""},
};

class PedalThroughTheCountdown : public GroupTest, public testing::WithParamInterface<HeldPedal> {};

TEST_P(PedalThroughTheCountdown, DrivesWhenItEnds) {
  others.add(host_opening(ROAD_CHALLENGE_Car_GAME, "wait 200"));
  join_in_car(player);
  player.run(GetParam().script);
  player.run("expect not round\n until 200 round");
  const double start = controlled_body()->position().z;
  player.run("wait 2");
  EXPECT_GT(controlled_body()->position().z, start + 10);
  EXPECT_GT(Ref(controlled_body()->get<Car>())->gasInput, 0.9);
}

std::string name_of(const testing::TestParamInfo<HeldPedal>& held) { return held.param.name; }

INSTANTIATE_TEST_SUITE_P(GroupTest, PedalThroughTheCountdown, testing::ValuesIn(kHeldPedals), name_of);

TEST_F(GroupTest, BothPlayersDriveTheRaceThroughEveryGateAndTheLoserDrivesOn) {
  Process& leader = others.add(host_opening(RACING_Car_GAME, R"(
    drive_course 70
    until 200 text "بازیکن Sara برد."
    expect text "باختی"
    until 5 not text "باختی!"
    expect tidy
    hold گاز
    until 20 speed > 15
    release گاز
    echo "drove on")"));
  join_in_car(player);
  player.run("until 200 text \"۰ / ۸\"\n drive_course 110\n until 30 text بردی\n expect text \"۸ / ۸\"");
  await(leader, "drove on");
}

}  // namespace
