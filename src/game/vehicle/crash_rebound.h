#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Lets momentum act when a driven vehicle hits something fixed, at any speed: the contacts only stop it, so once the
/// stop is over it is thrown back by a share of the speed that it hit with, from the point that it struck, which spins
/// it when that is off its middle, and it tips over that point, so that a hard hit lifts its far end. Every vehicle
/// that is driven on the ground carries one beside its controller.
class CrashRebound final : public Component {
 public:
  /// The rule works while this is running.
  Ref<Component> vehicle;

  /// For a moment after it is thrown back, as a driver jolted by the blow, whose drive and engine braking would
  /// otherwise pull a bike with its firm grip straight back against what it hit.
  bool thrown() const;

 private:
  void on_collision_enter(const Collision& collision) override;
  void on_step() override;

  struct Blow {
    Vec3 away;           ///< from what it hit
    Vec3 struck;         ///< in the vehicle's space
    double speed = 0;    ///< units/s of closing speed
    int steps_left = 0;  ///< for the stop to come
  };
  std::optional<Blow> blow_;
  double thrown_until_ = -1;  ///< seconds of the game's clock
};

/// Gives that vehicle's controller the rule, once.
void add_crash_rebound(Component& vehicle);

}  // namespace game
