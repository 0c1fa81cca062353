#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A trigger inside which a computer's driver keeps to a lower speed.
class Mavik_AIBrakeZone final : public Component {
 public:
  double targetSpeed = 50;  ///< km/h

 private:
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

/// Beside a car's controller: works its pedals and steering, round and round the waypoints or after a target.
class Mavik_AICarController final : public Component {
 public:
  std::vector<Vec3> waypoints;
  Ref<Object> targetChase;           ///< followed instead, while there is one
  double maximumSpeed = 100;         ///< km/h
  double waypoint_reach = 15;        ///< units
  Ref<Mavik_AIBrakeZone> brakeZone;  ///< the one that it is in

 private:
  void on_enable() override;
  void on_disable() override;
  void on_step() override;
  int order() const override { return -1; }  // before its car
  /// Nothing if it has nowhere to go, or has caught up with its target.
  std::optional<Vec3> goal();

  std::size_t next_waypoint_ = 0;
};

}  // namespace game
