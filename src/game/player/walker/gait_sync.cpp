/*
 * Keeps the copies of a walker moving alike: the owner reads its animator and sends a changed
 * `Gait` through `report_`, which sets `gait_`, and the other copies feed that to their animators
 * each frame.
 */
#include "game/player/walker/gait_sync.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

// A `Forward` of 0.5 travels as 10 and is divided back to 0.5.
constexpr double kForwardSteps = 20;

std::int8_t small(double value) { return static_cast<std::int8_t>(round_to_int(clamp(value, -100, 100))); }

}  // namespace

void GaitSync::on_frame() {
  if (!is_spawned()) return;
  auto& animator = object().require<Animator>();
  if (is_owned()) {
    const Gait gait{.forward = small(animator.get_float("Forward") * kForwardSteps),
                    .rise = small(animator.get_float("Jump")),
                    .jump_leg = small(animator.get_float("JumpLeg") * 2),
                    .crouch = animator.get_bool("Crouch"),
                    .on_ground = animator.get_bool("OnGround")};
    // `reported_` is replaced only on a due tick, so a change between ticks is still noticed at
    // the next.
    if (net::tick_due() && std::exchange(reported_, gait) != gait) report_(gait);
    return;
  }
  const Gait& gait = gait_;
  animator.set_float("Forward", clamp01(gait.forward / kForwardSteps), 0.05);
  animator.set_float("Jump", gait.rise, 0.05);
  animator.set_float("JumpLeg", gait.jump_leg);
  animator.set_bool("Crouch", gait.crouch);
  animator.set_bool("OnGround", gait.on_ground);
}

}  // namespace game
