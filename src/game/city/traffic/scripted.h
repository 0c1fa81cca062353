#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/phone_media/zones.h"

// Traffic that follows an animation, and needs no traffic system.
namespace game {

/// A car on a fixed round. It stands still while the player is in its trigger.
class AniTrafick final : public Component {
 public:
  enum class RotateTire { z, y };

  int SpeedRotateTire = 0;  ///< degrees a second
  std::vector<Ref<Object>> Tire;
  RotateTire _Rotate = RotateTire::y;
  Ref<Animator> _ani;
  bool IsStopCar = true;               ///< its wheels do not spin
  bool OnTriggerEnter_states = false;  ///< it has stopped for the player

  void play() { run(true); }
  void pause() { run(false); }

 private:
  void on_step() override;
  void on_trigger_stay(Collider& other) override;
  void run(bool moving);

  double last_met_ = 0;  ///< seconds on the game's clock
};

/// Lets such a car's wheels spin only while it is seen.
class OpTraficTire final : public Component {
 public:
  Ref<AniTrafick> _ani;

 private:
  void on_visible() override { _ani->IsStopCar = _ani->OnTriggerEnter_states; }
  void on_invisible() override { _ani->IsStopCar = true; }
};

/// An airplane that flies its round one time in ten, and otherwise stays parked. It is heard within its trigger.
class trafice_airplane final : public Component {
 public:
  static constexpr std::string_view kFlight = "traficeAirplane";

  Ref<Object> Atish, Smoke;  ///< fire and smoke, for the rare flight in trouble

 private:
  void on_start() override { call_after("on", 2, &trafice_airplane::on); }
  void on_trigger_enter(Collider& other) override { let_hear(other, true); }
  void on_trigger_exit(Collider& other) override { let_hear(other, false); }
  void on();
  void End_Eni();
  void let_hear(const Collider& other, bool heard) const;
};

}  // namespace game
