#pragma once

#include "engine/physics/casts.h"
#include "game/foundation/layers_and_tags.h"

namespace game {

/// Keeps a shadow on the ground under its parent, which shows how high a jump is.
class ShadowMove final : public Component {
  void after_frame() override {
    constexpr double kReach = 60;  ///< units
    const Object& caster = *object().parent();
    const auto ground =
        raycast(caster.position() + kUp, -kUp, kReach, {.layers = ~mask_of(kPassedLayer), .skip = &caster});
    object().set_local_scale(ground ? 1 - ground->distance / kReach : 0);
    if (ground) object().set_pose({ground->point, from_to_rotation(kUp, ground->normal)});
  }
};

}  // namespace game
