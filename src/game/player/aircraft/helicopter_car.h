#pragma once

#include "game/player/aircraft/rotor_flight.h"

namespace engine::ui {
class Text;
}

namespace game {

class Mavik_CarControllerV3;

/// Lets a car with a rotor fly like a helicopter, for one player alone. A button enables it; leaving the car ends it.
class Helicopter_car final : public RotorFlight {
 public:
  Helicopter_car() : RotorFlight(40) {}

  Ref<Mavik_CarControllerV3> car;
  Ref<ui::Text> EngineText_needcanovas;

 private:
  void on_enable() override;
  void on_disable() override;
  void on_step() override;

  bool accessmove() const { return EngineForce() >= 5; }

  /// The body as it drives.
  struct {
    double drag, angular_drag;
    Vec3 inertia;
  } on_the_road_{};
};

/// The helicopter car's part of the driving screen: its button shows in that car, and swaps the pedals for the rotor's.
class HelicopterCarPanel final : public Component {
 public:
  Ref<Object> switch_button, rotor_controls;
  Ref<ui::Text> engine_text;

  void switch_rotor();
  void hold(RotorButton button, bool held);

 private:
  void on_frame() override;

  Ref<Helicopter_car> driven_;
};

}  // namespace game
