/*
 * Puts one car on a flat plain in a scene registered as the city's and drives it through the
 * on-screen controls. A test calls take_the_wheel first, because building the scene sets the car
 * that speed_up_to, part and place read. Controls pressed or held by object name go through
 * reveal, which opens the tray around a hidden one.
 */
#pragma once

#include "content/city/weather.h"
#include "content/screens/driving/driving_rig.h"
#include "content/vehicles/cars.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/foundation/tools.h"
#include "game/player/body_markers.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "support/game_test.h"

/// A car on an open plain that stands in for the city, driven by the real screens.
class DrivingTest : public GameTest {
 protected:
  static constexpr std::string_view kGas = "گاز", kBrake = "@Brake", kHandbrake = "@Handbrake";

  using GameTest::GameTest;

  /// At the origin, facing +z, in the main car or a city car of that kind.
  void take_the_wheel(std::optional<content::CarKind> kind = {}) {
    using namespace game;
    player.release_all();
    // The builder holds the kind by value and the fixture by pointer, so it may run after this
    // method returns, but only while the test lives.
    register_scene(kCityScene, {.name = kSceneNames[kCityScene], .build = [this, kind] {
                                  content::add_weather();
                                  // The box is 10 high and centred at y = -5, so its top is at y =
                                  // 0. Along z it runs from 3000 - 4000 = -1000 to 7000, mostly
                                  // ahead of the car.
                                  create_object("Ground", {{0, 0, 3000}})
                                      .set_tag(kLandTag)
                                      .add<BoxCollider>(Vec3{8000, 10, 8000}, Vec3{0, -5, 0});
                                  const content::DrivingRig rig = content::add_driving_rig();
                                  car = (kind ? content::add_car(*kind, {}) : content::add_main_car({})).require<Car>();
                                  camera = rig.camera.set_active(true).require<Mavik_Camera>();
                                  camera->playerCar = car;
                                  camera->TPSDistance = car->object().require<playertypeobj>().DistanceCameera;
                                  camera->TPSHeight = car->object().require<playertypeobj>().HightCameera;
                                  (kind ? rig.city_car_screen : rig.main_car_screen).set_active(true);
                                }});
    player.enter_scene(kCityScene);
    player.wait(1);
    car->set_enabled(true);
    player.wait(1.5);
  }

  /// Leaves the foot off the gas.
  void speed_up_to(double speed) {
    player.hold(kGas);
    // The speed is a lower bound: the car may be slightly past it on return, and it rolls on from
    // there.
    player.until(30, "the speed", [&] { return car->speed >= speed; });
    player.release(kGas);
  }

  /// Opens its tray if need be.
  void reveal(const std::string& name) {
    if (player.reachable("@" + name)) return;
    for (engine::Object* button : engine::find_all_named(name, engine::Inactive::kInclude)) {
      for (engine::Object* above = button; above; above = above->parent()) {
        // A tray opens by a tap on its parent, so a button whose tray has an inactive parent is
        // passed over for the next of that name.
        if (above->name() == "Tray" && above->parent()->active()) return player.tap(*above->parent());
      }
    }
  }

  void press(const std::string& name) {
    reveal(name);
    player.tap("@" + name);
  }

  void hold_for(const std::string& name, double duration) {
    reveal(name);
    player.hold("@" + name);
    player.wait(duration);
    player.release("@" + name);
    player.frame();
  }

  bool hears(std::string_view clip) { return player.holds(fmt::format("hears \"{}\"", clip)); }
  static std::string read_out(std::string_view name) {
    return engine::find_named(name)->require<engine::ui::Text>().text;
  }
  engine::Object& part(std::string_view name) const { return car->object().descendant(name); }
  engine::Vec3 place() const { return car->object().position(); }

  /// Across the car's way, with its near face at that z.
  static void add_wall(double z) {
    // The wall is 2 deep, so its centre goes 1 farther from the origin: for z = 50 it is at 51,
    // for z = -50 at -51.
    engine::create_object("Wall", {{0, 5, z + engine::sign(z)}}).add<engine::BoxCollider>(engine::Vec3{60, 10, 2});
  }

  engine::Ref<game::Car> car;
  engine::Ref<game::Mavik_Camera> camera;
};
