/*
 * Two behaviours for fitted parts: one counts, on the stock part itself, how many shown parts
 * replace it, and the other follows a tyre's position each frame while staying upright with the
 * car.
 */
#include "game/accessories/fitted_parts.h"

#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

/// Several accessories may stand in for one part.
struct Replacements final : Component {
  int count = 0;
};

}  // namespace

void ReplacesStockPart::count(int change) {
  if (!stock_ || stock_->being_destroyed()) return;
  // The total lives on the stock part, so with two replacements shown, hiding one leaves 1 and the
  // stock looks stay off.
  const int replacements = stock_->get_or_add<Replacements>().count += change;
  if (auto* looks = stock_->get<MeshRenderer>()) looks->set_enabled(replacements == 0);
}

void FollowsHub::after_frame() {
  if (!tyre_) return;
  const Vec3 up = object().parent()->up();
  // Rolling does not move the axle, so a direction built from the axle and the car's up follows
  // steering but not spin.
  object().set_pose({tyre_->position(), look_rotation(cross(tyre_->right(), up), up)});
}

}  // namespace game
