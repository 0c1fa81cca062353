#pragma once

#include "engine/scene/component.h"
#include "game/foundation/layers_and_tags.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A trigger at the walker's feet that sends loose things flying.
class TriggerFootKicker final : public Component {
 public:
  double launchSpeed = 18;  ///< units/s
  double upFactor = 0.35;
  double spinTorque = 2;   ///< radians a second
  double spreadAngle = 5;  ///< degrees
  std::uint32_t hitLayers = kEveryLayer;
  double minMass = 0;      ///< kg
  double cooldown = 0.25;  ///< seconds
  bool pushWhileTouching = true;
  double pushForce = 50;  ///< N

 private:
  void on_trigger_enter(Collider& other) override { TryKick(other); }
  void on_trigger_stay(Collider& other) override;

  void TryKick(const Collider& other);
  /// Null for what cannot be kicked.
  Rigidbody* loose_body(const Collider& collider) const;

  double lastKickTime = 0;
};

}  // namespace game
