/*
 * Plays group games from the host's side and checks who may start, who counts and who is announced
 * as the winner. The fixture hosts a game as Ali and spawns rivals without a player behind them;
 * the test calls the manager to list them, let them claim a win or remove them. For the car games
 * it really drives the host's car through gates and obstacles. A round begins once the start is
 * confirmed and the rivals are listed, so the tests keep to that order.
 */
#include <map>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "game/foundation/dialogs/notices.h"
#include "game/group_games/group_canvas.h"
#include "game/group_games/manager.h"
#include "game/group_games/rounds/car_round.h"
#include "game/multiplayer/local_player_scene.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/follow.h"
#include "playtest/journeys/games.h"
#include "support/game_test.h"

using namespace game;
using namespace playtest;

namespace {

/// The host on the fixed clock. Its rivals are players' objects with nobody behind them, for whom the test speaks.
class Match : public GameTest {
 protected:
  void SetUp() override { player.run("set name_player_me text Ali\n host 1"); }

  static MultiPlayer_maniger_City& games() { return *Ref(find<MultiPlayer_maniger_City>()); }
  static Local_Player_Scene& me() { return *Ref(Local_Player_Scene::local()); }
  static Local_Player_Scene& add_rival() {
    return net::spawn(Local_Player_Scene::kTemplate).require<Local_Player_Scene>();
  }

