/*
 * Checks how the player changes between walking and vehicles, and what the mode controller keeps
 * in step while that happens. Tests start a ride, board and leave through the buttons or the E
 * key, and then compare mode, canvas, camera and the colliders that count as the player. Mode 1 is
 * on foot and mode 2 is in a vehicle. The remaining tests cover blocked buttons, a car that loads
 * late, the ways out of a game over and the list of vehicles.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/toast.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

using namespace game;
using namespace playtest;

namespace {

class Boarding : public GameTest {
 protected:
  static ManagePlayercontroler& modes() { return *Ref(Tools_projects::_Get_ManagePlayercontroler()); }

  void expect_only(const Ref<Object>& canvas) {
    for (const Ref<Object>& each : {modes().Canvas_Charecter, modes().MavikCanvas, modes().MavikCanvas_Driving}) {
      EXPECT_EQ(each->active(), each == canvas) << each->name();
    }
    // Exactly one camera may be without a target, and the main camera must belong to the body of
    // the selected mode.
    EXPECT_EQ(std::ranges::count(cameras_in_order(), nullptr, &Camera::target), 1);
    EXPECT_TRUE(main_camera()->object().is_within(*modes().camera_of(modes()._PlayerTypeSelected)));
  }
  static bool counts_as_player(Object& body) {
    return std::ranges::any_of(body.all_in_children<Collider>(), [](const Collider* part) { return is_player(*part); });
  }
};

TEST_F(Boarding, EachBodyHasOneCameraAndOneCanvas) {
  player.run("ride");
  // The main car comes up again after the taxi, so its state has to survive a change to another
  // vehicle. It has a canvas of its own; the taxi and the bus share the other one.
  for (const char* name : {"Main car", "Taxi", "Main car", "Bus"}) {
    SCOPED_TRACE(name);
    BoardingTrigger& trigger = vehicle_named(name);
    board(player, trigger);
    expect_only(&trigger == own_car() ? modes().MavikCanvas : modes().MavikCanvas_Driving);
    // A single enabled Car in the scene means that the vehicle left in the round before no longer
    // takes the controls.
    EXPECT_EQ(std::ranges::count(find_all<Car>(), true, &Car::enabled), 1);
    EXPECT_TRUE(counts_as_player(trigger.vehicle()));
    // It is left from the driver's seat view, which has a camera of its own.
    player.run("hold \"گاز\"\n until 5 speed > 5\n release \"گاز\"\n halt\n key C\n key C\n key C");
    leave(player);
    expect_only(modes().Canvas_Charecter);
    EXPECT_FALSE(counts_as_player(trigger.vehicle()));
    EXPECT_TRUE(counts_as_player(*modes().controlled_body()));
    EXPECT_TRUE(trigger.is_on_offer()) << "the walker stands by the door";
    EXPECT_TRUE(player.holds("y < 59.4"));
  }
}

TEST_F(Boarding, WhileTheEngineStartsOnlyTheFifthPressLeaves) {
  player.run("ride");
  walk_up_to(player, *own_car());
  // The second round shows that the count of presses starts afresh: if it carried over, an early
  // press would already leave the car.
  for (int round = 0; round < 2; ++round) {
    player.run("tap @BoardCar\n wait 0.15");
    for (int press = 1; press <= 4; ++press) {
      player.tap("@Leave");
      EXPECT_TRUE(player.holds("mode 2")) << press;
      EXPECT_TRUE(player.holds("text \"صبر کنید ماشین روشن شود\""));
    }
    // The five seconds give a start that was under way time to finish. It must not switch on the
    // car after the player has left.
    player.run("tap @Leave\n expect mode 1\n wait 5");
    EXPECT_FALSE(own_car()->controller().enabled()) << "the empty car stays off";
  }
}

TEST_F(Boarding, BlockedButtonsRefuseTouchesAndKeys) {
  player.run("ride");
  walk_up_to(player, *own_car());
  modes().Set_Blocked_GetOn_Car(true);
  player.run("key E\n expect mode 1");
  // While boarding is blocked the button may be out of reach or may be there without effect; both
  // pass.
  if (player.reachable("@BoardCar")) player.run("tap @BoardCar\n expect mode 1");
  modes().Set_Blocked_GetOn_Car(false);
  // The wait lets the engine start. Before that, leaving is refused anyway, and the test could not
  // tell the block from the start.
  player.run("key E\n expect mode 2\n wait 3");
  modes().Set_Blocked_GetoffCar(true, "نه");
  player.run("key E\n tap @Leave\n expect mode 2");
  EXPECT_EQ(ui::pending_toasts().back(), "نه");
  modes().Set_Blocked_GetoffCar(false, "");
  player.run("key E\n expect mode 1");
}

TEST_F(Boarding, TheOwnCarCanComeLate) {
  // Has to be set before the ride begins, because the city reads it while loading. The player can
  // then board after ten seconds, though there is no own car at first.
  SaveRuntTime::Statuse_Latency_LoadThings = 1;
  player.run("ride");
  EXPECT_FALSE(own_car());
  player.run("wait 10\n board\n expect mode 2");
}

TEST_F(Boarding, GameOverLeadsToTheGarageOrAFreshCity) {
  player.run("ride\n board");
  // The player is in a car here, so reaching mode 1 in scene 2 shows that the city began anew.
  // With both flags false the same button leads to scene 1.
  modes().Game_over_1("باخت", "دوباره", "باشه", true, true);
  player.run("wait 1\n tap @BoxOk\n until 5 mode 1\n wait 1\n expect scene 2");
  modes().Game_over_1("باخت", "گاراژ", "باشه", false, false);
  player.run("wait 1\n tap @BoxOk\n until 10 scene 1");
}

TEST_F(Boarding, EveryVehicleHasANameOfItsOwnAndATemplate) {
  player.run("ride");
  std::set<std::string> names;
  for (const BoardingTrigger* trigger : find_all<BoardingTrigger>(Inactive::kInclude)) {
    // insert() reports false for a name already in the set. Inactive triggers are included, so a
    // vehicle that is switched off cannot hide a duplicate.
    EXPECT_TRUE(names.insert(trigger->Prefab_Name_obj).second) << trigger->Prefab_Name_obj;
    EXPECT_TRUE(has_template(trigger->template_path())) << trigger->template_path();
  }
  // Without this the test would also pass in a city where the loop found nothing.
  EXPECT_GT(names.size(), 9);
}

}  // namespace
