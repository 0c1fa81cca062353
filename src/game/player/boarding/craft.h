#pragma once

#include "engine/net/behaviour.h"
#include "game/game.h"

namespace game {

/// The base of the controller of every vehicle that is not a car: helicopter, airplane, bike or animal. It sits on the
/// vehicle's root, and is enabled only while somebody drives.
class CraftController : public net::Behaviour {
 public:
  static constexpr int kUsualReach = 10;
  int Rang_Getoff_Airplane =
      kUsualReach;  ///< units; an airplane's pilot steps out twice as far to the side, and that high
};

/// The base of the panel or camera that serves one kind of craft. Its object may be inactive.
class CraftHolder : public Component {
 public:
  Ref<CraftController> craft;  ///< the one that is on offer, or driven

  /// `craft` is enabled, and its mode's camera and canvas are on.
  virtual void on_boarded() = 0;
};

/// Where the pilot of that airplane steps out.
Vec3 airplane_exit(const Object& airplane);

}  // namespace game