  /// Opens it while the host is alone, since a rival has no car.
  Local_Player_Scene& start_against_one(std::string_view game) {
    // The host has to sit in a car before a car game can open.
    player.run("board");
    open_game(player, game);
    // Joins after the game has opened but before the start is confirmed, so the round counts it as
    // an opponent.
    Local_Player_Scene& rival = add_rival();
    player.run("expect tidy\n tap @BoxYes");
    // Answers in the rival's place; nobody else would put it on the list.
    games().Set_Player_List_TWG_1(rival, "Sara");
    player.run("until 3 round\n expect tidy");
    return rival;
  }
};

TEST_F(Match, OnlyListedPlayersCountEachOnceAndASlowOneIsWaitedFor) {
  open_game(player, DITECT_COLOR_GAME);
  Local_Player_Scene &sara = add_rival(), &slow = add_rival(), &outsider = add_rival();
  player.run("wait 0.3\n tap @BoxYes");
  // The outsider is taken off before the start, so it takes no part in this round.
  games().RemoveItem_Player_List_TWG_1(outsider.id_text());
  games().Set_Player_List_TWG_1(sara, "Sara");
  // The same player is listed twice under two names and must still count once.
  games().Set_Player_List_TWG_1(sara, "Sara's twin");
  player.run("blunder\n wait 1\n expect text \"صبر کنید بازی آن ها تمام شود\"");
  games().Set_Player_List_TWG_1(slow, "Reza");
  player.wait(0.1);

  // Listing the outsider now comes too late, and the host has already blundered, so neither of the
  // two claims may bring up a winner.
  games().Set_Player_List_TWG_1(outsider, "Late");
  games().claim_win(outsider.id_text());
  games().claim_win(me().id_text());
  player.run("tap @Lost\n tap @PlayAgain\n expect text هشدار\n tap @BoxYes\n expect not text برد.");
  // With the slow player gone and the host out, Sara is the last one left and wins without a claim
  // of her own.
  slow.object().destroy();
  player.run("until 1 text \"بازیکن Sara برد.\"");
  games().claim_win(sara.id_text());
  player.wait(0.1);
  EXPECT_FALSE(find<Canvas_WinAndGameover>()) << "a second win announced";

  // This time nobody else takes part.
  player.tap("@PlayAgain");
  // With both rivals removed the host is alone: the game has to say that the others left, and no
  // round may begin.
  for (const auto* absent : {&sara, &outsider}) games().RemoveItem_Player_List_TWG_1(absent->id_text());
  player.run("until 1.1 text \"این بازی را ترک کردند\"\n tap @BoxOk\n wait 3\n expect not round\n tap @GroupGames");
}

TEST_F(Match, AGameWithCarsOpensOnlyWhenEverybodyDrives) {
  // Relies on the menu of group games being open, which is why @GroupGames is tapped before each
  // use.
  const auto ask = [&] { player.run("tap @Koshti_Car_GAME\n tap @BoxYes\n wait 1"); };
  player.tap_when_shown("@GroupGames");
  player.run("expect tidy");
  ask();
  player.run("expect text \"سوار ماشین نیستید.\"\n tap @BoxOk\n board");

  // Nobody is asking for a game at this moment, so cancelling must not show the others a message.
  me().Cmd_Cancel_Start_Game();
  player.run("wait 0.5\n expect not text توجه\n tap @GroupGames");
  Object& walking_rival = add_rival().object();
  ask();
  // The host drives by now, but one player on foot is enough to keep the game shut.
  EXPECT_FALSE(games().canvas());
  player.run("expect text \"یکی از گوشی ها هنوز سوار\"\n tap @BoxOk\n tap @GroupGames");
  walking_rival.destroy();
  ask();
  EXPECT_TRUE(games().canvas());
  close_game(player);
}

TEST_F(Match, TheRaceIsWonOnlyAfterEveryCheckpoint) {
  start_against_one(RACING_Car_GAME);
  std::vector<Vec3> gates;
  // The test relies on find_all giving the gates in driving order, with the one before the finish
  // last.
  for (const auto* gate : find_all<Detect_End_of_Raceing>()) gates.push_back(gate->object().position());
  const Object& last = find_all<Detect_End_of_Raceing>().back()->object();
  const Vec3 beside_last = last.to_world({-24, 0, 0}),
             beyond_finish = find_named("Race")->find_descendant("Finish")->to_world({0, -15, 30});
  for (const Vec3& gate : std::span(gates).first(gates.size() - 1)) travel_to(player, gate);
  // Passes 24 to the side of the last gate. The first point brings the car alongside before it
  // gets there, so it does not cut through the gate on the way. Beyond the finish the count is 7
  // of 8 and the round still runs.
  for (const Vec3& point : {last.to_world({-24, 0, -50}), beside_last, beyond_finish}) travel_to(player, point);
  player.run("expect text \"۷ / ۸\"\n expect round");

  // Puts the car 20 before the gate, facing along it, so that it drives through. Taking the last
  // gate does not end the round either; the finish has to follow.
  controlled_body()->set_pose({last.to_world({0, 1.5, -20}), last.rotation()});
  travel_to(player, gates.back());
  player.run("expect text \"۸ / ۸\"\n expect round");
  for (Pilot pilot(player); player.holds("round");) pilot.head_along({.to = beyond_finish});
  player.run("until 1 text \"بازیکن Ali آفرین برنده شدی :)\"\n tap @PlayAgain\n expect text \"۰ / ۸\"");
}

TEST_F(Match, TheLoserDrivesOnThroughEveryGateAndItsFinishIsNotAnnounced) {
  Local_Player_Scene& rival = start_against_one(RACING_Car_GAME);
  games().claim_win(rival.id_text());
  // Waits until the lost result has gone, so the checks at the end cannot meet its words.
  player.run("until 1 text \"بازیکن Sara برد.\"\n until 5 not text \"باختی!\"");
  const Vec3 beyond_finish = find_named("Race")->find_descendant("Finish")->to_world({0, -15, 30});
  for (const auto* gate : find_all<Detect_End_of_Raceing>()) travel_to(player, gate->object().position());
  travel_to(player, beyond_finish);
  player.run("wait 2\n expect not text آفرین\n expect not text بردی\n expect tidy");
}

TEST_F(Match, TheChallengeCanBeDrivenToItsEndAndItsSpinnersTurnOnlyInView) {
  Local_Player_Scene& rival = start_against_one(ROAD_CHALLENGE_Car_GAME);
  const std::vector spinners = find_all<Rotate_obj_With_rigibody>();
  ASSERT_EQ(spinners.size(), 4);
  // Reads the speed anew at each call, since the spinners are expected to stop during the drive.
  const auto spin_of = [&](int i) { return length(spinners[i]->object().require<Rigidbody>().angular_velocity()); };
  for (int i = 0; i < 4; ++i) EXPECT_GT(spin_of(i), 0.5);

  const Object &course = *find_named("Challenge course"), &car = *controlled_body();
  // Straight at each point in turn, at about that speed. A key is pressed or let go only when that changes, so that it
  // looks again every frame, whatever the frame rate.
  std::map<std::string_view, bool> held;
  const auto drive = [&](double kmh, std::initializer_list<Vec2> points) {
    for (const Vec2& point : points) {
      player.until(30, fmt::format("z = {}", point.y), [&] {
        const Vec3 to_go = course.to_world({point.x, 0, point.y}) - car.position();
        const double turn = signed_angle(flat(car.forward()), flat(to_go), kUp);
        // From metres per second to km/h: 40 km/h is about 11.1 m/s.
        const double speed = length(car.require<Rigidbody>().velocity()) * 3.6;
        // Between the wanted speed and 8 above it neither gas nor brake is pressed, and within 3
        // of straight ahead neither steering key, which keeps the keys from flickering.
        for (const auto& [key, down] :
             {std::pair("Right", turn > 3), {"Left", turn < -3}, {"Up", speed < kmh}, {"Down", speed > kmh + 8}}) {
          if (std::exchange(held[key], down) != down) player.key(key, down);
        }
        // A point counts as reached from 6 before it, measured along the world's z, so the course
        // has to run that way. The end of the round also ends the wait, and the points left over
        // are then passed at once.
        return to_go.z < 6 || !player.holds("round");
      });
    }
  };
  // It does not look at the bars, so like a player it may need a few tries, each of which meets them differently.
  for (int tries = 1;; ++tries) {
    drive(40, {{6, 85}, {-6, 127}, {6, 169}, {-4, 195}});
    drive(50, {{-10, 230}, {0, 260}});
    drive(40, {{22, 318}, {-14, 378}, {0, 433}});
    drive(85, {{0, 480}, {0, 560}});
    drive(50, {{8, 600}, {8, 690}});
    drive(50, {{10, 730}, {0, 765}, {0, 830}});
    player.until(10, "the result", [&] { return !player.holds("round"); });
    player.wait(0.1);
    if (player.holds("text بردی")) break;
    // Gives up at the twentieth lost try.
    ASSERT_LT(tries, 20);
    // Releases the keys and resets their remembered state together. If the two differed, the next
    // press would be taken for no change and not be sent.
    for (const char* key : {"Left", "Right", "Up", "Down"}) player.key(key, held[key] = false);
    player.run("tap @PlayAgain");
    games().Set_Player_List_TWG_1(rival, "Sara");
    // The wait grows with each try, 2.9 s and then 3.3 s, so that the car meets the moving bars at
    // another point of their turn.
    player.wait(2.5 + 0.4 * tries);
  }
  EXPECT_LT(spin_of(0), 0.05) << "it lies far behind";
}

TEST(CarGames, TheResultOfALostRaceLeavesEveryControlFreeOnNarrowAndWideScreens) {
  for (const auto& [width, height] : {std::pair{1600, 720}, {960, 720}}) {
    Driver player({.width = width, .height = height});
    player.run("set name_player_me text Ali\n host 1\n board");
    open_game(player, RACING_Car_GAME);
    auto& games = *Ref(find<MultiPlayer_maniger_City>());
    Local_Player_Scene& rival = net::spawn(Local_Player_Scene::kTemplate).require<Local_Player_Scene>();
    player.tap("@BoxYes");
    games.Set_Player_List_TWG_1(rival, "Sara");
    player.run("until 5 round");
    games.claim_win(rival.id_text());
    // While the popup says so, the game's own result beside it can be read and every control works.
    player.run("until 1 text \"بازیکن Sara برد.\"\n expect text \"باختی!\"\n expect tidy");
    for (const ui::SeenControl& control : ui::visible_controls()) {
      EXPECT_FALSE(control.covered) << control.object->name() << " at " << width << "×" << height;
    }
    // The second child of the popup holds its words; the lines of the result must not overlap that
    // rectangle.
    const ui::Rect words =
        Ref(find<Canvas_WinAndGameover>()->Win_Gameover->children()[1]->get<ui::Element>())->screen_rect();
    const ResultPanel& result = find<GroupGameCanvas>()->result;
    for (const Ref<ui::Text>& line : {result.Txt_Result_Title, result.Txt_How_Wined_Name, result.Txt_Warning_Regame}) {
      EXPECT_TRUE(line->element().screen_rect().cut_to(words).empty()) << line->text << " lies under the popup";
    }
    // The car has to pick up speed right after the result, and the result has to go away by
    // itself.
    player.run("hold گاز\n until 20 speed > 15\n release گاز\n until 5 not text \"باختی!\"");
    player.check_log();
  }
}

}  // namespace
