/*
 * Tries the working equipment of cars by driving and pressing buttons: trailers and towing, bucket
 * and forks, gun, missile and rockets, and tricks with the wheels. A test first writes the fitting
 * into the settings, then takes the car, then acts and measures where things end up. Towing tests
 * use the real city's runway and share two steps, backing up until the hitch button shows and then
 * a fixed course that checks the towed body in every frame.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/accessories/selector_table.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/towing/jointed_trailer.h"
#include "game/vehicle_features/towing/tow_hitch.h"
#include "game/vehicle_features/towing/trailer.h"
#include "game/vehicle_features/weapons/missile.h"
#include "game/vehicle_features/weapons/turret.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/ride.h"
#include "support/driving_test.h"

using namespace playtest;

namespace {

constexpr Vec3 kRunway{-2814, 60.6, -2900};

class Work : public DrivingTest {
 protected:
  // Tests call this before they take the wheel, so that the setting is there when the car is made
  // ready.
  void fitted_with(std::string_view selector, int item) {
    player.run(fmt::format("set {} int {}", selector_row(selector).key, item));
  }

  /// In the real city, at the start of the runway.
  void drive_out() {
    go_for_a_ride(player);
    board(player);
    car = own_car()->vehicle().require<Car>();
    camera = Tools_projects::_Get_MavikCamera();
    car->object().set_pose({kRunway, {}});
    player.wait(2);
  }

  /// Puts it behind the car, `origin` from the car's own, and reverses until that button shows.
  void back_up_to(Object& thing, Vec3 origin, std::string_view button) {
    // The offset is added along the world's axes. It means "behind" only while the car is at
    // heading zero, as drive_out leaves it.
    thing.set_pose({place() + origin, {}});
    player.wait(1);
    // The button must be absent at first, or its showing later would not prove that reversing
    // brought it up.
    ASSERT_FALSE(player.reachable(button));
    player.until(15, button, [&] {
      // The brake pedal also reverses, and easing off it at 6 keeps the approach slow.
      car->speed < 6 ? player.hold(kBrake) : player.release(kBrake);
      return player.reachable(button) != nullptr;
    });
    player.release(kBrake);
    hold_for("Handbrake", 1);
  }

  /// Through a bend each way and over a kerb at 80, watching that the towed body keeps calm.
  void tow_about(Rigidbody& towed) {
    create_object("Kerb", {place() + Vec3{0, -1.4, 70}}).add<BoxCollider>(Vec3{200, 0.5, 2});
    // Measured before setting off and used as the length to keep: the towed body may come no more
    // than 1.2 nearer or farther in any frame.
    const double rope = distance(place(), towed.world_center_of_mass());
    for (int frame = 0; frame < 720; ++frame, player.frame()) {
      car->speed < 80 ? player.hold(kGas) : player.release(kGas);
      // Whole-number division cuts the run into blocks of 40 frames. Left is held in frames
      // 360-399 and 560-599 and right in 440-519, so the car steers as long one way as the other.
      frame / 40 == 9 || frame / 40 == 14 ? player.hold("@Left") : player.release("@Left");
      frame / 40 == 11 || frame / 40 == 12 ? player.hold("@Right") : player.release("@Right");
      ASSERT_NEAR(distance(place(), towed.world_center_of_mass()), rope, 1.2) << frame;
      ASSERT_GT(towed.object().up().y, 0.9) << frame;
      ASSERT_LT(length(towed.angular_velocity()), 2.5) << frame;
    }
    EXPECT_GT(car->speed, 70);
    player.release_all();
  }

  static Object& add_rock(Vec3 position, double size = 1) {
    Object& rock = create_object("Rock", {position}).set_layer(kPropLayer);
    rock.add<BoxCollider>(Vec3(size));
    rock.add<Rigidbody>(40);
    return rock;
  }
};

TEST_F(Work, ATrailerIsHitchedFollowsAndIsCutLoose) {
  drive_out();
  Triler_Conect& trailer = *find<Triler_Conect>();
  const double usual_distance = camera->TPSDistance;
  back_up_to(trailer.object(), -kForward * 7, "@Hitch");
  player.run("tap @Hitch\nexpect text \"رمز 224\"\ntap \"باشه\"\nwait 1\nexpect tidy");
  EXPECT_TRUE(trailer.lamps->active());
  EXPECT_FALSE(trailer.Payeh_Neghdarandeh[0]->active());
  EXPECT_GT(camera->TPSDistance, usual_distance + 5);
  tow_about(*trailer.Rb);

  player.run("tap @Unhitch\nhold \"گاز\"\nwait 6");
  EXPECT_GT(distance(place(), trailer.object().position()), 50);
  // Compared exactly, since the camera must go back to the very distance it had before hitching
  // and not merely near it.
  EXPECT_EQ(camera->TPSDistance, usual_distance);
  EXPECT_FALSE(player.reachable("@Unhitch"));
}

TEST_F(Work, TheTipOnHitchingTakesThePedalsUntilItIsClosed) {
  // The flag is static and outlives a test, so without this the tip might already have been used
  // up by an earlier one.
  yadakkesh_detector::Is_Showd_Rahnama = false;  // once a run
  drive_out();
  back_up_to(find<Triler_Conect>()->object(), -kForward * 7, "@Hitch");
  player.hold(kGas);
  player.tap("@Hitch");
  // Gas is asked for twice, by the finger from before the box and by a key pressed under it, and
  // neither may reach the car.
  player.run("expect text \"رمز 224\"\nkey Up down\nwait 2");
  EXPECT_FALSE(player.reachable("@Unhitch"));
  EXPECT_EQ(car->gasInput, 0) << "from a finger or a key under the box";
  EXPECT_LT(car->speed, 2);

  // Only the key is let go. The car moving off again shows that the finger, held all along, counts
  // once more.
  player.run("tap \"باشه\"\nkey Up up\nwait 3");
  EXPECT_GT(car->speed, 10) << "the finger still on the gas";
  EXPECT_TRUE(player.reachable("@Unhitch"));
}

TEST_F(Work, TheGaragesTrailerArrivesHitchedAndStaysSoWhenTheCarIsMoved) {
  fitted_with("Tiretrilrme", 44);
  drive_out();
  ASSERT_TRUE(player.reachable("@Unhitch"));
  tow_about(*car->Rb_yadakkesh);
}

TEST_F(Work, ACarAndAnAirplaneCanBeTowed) {
  drive_out();
  for (const auto& [name, behind] : {std::pair("Taxi", 14), std::pair("Light plane", 16)}) {
    Object& vehicle = vehicle_named(name).vehicle();
    // Adding the difference in height leaves the vehicle at its own y, while x and z are taken
    // from the car.
    back_up_to(vehicle, {0, vehicle.position().y - place().y, -behind}, "@Hitch");
    player.tap("@Hitch");
    // The tip comes once a run, so it may show for the first vehicle and not for the second.
    if (player.reachable("باشه")) player.tap("باشه");
    const double from = vehicle.position().z;
    player.run(
        "wait 1\nhold \"گاز\"\nwait 4\nrelease \"گاز\"\nhold @Handbrake\nuntil 20 speed < 1\nrelease @Handbrake\ntap "
        "@Unhitch");
    EXPECT_GT(vehicle.position().z, from + 40) << name;
    // Clears the car away from the vehicle just let go before the next one is set behind it.
    car->object().translate(kForward * 100);
    player.wait(1);
  }
}

TEST_F(Work, TheCaravanCouplesByItself) {
  drive_out();
  Object& caravan = find<Mavik_TruckTrailer>()->object();
  // Waits for Unhitch and not Hitch: the caravan joins on contact, so the first button to show is
  // the one for letting go.
  back_up_to(caravan, -kForward * 4, "@Unhitch");
  tow_about(caravan.require<Rigidbody>());
  player.run("key T\nhold \"گاز\"\nwait 6");
  EXPECT_GT(distance(place(), caravan.position()), 50);
}

TEST_F(Work, TheCanopiedPickupIsFollowedFromHigherUp) {
  take_the_wheel();
  const auto& view = car->object().require<playertypeobj>();
  const double stock = view.HightCameera;
  part("Pickup canopy").set_active(true);
  EXPECT_GT(view.HightCameera, stock);
}

TEST_F(Work, TheBucketScoopsARockAndCarriesIt) {
  fitted_with("Forklift", 2);
  take_the_wheel();
  const Object& rock = add_rock({0, 0.5, 14});
  hold_for("Down_Loder", 0.08);
  player.hold(kGas);
  // In the bucket's own frame, a z below 2.1 means that the rock has come in past the edge.
  // Lifting before that would leave it on the ground.
  player.until(5, "the rock in the bucket", [&] { return part("Bucket").to_local(rock.position()).z < 2.1; });
  hold_for("Up_Loder", 0.8);
  player.wait(2);
  // The rock started at z 14, so being past 50, off the ground and within 3 of the bucket means it
  // was carried and not just knocked ahead.
  EXPECT_GT(rock.position().z, 50);
  EXPECT_GT(rock.position().y, 1.5);
  EXPECT_LT(distance(rock.position(), part("Bucket").position()), 3);

  hold_for("Up_LiftTrack", 0.1);
  EXPECT_TRUE(player.holds("text \"لیفتراک خاموش است\""));
}

TEST_F(Work, TheForksLiftACar) {
  fitted_with("Forklift", 3);
  take_the_wheel();
  const Object& load = content::add_car(content::CarKind::kHatchback, {{0.5, 0, 6.4}, euler(0, 90, 0)});
  player.wait(1);
  hold_for("Up_LiftTrack", 4);
  EXPECT_GT(load.position().y, 2.3);
  EXPECT_EQ(load.require<Rigidbody>().mass(), 200);
  EXPECT_FALSE(hears("servo")) << "the motor stops at the top";
}

TEST_F(Work, TheTurretTurnsFreelyAndItsShellHitsAThinTargetFarAway) {
  fitted_with("Launchtank", 2);
  take_the_wheel();
  const Object& turret = part("Turret");
  hold_for("Set_Tank_Rotatel", 15);
  EXPECT_NEAR(turret.euler().y, 270, 2);
  hold_for("Set_Tank_Rotateu", 2);
  // Angles wrap at 360, so 345 is 15 degrees up. Both holds last long enough to reach the stops,
  // 15 up and 15 down, and the tight margin checks the stops themselves.
  EXPECT_NEAR(turret.local_euler().x, 345, 0.01);
  hold_for("Set_Tank_Rotated", 3);
  EXPECT_NEAR(turret.local_euler().x, 15, 0.01);
  hold_for("Set_Tank_Rotateu", 1.15);

  Object& target =
      create_object("Target", {turret.position() + flat(turret.forward()) * 300 + kUp * 7, euler(0, 90, 0)});
  // Only 0.1 thick and turned to face the gun, so a shell tested just at its place in each frame
  // could step right over it.
  target.add<BoxCollider>(Vec3{20, 20, 0.1});
  target.add<Rigidbody>(5000).set_gravity(false);
  press("Shoot_tank");
  player.until(2, "the hit", [&] { return target.name().find("Terekideh_mrs") != std::string::npos; });
  EXPECT_TRUE(find_named("Trakeshs"));
}

TEST_F(Work, AShellWrecksACarButNotItsOwn) {
  fitted_with("Launchtank", 2);
  take_the_wheel();
  Object& bus = content::add_car(content::CarKind::kBus, {{0, 0, 40}, euler(0, 90, 0)});
  press("Shoot_tank");
  player.wait(1);
  EXPECT_FALSE(bus.require<Car>().FrontLeftWheelTransform->active());
  EXPECT_TRUE(car->FrontLeftWheelTransform->active());
}

TEST_F(Work, WithoutAGunTheButtonSaysWhereToGetOne) {
  take_the_wheel();
  press("Shoot_tank");
  player.run("expect text \"تانک خاموش است\"\nexpect tidy");
}

TEST_F(Work, AMissileClimbsDivesAndExplodesOnTheGivenPoint) {
  fitted_with("Launchtank", 3);
  take_the_wheel();
  const Object &missile = part("Missile"), &victim = add_rock({710, 0.5, 1500});
  const Ref rules = shelik_misle::ready_on(*car);
  // Too few numbers, commas used as decimal points, a value that is no number and one far beyond
  // the map: after all four the missile must still be ready.
  for (const char* unreadable : {"1,2", "1,5,2,5,3,5", "nan,0,0", "1e300,0,0"}) car->act("Shelik_Moshak", unreadable);
  EXPECT_EQ(rules->State_Shelike, shelik_misle::kReady);

  const auto aim_and_launch = [&] {
    press("Missile");
    EXPECT_FALSE(player.reachable("@CarOptions")) << "the tray folds away under the panel";
    player.run("tap \"@Find my place\"\nwait 1.5\nexpect tidy");
    for (const auto& [field, digits] : {std::pair("@Target x", "700"), std::pair("@Target z", "1500")}) {
      player.tap(field);
      player.type(digits);
    }
    player.run("tap @y-\ntap @Launch");
  };
  aim_and_launch();
  player.run("tap \"شروع پرتاب\"\nwait 0.5\ntap \"بله\"");
  double highest = 0;
  player.until(40, "the explosion", [&] {
    highest = std::max(highest, missile.position().y);
    return rules->State_Shelike == shelik_misle::kExploded;
  });
  EXPECT_GT(highest, 450);
  // The rock stands 10 from the given point, so it is caught by the blast and not by the missile
  // itself, as its changed name shows below.
  EXPECT_LT(distance(missile.position(), Vec3{700, 0, 1500}), 1.5);
  // The view follows the missile for a while, then returns to the car's camera within the 11
  // seconds waited.
  EXPECT_NE(main_camera(), camera->thisCam.get());
  player.wait(11);
  EXPECT_NE(victim.name(), "Rock");
  EXPECT_EQ(main_camera(), camera->thisCam.get());

  aim_and_launch();
  player.run("expect text \"جهت شلیک موجود نیست\"\nwait 60");
  // rules is a Ref, which reads as false once its object is gone.
  EXPECT_FALSE(rules);
}

TEST_F(Work, AirDefenceFiresEachRocketOnce) {
  fitted_with("Launchtank", 13);
  take_the_wheel();
  const Ref<Object> first = part("Rocket 1"), second = part("Rocket 2");
  // Three orders for two rockets: each must go up once, and the third finds nothing left to fire.
  for (int shot = 0; shot < 3; ++shot) car->act("ramz_Shelick_Padafand");
  player.wait(3);
  for (const auto& rocket : {first, second}) EXPECT_GT(rocket->position().y, 100);
  player.wait(18);
  EXPECT_FALSE(first);
}

TEST_F(Work, WheelTricksAndTheJump) {
  fitted_with("Sandrof", 4);
  take_the_wheel();
  const auto track = [&] {
    return distance(car->FrontLeftWheelTransform->position(), car->FrontRightWheelTransform->position());
  };
  const double usual = track();
  car->act("ramz_lastickbiron_1");
  // The first action widens the track by 0.8 and the next takes back 0.3, which leaves 0.5 over
  // the usual.
  EXPECT_NEAR(track(), usual + 0.8, 0.01);
  car->act("ramz_lastickbiron_kaam");
  EXPECT_NEAR(track(), usual + 0.5, 0.01);

  const Object& extra = *car->ExtraRearWheelsTransform.at(0);
  car->act("ramz_AqabLastick_Bala");
  player.wait(1);
  EXPECT_GT(extra.position().y, 0.65);
  // The same action toggles the axle, so sending it again lets the wheels down.
  car->act("ramz_AqabLastick_Bala");
  player.wait(1);
  EXPECT_NEAR(extra.position().y, 0.55, 0.05);

  press("Jump");
  player.until(1, "the jump", [&] { return place().y > 2.5; });
  player.wait(3);
  // Found before the tricks run, while it is still on the car; afterwards it has no parent.
  const Ref<Object> hood = part("Hood");
  for (const char* trick : {"ramz_addColider_rigibody", "ramz_bedoneLastic", "ramz_bedoneLastic"}) car->act(trick);
  player.wait(3);
  EXPECT_FALSE(hood->parent());
  EXPECT_LT(place().y, 1.1);
  // The hood has already come off by now, so these actions may find nothing to move. There is no
  // check after them: the wait gives them time to run, and getting through it is the test.
  for (const char* action : {"open_hood", "oc-fl-door", "FRO_Glass"}) car->act(action);
  player.wait(2);
}

TEST_F(Work, LiftingAnAxleThatTheCarLacksDoesNothing) {
  take_the_wheel();
  car->act("ramz_AqabLastick_Bala");
  // This car has no extra rear axle, so its four wheels must be left as they are.
  EXPECT_EQ(car->allWheelColliders.size(), 4u);
}

}  // namespace
