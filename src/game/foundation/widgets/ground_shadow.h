#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Keeps a shadow on the ground under its parent, which shows how high a jump is. It looks for the ground five times a
/// second, and in between slides along the slope that it found.
class ShadowMove final : public Component {
 public:
  Vec3 PositionOffSet;                           ///< x and z along the parent's axes, y over the ground
  double Shib_Action = 61.5;                     ///< the parent's height from which it hides
  bool Is_Shadowe_SetJust_PosY_Tag_land = true;  ///< it takes only land for ground

 private:
  void on_enable() override;
  void on_disable() override { cancel_calls(); }
  void after_frame() override;
  void refresh();

  Vec3 ground_, slope_ = kUp;  ///< a point and the normal
  std::optional<Vec3> lastPosition_reycast;
};

}  // namespace game
