#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;
class Mavik_WheelCollider;

/// Leans the visible body out of bends. The colliders stay level.
class Mavik_Chassis final : public Component {
 private:
  void on_create() override;
  void on_frame() override;

  Ref<Mavik_CarControllerV3> carController;
  double verticalLean = 0, horizontalLean = 0;  ///< degrees
};

/// A suspension arm that slides or swings with its wheel's travel.
class Mavik_SuspensionArm final : public Component {
 public:
  enum class SuspensionType { Position, Rotation };

  Ref<Mavik_WheelCollider> wheelcollider;
  SuspensionType suspensionType = SuspensionType::Position;
  Vec3 axis = kRight;
  double offsetAngle = 30;   ///< degrees
  double angleFactor = 150;  ///< degrees for each unit of travel

 private:
  void on_start() override;
  void on_frame() override;
  double GetSuspensionDistance() const;

  Pose rest_;
  double totalSuspensionDistance = 0;
};

/// A brake caliper: it follows its wheel's travel and steering but not its spin. Its origin is the hub.
class Mavik_Caliper final : public Component {
 public:
  Ref<Mavik_WheelCollider> wheelCollider;

 private:
  void on_start() override;
  void on_frame() override;
  int order() const override { return 2; }  // after its wheel
};

}  // namespace game
