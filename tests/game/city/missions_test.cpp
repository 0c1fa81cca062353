/*
 * Takes missions down the paths where something is missing, lost, retried or left early, and
 * checks what the player sees and what stays saved. A test sets the progress with `reach` or
 * `unlock`, starts a mission by its number, and then reads the level manager, the controlled
 * vehicle or the text on the screen. Tests that play several missions return to the garage in
 * between, since a mission is started from there. The mission table is checked on its own, without
 * the fixture.
 */
#include <gmock/gmock.h>

#include "content/city/missions/missions.h"
#include "content/world/places/proving_ground.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/ui/toast.h"
#include "game/city/guide/route_guide.h"
#include "game/city/missions/mission_runner.h"
#include "game/city/missions/mission_targets.h"
#include "game/city/missions/stories/stories.h"
#include "game/foundation/dialogs/notices.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/aircraft/airplane.h"
#include "game/vehicle/car.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

using namespace playtest;
using testing::HasSubstr;

// Every mission is won by the scripts in tests/play/missions; these are the ways to go wrong.
namespace {

class Missions : public GameTest {
 protected:
  // Needs a running mission scene, because the level manager is looked up there at each call.
  static Statuse_Level_Game status() { return Ref(find<Level_Maniger>())->status(); }

  // Follows the guide until the start button shows, and presses it after a short pause. The last
  // wait lets the timed part get under way.
  void start_timed_drive() { player.run("board\nfollow\nuntil 5 text \"شروع\"\nwait 0.5\ntap \"شروع\"\nwait 3"); }
  void back_to_garage() {
    Tools_projects::Get_Garaje();
    player.run("until 10 scene 1\nwait 0.5");
  }
};

TEST_F(Missions, AMissingPrerequisiteStopsAtTheFirstStepWithItsText) {
  player.run("unlock\nset Spoilernuber int 15\nset Spoifjilernuber int 1\nset Forks int 3\nset Launcherapps int 3");
  // The first entry is spelled as a pair to fix the element type; the others can then be bare
  // braces.
  for (const auto& [mission, item] : {std::pair(7, "باله عقب روی ماشین نصب نیست"),
                                      {9, "گزینه چراغ پلیسی"},
                                      {16, "گزینه جام لودر"},
                                      {21, "سرعت ماشینت کم هست"},
                                      {26, "تانک نیست"}}) {
    player.run(fmt::format("mission {}\nuntil 25 text \"{}\"\nexpect tidy", mission, item));
    // Boarding the car after closing the message must not move the mission on: the step stays 1
    // and no route guide appears.
    player.run("tap @ClosePhone\nboard\nwait 2");
    EXPECT_THAT(Level_Maniger::txt_toz_level, HasSubstr(item));
    EXPECT_EQ(find<Level_Maniger>()->Curent_level_Iner, 1);
    EXPECT_FALSE(find<Map_Maniger>());
    back_to_garage();
  }
}

TEST_F(Missions, AMissionPlaysItsTrackUnlessTheListsSwitchIsOff) {
  player.run("unlock\nmission 2\nuntil 3 hears \"3m19.mp3\"");
  back_to_garage();
  player.run(
      "expect not hears \".mp3\"\ntap @Missions\nwait 0.5\ntap \"پخش موسیقی هنگام مراحل\"\ntap @2\nuntil 10 scene "
      "2\nwait 4");
  EXPECT_FALSE(player.holds("hears \".mp3\""));
}

TEST_F(Missions, AFinishCountsOnlyWhileItsTimerRuns) {
  player.run("reach 3\nmission 3\nboard\nwait 1");
  // Puts the car right at the end of the lane without having started the timer, so the finish is
  // reached but must not count.
  controlled_body()->set_position(content::test_lane(3).line.back() + kUp * 1.5);
  player.wait(3);
  EXPECT_EQ(status(), Statuse_Level_Game::None);
  EXPECT_TRUE(player.holds("reached 3"));
}

TEST_F(Missions, TheRedZoneLosesAndARetryBlowsUpEveryBalloonAgain) {
  player.run("reach 26\nset Launcherapps int 2\nmission 26");
  start_timed_drive();
  player.run("shoot_balloons 1\ntap @OptionsTray\nhold @Brake\nuntil 10 text \":(\"\nrelease @Brake");
  // One balloon was shot, and the test takes the first of the list to be that one, which the
  // assertion confirms. The reference is used again after the retry, so the balloon has to be
  // restored in place and not replaced.
  const Ref popped = find_all<Ballon_targets>(Inactive::kInclude).front();
  ASSERT_TRUE(popped->Kiled);
  player.run("until 3 text \"دوباره\"\nwait 0.3\ntap \"دوباره\"\nwait 5");
  EXPECT_FALSE(popped->Kiled);
  EXPECT_TRUE(popped->skin->active());
  player.run("shoot_balloons 5\naccept_win\nexpect reached 27");
}

TEST_F(Missions, TheBrokenCarPlaysUpUntilItIsDeliveredAndCannotBeLostAfterwards) {
  player.run("reach 11\nmission 11\nboard\nwait 95");
  Car& car = controlled_body()->require<Car>();
  EXPECT_EQ(car.maxspeed, 100);
  EXPECT_TRUE(player.wait_for(1, [&] { return car.steerInput == 1; }));

  // The guide is looked up again for each target, and the car is set down just above it. The loop
  // ends when no guide is left, which means that the car is delivered.
  while (const auto* guide = find<Map_Maniger>()) {
    car.object().set_position(guide->Target_Loc->position() + kUp * 2.4);
    player.wait(0.3);
  }
  ASSERT_TRUE(player.holds("reached 12"));
  EXPECT_FALSE(player.wait_for(1, [&] { return car.steerInput == 1; }));
  // A hard slam into the ground after delivery; the win must still be there to accept.
  car.rigid->set_velocity(-kUp * 30);
  player.run("accept_win");
}

TEST_F(Missions, AnAirCrashShowsItsBoxOverTheRestartedMission) {
  player.run("reach 23\nmission 23\nboard\nfollow 100 until y > 140\nhold @Throttle\nhold @Down");
  const Ref airplane = controlled_body()->require<AircraftPhysics>();
  airplane->Max_health = 120;  // so that one dive breaks it
  player.until(60, "the crash", [&] { return airplane->Thisis_Kill; });
  // Held controls would otherwise carry over into the restarted mission.
  player.release_all();
  player.run("until 10 mode 1\nwait 2\nexpect text \"باختی\"\nexpect text \"نباید هواپیما به جایی\"\ntap \"باشه\"");
  player.run("until 10 text \"ماموریت خلبانی\"\nexpect reached 23");
}

TEST_F(Missions, AnAwardShowsItsTrophyWithoutTheWinningWords) {
  player.run("reach 4.1\nmission 4.1\nboard\nuntil 10 text \"جایزه رو تحویل گرفتی\"");
  const Object& won = *Ref(find<Canvas_WinAndGameover>())->Win_msg;
  ASSERT_TRUE(won.active());
  EXPECT_TRUE(won.find_child("Badge")->active());
  EXPECT_FALSE(player.holds("text \"برنده شدی\""));
}

TEST_F(Missions, AGetInHintGoesOnceThePlayerIsIn) {
  player.run("unlock");
  for (const auto& [mission, hint] : {std::pair{"4.1", "سوار ماشین بشوید."},
                                      {"27", "سوار هواپیما بشوید."},
                                      {"12", "سوار هلکوپتر بشوید."},
                                      {"1", "سوار ماشین سایپا شاهین بشوید."},
                                      {"3", "سوار ماشین خودتون بشوید."}}) {
    SCOPED_TRACE(mission);
    player.run(fmt::format("mission {}\nboard", mission));
    EXPECT_FALSE(player.holds(fmt::format("text \"{}\"", hint)));
    // A hint may also still wait in the queue and appear later, so the pending toasts are checked
    // besides the screen.
    EXPECT_THAT(ui::pending_toasts(), testing::Not(testing::Contains(hint)));
    back_to_garage();
  }
}

TEST_F(Missions, AMissionThatIsOnNoListIsAnError) {
  EXPECT_EQ(find_mission({7, 5}), nullptr);
  // Exactly one error is expected, and it names the mission that was asked for.
  EXPECT_THAT(take_logged(LogLevel::kError), testing::ElementsAre(HasSubstr("7.5")));
  EXPECT_EQ(find_mission({1, 1})->play, watch_the_air_show);
}

TEST(MissionList, EveryEntryHasItsStoryAndTheCityBuildsWhatItAsksFor) {
  for (const Mission& mission : missions()) {
    SCOPED_TRACE(mission.id.text());
    EXPECT_NE(mission.play, nullptr);
    // Walks the enumeration by number up to and including `kLastAward`, so every object a mission
    // asks for in that range must be one the city can build.
    for (int entry = 0; entry <= kLastAward; ++entry) {
      if (mission.objects.contains(LevelObject(entry))) {
        EXPECT_TRUE(content::builds_for_missions(LevelObject(entry))) << entry;
      }
    }
    EXPECT_EQ(mission.award, mission.play == collect_award);
    // Progress is kept as a decimal, so each id has to survive the way through a double: "4.1"
    // becomes 4.1 and then mission 4, award 1 again.
    EXPECT_EQ(MissionId::from_decimal(std::stod(mission.id.text())), mission.id);
  }
  EXPECT_EQ(missions().size(), 34u);
  // Having won everything is written as the id that follows the last entry, a value no entry of
  // the list has.
  EXPECT_EQ(all_missions_won(), mission_after(missions().back().id));
}

TEST_F(Missions, TheBrokenCarDragsItsRearWheelsForAWhileAndThenPullsToTheRight) {
  player.run("reach 11\nmission 11\nboard\nwait 1");
  const Car& car = controlled_body()->require<Car>();
  // Takes the input by reference to read its current value in every frame; a copy would compare
  // the same number 60 times. A result of 60 means the fault holds without a gap, 0 that it is
  // absent.
  const auto frames_with = [&](const double& input, double value) {
    int count = 0;
    for (int frame = 0; frame < 60; ++frame, player.frame()) count += input == value;
    return count;
  };
  player.until(65, "the drag", [&] { return car.handbrakeInput == 1; });
  EXPECT_EQ(frames_with(car.handbrakeInput, 1), 60);
  player.wait(19);
  EXPECT_EQ(frames_with(car.handbrakeInput, 1), 0);
  player.wait(10);
  EXPECT_EQ(frames_with(car.steerInput, 1), 60);
  // The opposite key has to win over the pull in all 60 frames, not just now and then.
  player.hold("چپ");
  player.wait(1);
  EXPECT_EQ(frames_with(car.steerInput, -1), 60) << "the driver can hold it the other way";
}

TEST_F(Missions, WhatAMissionForcesEndsWithIt) {
  player.run("reach 6\nmission 6\nboard\nwait 4");
  EXPECT_EQ(SaveRuntTime::Behvior_Number, 2);
  EXPECT_TRUE(SaveRuntTime::Status_Keshoi);
  EXPECT_EQ(controlled_body()->require<Car>().wheelTypeChoise, WheelType::FWD);
  back_to_garage();
  // These values are static and outlive the scene, so they have to be reset explicitly or the next
  // ride would inherit them.
  EXPECT_EQ(SaveRuntTime::Behvior_Number, 0);
  EXPECT_FALSE(SaveRuntTime::Status_Keshoi);
}

}  // namespace
