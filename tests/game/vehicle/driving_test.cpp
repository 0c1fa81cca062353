/*
 * Drives cars through the on-screen controls and checks how they move, sound, look and leave room
 * on the screen. A test usually takes the wheel for a car, brings it to a speed, holds controls
 * and lets game time run until a condition or a duration is met, then reads the car, the scene or
 * the dashboard. The behaviour preset is shared by all cars and is picked up when the wheel is
 * taken, so tests set it before that call.
 */
#include "support/driving_test.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/controls/driving_buttons.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle/dashboard/dashboard_button.h"
#include "game/vehicle/dashboard/dashboard_widgets.h"
#include "game/vehicle/ground_materials.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/skidmarks.h"
#include "game/vehicle/wheels/wheel.h"
#include "support/covered_controls.h"
#include "support/unheard_controls.h"

namespace game {
namespace {

using content::CarKind;

// Adds angle measures and a turning finger to the driving fixture. All of them work on the car
// that was taken last, so take_the_wheel has to come first.
class Driving : public DrivingTest {
 protected:
  /// Degrees between where the car points and where it goes.
  double slide() const { return angle_between(flat(car->object().forward()), flat(car->rigid->velocity())); }

  /// A finger that goes round the on-screen wheel, clockwise from the top, in degrees.
  void turn_the_wheel(double from, double to) {
    // One frame for each ten degrees lets the wheel follow a turn rather than a jump; 0 to 90
    // gives ten positions. Screen y grows downwards, so the minus sign puts angle 0 at the top.
    // The finger stays down afterwards, and the caller has to release it.
    for (double angle = from; angle <= to; angle += 10) {
      player.hold("@SteeringWheel", Vec2{std::sin(radians(angle)), -std::cos(radians(angle))} * 80);
      player.frame();
    }
  }

