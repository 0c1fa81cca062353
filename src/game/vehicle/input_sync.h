#pragma once

#include <array>
#include <optional>

#include "engine/net/behaviour.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// Carries a driver's pedals and steering through the host to every copy of the car, which all simulate it. The car
/// switches this on and off with itself.
class Car_synce_var final : public net::Behaviour {
 public:
  net::Synced<double> _Gas_Input{*this}, _Break_Input{*this}, _steerInput{*this}, handbrakeInput{*this};
  net::Synced<bool> _Is_sleeping{*this};  ///< the host's copy is at rest

  /// Writes the driver's inputs into a copy that somebody else drives.
  void feed(Mavik_CarControllerV3& car) const;

 private:
  void on_enable() override;
  void on_disable() override { cancel_calls(); }
  void on_owner_changed() override { last_sent_.reset(); }
  void Set_Rigibody_velocity_magnitude();
  void publish(double gas, double brake, double steer, double handbrake);

  std::optional<std::array<double, 4>> last_sent_;  ///< nothing for a new driver, who thus always sends once
  net::Command<double, double, double, double> Cmd_Set_Rigibody_velocity_magnitude{
      *this, "Cmd_Set_Rigibody_velocity_magnitude", &Car_synce_var::publish};
};

}  // namespace game
