/*
 * Moves a part along its Swing by a share from 0 to 1, reckoned each time from the pose it had
 * when first shown, so no drift builds up.
 */
#include "game/vehicle_features/openings/opening.h"

namespace game {

void Opening::put(bool open) {
  halt();
  amount_ = open;
  show();
}

void Opening::on_frame() {
  if (!moving()) return;
  const bool opening = direction_ > 0;
  amount_ = move_towards(amount_, opening, frame_time() / swing.duration);
  if (std::abs(amount_ - opening) > 1e-9) return show();
  put(opening);
  // Sent after put has halted the part, so a listener may start a new move.
  arrived(opening);
}

void Opening::show() {
  if (!shut_) shut_ = {object().local_position(), object().local_rotation()};
  const double share = swing.eased ? smooth_step(0, 1, amount_) : amount_;
  const Quat turn = angle_axis(swing.angle * share, normalized(swing.axis));
  const Vec3 scale = lerp(Vec3(1), swing.squash, share);
  // Holds the pivot still but for the slide: unsquashed, with the pivot at (1, 0, 0), a half turn
  // about z gives (2, 0, 0).
  const Vec3 offset = swing.pivot - turn * (swing.pivot * scale) + swing.slide * share;
  object().set_local_position(shut_->position + shut_->rotation * offset);
  object().set_local_rotation(shut_->rotation * turn).set_local_scale(scale);
}

}  // namespace game