  /// The furthest from upright that it gets in that time, in degrees.
  double worst_lean(double duration) {
    double worst = 0;
    (void)player.wait_for(duration, [&] {
      // The condition is never met, so the wait lasts its full duration and serves only to sample
      // the lean.
      worst = std::max(worst, angle_between(car->object().up(), kUp));
      return false;
    });
    return worst;
  }
};

TEST_F(Driving, FullGasRunsStraightThroughEveryGearToTopSpeed) {
  take_the_wheel();
  // A gear is noted only when it differs from the last one, so a skipped gear or a hunt back down
  // would show up in the list.
  std::vector<int> gears{0};
  player.hold(kGas);
  player.until(15, "top speed", [&] {
    if (car->currentGear != gears.back()) gears.push_back(car->currentGear);
    return car->speed > 222;
  });
  player.wait(5);
  EXPECT_EQ(gears, (std::vector{0, 1, 2, 3, 4, 5}));
  EXPECT_NEAR(car->speed, 223, 2);
  EXPECT_NEAR(place().x, 0, 0.5);
  // The display counts from one: gear index 5 reads as 6.
  EXPECT_EQ(read_out("Gear"), "6");
  EXPECT_NEAR(std::stoi(read_out("Speed")), 223, 2) << "in kilometres an hour";
  EXPECT_TRUE(hears("wind"));
}

TEST_F(Driving, RestsStillAndBacksUpOnTheBrake) {
  Pose rest;
  // Every city car, and the main car last.
  for (int kind = 0; kind <= content::kCarKindCount; ++kind) {
    // The last round passes no kind and so takes the main car, which is the one that the brake
    // checks after the loop use, along with its rest pose.
    take_the_wheel(kind < content::kCarKindCount ? std::optional(static_cast<CarKind>(kind)) : std::nullopt);
    rest = car->object().pose();
    player.wait(10);
    EXPECT_LT(distance(place(), rest.position), 0.001) << kind;
    EXPECT_LT(angle_between(car->object().rotation(), rest.rotation), 0.01) << kind;
    EXPECT_TRUE(car->isSleeping) << kind;
  }
  EXPECT_FALSE(part("Reverse glow").active());

  player.hold(kBrake);
  player.wait(2.5);
  EXPECT_EQ(read_out("Gear"), "R");
  EXPECT_TRUE(part("Reverse glow").active());
  EXPECT_LT(place().z, rest.position.z - 5);
}

TEST_F(Driving, TheGearLeverTakesReverseAwayFromTheBrake) {
  take_the_wheel();
  for (const auto& [stop, way] : {std::pair{"N", 0}, std::pair{"R", -1}, std::pair{"D", 1}}) {
    player.tap(stop);
    const double from = place().z;
    // The brake is held longer than it takes to stop. If it also engaged reverse in D, the car
    // would still be moving backwards when its speed is checked.
    hold_for(std::string(kGasPedalName), 2);
    hold_for("Brake", 3);
    // Rounding and clamping reduce the distance to a direction: 17.6 units give 1, -0.3 gives 0,
    // -9 gives -1.
    EXPECT_EQ(std::clamp(round_to_int(place().z - from), -1, 1), way) << stop;
    EXPECT_LT(car->speed, 0.1);
  }
}

TEST_F(Driving, NoCarRollsOverAtFullLock) {
  for (int preset = 0; preset < 3; ++preset) {
    SaveRuntTime::Behvior_Number = preset;
    // Kind -1 is the main car. Preset 0 goes through the city cars too, the other two presets
    // through the main car alone.
    for (int kind = -1; kind < (preset == 0 ? content::kCarKindCount : 0); ++kind) {
      SCOPED_TRACE(fmt::format("preset {}, kind {}", preset, kind));
      take_the_wheel(kind < 0 ? std::nullopt : std::optional(static_cast<CarKind>(kind)));
      speed_up_to(100);
      player.hold("@Right");
      EXPECT_LT(worst_lean(3), 8);
      // Sideways travel proves that the car really cornered, as one that ran straight on would
      // pass the lean check for nothing.
      EXPECT_GT(place().x, 15);
    }
  }
}

TEST_F(Driving, APresetThatIsNotThereLeavesTheOneBefore) {
  SaveRuntTime::Behvior_Number = 1;
  take_the_wheel();
  // The presets are 0 to 2, so index 3 selects nothing and the settings keep index 1 from the car
  // before.
  SaveRuntTime::Behvior_Number = 3;
  take_the_wheel();
  SaveRuntTime::Behvior_Number = 0;
  EXPECT_EQ(vehicle_settings().behaviorSelectedIndex, 1);
  speed_up_to(100);
}

TEST_F(Driving, AHandbrakeTurnSlidesMarksSmokesSquealsAndIsCaught) {
  take_the_wheel();
  speed_up_to(80);
  player.hold("@Right");
  player.hold(kHandbrake);
  // The angle is taken between level directions, so pitch and bumps do not count as sliding.
  player.until(1.5, "a slide", [&] { return slide() > 25; });
  EXPECT_TRUE(hears("tyre squeal"));
  EXPECT_TRUE(car->RearLeftWheelCollider->object().get_in_children<ParticleSystem>()->emitting);
  EXPECT_GT(find<Mavik_Skidmarks>()->object().require<MeshRenderer>().mesh_bounds().size().z, 3);

  player.release_all();
  player.hold(kGas);
  player.wait(2);
  EXPECT_LT(slide(), 3);
  // The speed shows that the slide ended by gripping again, not by the car coming to rest.
  EXPECT_GT(car->speed, 50);
  EXPECT_FALSE(hears("tyre squeal"));
}

TEST_F(Driving, AHardStopMarksTheRoadAndWithoutAntiLockTheLockedWheelsDoNotSteer) {
  // The opacity of the darkest tyre mark on the road beyond z.
  const auto darkest_mark_beyond = [](double z) {
    const Object* marks = find_named("Skidmarks_Asphalt");
    double darkest = 0;
    for (const Vertex& corner :
         marks ? marks->require<MeshRenderer>().parts[0].mesh->vertices() : std::vector<Vertex>{}) {
      // Vertices are relative to the marks object, so its z is added before comparing. Alpha is a
      // byte, so 255 becomes 1. Without a marks object the list is empty and the result is 0.
      if (marks->position().z + corner.position.z > z) darkest = std::max(darkest, corner.color.a / 255.0);
    }
    return darkest;
  };
  // Both are keyed by anti-lock: the straight stops fill the first, the steered ones the second.
  std::map<bool, double> stop, turned;
  for (const bool anti_lock : {true, false}) {
    for (const bool steering : {false, true}) {
      SCOPED_TRACE(fmt::format("anti-lock {}, steering {}", anti_lock, steering));
      take_the_wheel();
      // The button flips the state, so it is pressed only when the car does not already have the
      // wanted one.
      if (car->ABS != anti_lock) press("ABS");
      speed_up_to(100);
      const Vec3 from = place();
      player.hold(kBrake);
      if (steering) player.hold("@Right");
      player.until(10, "a stop", [&] { return car->speed < 0.5; });
      if (steering) {
        turned[anti_lock] = angle_between(flat(car->object().forward()), kForward);
      } else {
        stop[anti_lock] = distance(place(), from);
        EXPECT_GT(darkest_mark_beyond(from.z + 10), 0.25);
      }
    }
  }
  EXPECT_GT(stop[false], stop[true] + 1) << "locked wheels slide further";
  EXPECT_GT(turned[true], 45) << "degrees";
  EXPECT_LT(turned[false], 15) << "degrees";
}

TEST_F(Driving, MarksThatSlideOntoGrassStartAfreshThere) {
  take_the_wheel();
  speed_up_to(80);
  const double edge = place().z + 12;
  // The box is 200 long and centred 100 beyond the edge, so it begins exactly there. Its top lies
  // 0.01 above the road, which makes the grass the surface that the wheels meet first.
  create_object("Grass", {{0, 0.01, edge + 100}})
      .set_tag(kLandTag)
      .add<BoxCollider>(Vec3{60, 10, 200}, Vec3{0, -5, 0})
      .set_surface(kGrass);
  player.hold(kHandbrake);
  player.until(3, "marks on both", [&] { return find_named("Skidmarks_Grass") && place().z > edge + 5; });
  const Bounds on_grass = find_named("Skidmarks_Grass")->require<MeshRenderer>().bounds();
  // Neither strip may reach over the edge by more than half a unit, so no mark is stretched from
  // one ground to the other.
  EXPECT_GT(on_grass.min.z, edge - 0.5);
  EXPECT_LT(find_named("Skidmarks_Asphalt")->require<MeshRenderer>().bounds().max.z, edge + 0.5);
}

TEST_F(Driving, GrassDirtAndSnowSlowAndLoosenTheCarUnderEveryPreset) {
  struct Handling {
    double coasting;   ///< units, from 100 km/h down to 20
    double cornering;  ///< units/s² at 60 km/h on full lock
  };
  const auto on = [&](Ground ground) {
    take_the_wheel();
    create_object("Field", {{0, 0.01, 0}})
        .set_tag(kLandTag)
        .add<BoxCollider>(Vec3{8000, 10, 8000}, Vec3{0, -5, 0})
        .set_surface(ground);
    speed_up_to(100);
    const Vec3 from = place();
    player.until(60, "the coast down", [&] { return car->speed < 20; });
    Handling handling{.coasting = distance(place(), from)};

    // Straightening the car and giving it 60 / 3.6 = 16.7 units/s directly starts the corner alike
    // on each ground, whatever the coasting did to it.
    car->object().set_pose({place(), {}});
    car->rigid->set_velocity(kForward * (60 / 3.6)).set_angular_velocity({});
    player.hold("@Right");
    for (int frame = 0; frame < 180; ++frame) {
      // Switching the gas on and off about 60 km/h keeps the speed steady, so the grounds are
      // compared by grip and not by lost speed.
      car->speed < 60 ? player.hold(kGas) : player.release(kGas);
      const Vec3 before = flat(car->rigid->velocity());
      player.frame();
      const Vec3 after = flat(car->rigid->velocity());
      // Cornering is the turning rate of the velocity times the speed: 0.01 radians in a frame of
      // 1/60 s at 16 units/s make 9.6 units/s². The first 60 frames let the car settle; the other
      // 120 are averaged.
      if (frame >= 60) handling.cornering += radians(angle_between(before, after)) / frame_time() * length(after) / 120;
    }
    return handling;
  };
  for (int preset = 0; preset < 3; ++preset) {
    SaveRuntTime::Behvior_Number = preset;
    const Handling road = on(kAsphalt);
    for (const Ground loose : {kGrass, kDirt, kSnow}) {
      const Handling handling = on(loose);
      EXPECT_LT(handling.coasting, 0.6 * road.coasting) << "preset " << preset << ", ground " << loose;
      EXPECT_LT(handling.cornering, 0.85 * road.cornering) << "preset " << preset << ", ground " << loose;
    }
  }
  SaveRuntTime::Behvior_Number = 0;
}

TEST_F(Driving, TheGroundTableSetsTheRoadsGripAndEachPresetTakesAShareOfIt) {
  // This refers to the shared table itself, so the changes reach every car taken afterwards, and
  // the copy in stock has to be written back at the end.
  GroundMaterialFrictions& road = ground_materials().frictions[kAsphalt];
  const GroundMaterialFrictions stock = road;
  road.forwardStiffness = 1.5;
  road.sidewaysStiffness = 1.6;
  for (int preset = 0; preset < 3; ++preset) {
    SaveRuntTime::Behvior_Number = preset;
    take_the_wheel();
    speed_up_to(30);
    const BehaviorType& rules = vehicle_settings().behaviorTypes.at(preset);
    const Mavik_WheelCollider& front = *car->FrontLeftWheelCollider;
    EXPECT_DOUBLE_EQ(front.wheelCollider->forward_friction.stiffness, 1.5 * rules.road_forward_grip) << preset;
    // The sideways stiffness also carries the car's traction help, which is divided out to leave
    // the table's value times the preset's share.
    EXPECT_DOUBLE_EQ(front.wheelCollider->sideways_friction.stiffness / front.tractionHelpedSidewaysStiffness,
                     1.6 * rules.road_sideways_grip)
        << preset;
  }
  road = stock;
  SaveRuntTime::Behvior_Number = 0;
}

TEST_F(Driving, ACarOnItsRoofIsRightedAfterThreeSeconds) {
  take_the_wheel();
  car->object().set_pose({{0, 1.3, 0}, euler(0, 40, 180)});
  // Checks at 2.8 and 3.3 seconds bracket the moment of righting; the later one on the heading
  // shows that the car still faces 40 degrees.
  player.wait(2.8);
  EXPECT_LT(car->object().up().y, -0.9);
  player.wait(0.5);
  EXPECT_GT(car->object().up().y, 0.99);
  player.wait(3);
  EXPECT_NEAR(car->object().euler().y, 40, 3);
  EXPECT_NEAR(place().y, content::kCarOriginHeight, 0.1);
}

TEST_F(Driving, EverySteeringStyleTurnsTheCarAndLetsGo) {
  take_the_wheel();
  // Each press moves on to the next style: tilting first, then the wheel, then the stick. The
  // short waits let the controls change over.
  press("SteeringStyle");
  player.wait(0.1);
  EXPECT_EQ(vehicle_settings().mobileController, MobileController::Gyro);
  EXPECT_FALSE(player.reachable("@Left"));

  press("SteeringStyle");
  player.wait(0.1);
  turn_the_wheel(0, 90);
  // A quarter turn out of the 270 degrees to full lock is 90 / 270 = 0.33.
  EXPECT_NEAR(car->steerInput, 0.33, 0.01);
  player.release_all();
  player.wait(0.3);
  EXPECT_EQ(car->steerInput, 0);

  press("SteeringStyle");
  player.wait(0.1);
  player.hold("@SteeringStick", {-200, 0});
  player.wait(1);
  EXPECT_LT(car->FrontLeftWheelCollider->steer_angle(), -35);
}

TEST_F(Driving, TheSteeringWheelTurnsThreeQuartersRoundToFullLockAndSpinsBack) {
  take_the_wheel();
  press("SteeringStyle");
  press("SteeringStyle");
  player.wait(0.1);
  // The finger goes 60 degrees beyond the wheel's limit of 270, so the input has to stop at
  // exactly 1.
  turn_the_wheel(0, 330);
  player.wait(1.5);
  EXPECT_EQ(car->steerInput, 1);
  // Clockwise is a negative turn about z, so 270 degrees clockwise reads as 360 - 270 = 90.
  EXPECT_NEAR(find_named("SteeringWheel")->children().back()->local_euler().z, 360 - 270, 0.01) << "turned as far";
  EXPECT_NEAR(car->FrontLeftWheelCollider->steer_angle(), car->steerAngle, 0.5) << "full lock";

  player.release_all();
  const double let_go = now();
  player.until(1, "the wheel straight", [&] { return car->steerInput == 0; });
  EXPECT_NEAR(now() - let_go, 14 * kStepTime, 0.02) << "in fourteen steps";

  // A finger that lands on the hub holds the wheel at its top, whichever way it then goes.
  for (const double side : {1, -1}) {
    player.hold("@SteeringWheel", {0, 0});
    player.wait(0.1);
    player.hold("@SteeringWheel", {80 * side, 0});
    player.wait(0.1);
    // A finger straight out to one side is 90 degrees from the top, a third of full lock to that
    // side.
    EXPECT_NEAR(car->steerInput, 0.33 * side, 0.01);
    player.release_all();
    player.wait(0.5);
  }
}

TEST_F(Driving, LampsFollowTheirSwitches) {
  take_the_wheel();
  const auto lit = [&] {
    std::string names;
    for (const char* name : {"Low beam", "High beam", "Tail", "Left indicator", "Right indicator"}) {
      // Each lit lamp adds its initial in the order of the list, so LHT is low beam, high beam and
      // tail, while LR is both indicators.
      if (part(fmt::format("{} glow", name)).active()) names += name[0];
    }
    return names;
  };
  // The steps build on each other, as each press starts from the lamps that the one before left.
  // The headlights go from low to low and high, then off.
  const std::pair<const char*, const char*> steps[] = {{"Headlights", "LT"},   {"Headlights", "LHT"},
                                                       {"Headlights", ""},     {"RightIndicator", "R"},
                                                       {"RightIndicator", ""}, {"HazardLights", "LR"}};
  for (const auto& [button, lamps] : steps) {
    press(button);
    player.wait(0.2);
    EXPECT_EQ(lit(), lamps) << button;
  }
  player.wait(0.5);
  EXPECT_EQ(lit(), "") << "between two blinks";
}

TEST_F(Driving, TheCameraButtonGoesRoundSevenViewsThatAllShowTheCar) {
  take_the_wheel();
  for (int view = 1; view <= 7; ++view) {
    player.tap("@ChangeCamera");
    player.wait(1.5);
    // Seven presses come back to the start, since 7 % 7 is 0. The button shows the mode plus one.
    EXPECT_EQ(static_cast<int>(camera->cameraMode), view % 7);
    EXPECT_EQ(find_named("ChangeCamera")->require<Mavik_UIDashboardButton>()._text_numberCam->text,
              persian_digits(view % 7 + 1));
    EXPECT_TRUE(part("Shell").require<MeshRenderer>().is_visible()) << view;
    // The view from the seat lies within the shell's bounds, so it is left out here.
    if (camera->cameraMode != CameraMode::FPS) {
      EXPECT_FALSE(bounds_of(part("Shell")).contains(camera->object().position())) << "from outside, " << view;
    }
  }
}

TEST_F(Driving, TheCameraTurnedAgainstAWallStopsShortOfItAndOutsideTheCar) {
  // Walls that nearly touch the left flank and the tail: where the face is, and which way it faces.
  const std::pair<Vec3, Vec3> walls[] = {{{-1.6, 0, 0}, kRight}, {{0, 0, -3.25}, kForward}};
  for (const auto& [face, toward_car] : walls) {
    SCOPED_TRACE(fmt::format("the wall towards {}", toward_car.x ? "the flank" : "the tail"));
    take_the_wheel();
    // The wall is 2 thick along the way it faces, so its centre sits one unit behind the face. For
    // the flank, a centre at x -2.6 puts the face at -1.6 from the car.
    create_object("Wall", {place() + face - toward_car})
        .set_layer(kWorldLayer)
        .add<BoxCollider>(abs(toward_car) * 2 + (Vec3(1) - abs(toward_car)) * 40);
    for (int drag = 0; drag < 12; ++drag) {
      player.drag("@Look around", {-400, 0});
      const Vec3 eye = camera->object().get_in_children<Camera>()->object().position();
      // The projection onto the wall's facing is positive on the car's side, so it measures how
      // far short of the face the eye stays.
      ASSERT_GT(dot(eye - (place() + face), toward_car), 0.05) << "short of the wall, drag " << drag;
      ASSERT_FALSE(bounds_of(car->object()).contains(eye)) << "outside the car, drag " << drag;
    }
  }
}

TEST_F(Driving, AParkedCarLosesItsDriveAndStops) {
  for (const std::optional<CarKind> kind : {std::optional<CarKind>(), std::optional(CarKind::kBus)}) {
    take_the_wheel(kind);
    player.hold(kGas);
    player.wait(2);
    // The gas is still held when the car is switched off, so it must come to rest in spite of the
    // pedal.
    car->set_enabled(false);
    player.wait(6);
    EXPECT_LT(length(car->rigid->velocity()), 0.01);
    EXPECT_FALSE(hears("engine"));
  }
}

TEST_F(Driving, TheGearButtonsShiftAndTheDisplayBoxSetsQualityAndDialColour) {
  take_the_wheel();
  press("GearUp");
  player.until(1, "second gear", [&] { return car->currentGear == 1; });
  press("Display");
  player.run("expect tidy\ntap @LowQuality");
  EXPECT_LT(quality_level(), kBestQuality);
  player.tap("@HighQuality");
  EXPECT_EQ(quality_level(), kBestQuality);
  player.run("drag @DialRed -400 0\ndrag @DialGreen 400 0");
  const Color tint = find<Mavik_DashboardColors>()->huds.at(0)->color;
  // One slider is dragged to each end, so the two channels end up a full 1 apart.
  EXPECT_NEAR(std::abs(tint.r - tint.g), 1, 0.01);
}

TEST_F(Driving, FromTheSeatNoPedalLiesOverTheDisplayOrTheRoadAhead) {
  take_the_wheel();
  // Seven taps at most go through all the views, so a seat view that never comes fails the
  // assertion below instead of looping on.
  for (int press = 0; press < 7 && camera->cameraMode != CameraMode::FPS; ++press) {
    player.tap("@ChangeCamera");
    player.wait(1);
  }
  ASSERT_EQ(camera->cameraMode, CameraMode::FPS);
  const Camera& eye = *main_camera();
  const auto on_screen = [&](const Bounds& drawn) {
    // The rectangle starts inside out, so the first corner sets both of its ends.
    ui::Rect seen{Vec2(1e9), Vec2(-1e9)};
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the corner's number choose between the ends of x, y and z: corner 5
      // takes the largest x, the smallest y and the largest z.
      const Vec3 point{corner & 1 ? drawn.max.x : drawn.min.x, corner & 2 ? drawn.max.y : drawn.min.y,
                       corner & 4 ? drawn.max.z : drawn.min.z};
      const Vec2 pixel(eye.world_to_screen(point));
      seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    return seen;
  };
  // Brings the layout up to date with the seat view before the controls' rectangles are read.
  ui::update_layout();
  // The street ahead, from where the bonnet stops hiding it, and the seat's display.
  const Vec3 road = place() - kUp * content::kCarOriginHeight;
  std::vector<std::pair<std::string, ui::Rect>> kept_clear{
      {"road ahead", on_screen({road + Vec3{-10, 0, 15}, road + Vec3{10, 0, 60}})}};
  for (const char* figure : {"Speed figure", "Revolutions", "Clock"}) {
    kept_clear.emplace_back(figure, on_screen(bounds_of(car->object().descendant(figure))));
  }
  for (const auto& [what, seen] : kept_clear) {
    for (const std::string_view control : {kGas, kBrake, kHandbrake}) {
      // What is left of the control after cutting it to the kept area is their overlap, which has
      // to be empty.
      EXPECT_TRUE(player.reachable(control)->require<ui::Element>().screen_rect().cut_to(seen).empty())
          << control << " over the " << what;
    }
    EXPECT_TRUE(find<Mavik_MobileButtons>()->gearButton->require<ui::Element>().screen_rect().cut_to(seen).empty())
        << "the gear lever over the " << what;
  }
  player.tap("@ChangeCamera");
  player.wait(1);
  EXPECT_EQ(player.reachable(kBrake)->require<ui::Element>().screen_rect().max.y, 700) << "back in its place";
}

TEST_F(Driving, BothScreensAreTidyAndWiredWithAnyTrayOpen) {
  for (const std::optional<CarKind> kind : {std::optional<CarKind>(), std::optional(CarKind::kPolice)}) {
    take_the_wheel(kind);
    for (Object* wired_by_the_city : find_all_named("FullScreen", Inactive::kInclude)) {
      // Gives the button a listener that does nothing, as the city's own is not connected here and
      // unheard_controls would otherwise report it.
      wired_by_the_city->require<ui::Button>().clicked.connect(*car, [] {});
    }
    player.run("expect tidy");
    for (Object* drawer : find_all_named("Tray", Inactive::kInclude)) {
      // Closed trays are inactive, so the search includes them; those whose opener is itself
      // hidden cannot be tapped and are passed over.
      if (!drawer->parent()->active()) continue;
      player.tap(*drawer->parent());
      player.run("expect tidy");
      EXPECT_EQ(unheard_controls(), "");
    }
  }
}

class SideBoxes : public DrivingTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The screen size goes to the base fixture's constructor, so each size gets a fixture of its
  // own.
  SideBoxes() : DrivingTest({.width = GetParam().first, .height = GetParam().second}) {}
};

TEST_P(SideBoxes, LeaveTheButtonsAndPedalsAtTheRightFree) {
  const auto expect_free = [&](const std::string& opener) {
    press(opener);
    EXPECT_EQ(covered_controls(player, *find_named("Side box"),
                               {"@Leave", "@OptionsTray", "R", "N", "D", kGas, kBrake, kHandbrake}),
              "")
        << opener;
    // Closes the box so that the next opener starts from a clear screen.
    player.tap("@Close");
  };
  take_the_wheel();
  expect_free("Display");
  take_the_wheel(CarKind::kPolice);
  expect_free("Repaint");
  expect_free("ChangeRim");
}

// The shapes are 16:9, 20:9 and 4:3, from a wide phone to a nearly square tablet.
INSTANTIATE_TEST_SUITE_P(EveryScreenShape, SideBoxes,
                         testing::Values(std::pair{1280, 720}, std::pair{1600, 720}, std::pair{1024, 768}));

}  // namespace
}  // namespace game
