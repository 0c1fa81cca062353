#pragma once

#include "game/tuning/look_around.h"

namespace game {

/// On the garage's orbit camera: backs away as the view swings behind a trailer, so that the car stays in the picture,
/// and pans with the middle or the right mouse button.
class Triler_camera_garaj final : public Component {
 public:
  Ref<Object> target;
  std::vector<Ref<Object>> Triler;                       ///< where the car's trailers hang
  double rearNormalDistance = 30, rearMaxDistance = 65;  ///< units
  double rearStartAngle = 50;                            ///< degrees from straight behind
  double rearDistanceSmooth = 5, rearReturnSmooth = 7;   ///< 1/s
  double panSpeed = 10;

 private:
  void on_frame() override;
  bool enableRearDistanceBehavior() const;
};

}  // namespace game
