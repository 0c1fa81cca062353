/*
 * Drives two work tools from one state, up, down or None, which command sets together with the
 * motor's sound. Their frames then turn the bucket or slide the forks towards a limit, while the
 * trigger they share changes the mass of a body inside it.
 */
#include "game/vehicle_features/tools/work_tools.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

void weigh(const Collider& other, double mass) {
  // The body is looked for two levels above the collider; when it is not there, no mass changes.
  const Object* above = other.object().tag() == kPlayerTag ? other.object().parent() : nullptr;
  if (Rigidbody* body = above && above->parent() ? above->parent()->get<Rigidbody>() : nullptr) body->set_mass(mass);
}

}  // namespace

void WorkTool::command(Statuse wanted) {
  _statuse = wanted;
  auto& motor = *object().get_in_children<AudioSource>();
  wanted == Statuse::None ? motor.stop() : motor.play();
}

void WorkTool::on_trigger_enter(Collider& other) {
  held_.emplace_back(other);
  weigh(other, 200);
}

void WorkTool::on_trigger_exit(Collider& other) {
  std::erase_if(held_, [&](const Ref<Collider>& each) { return !each || each == &other; });
  // The weight comes back when the last collider of the same body has left, so a car half out
  // stays light.
  if (std::ranges::count(held_, other.body(), &Collider::body) == 0) weigh(other, 900);
}

void Liftrakmove::Show_Pm_Off_loder() {
  log_info("Jamloder is off");
  Tools_projects::Show_ToastMessage(
      "شخصی سازی جام لودر خاموش است به گاراژ بروید و گزینه جام لودر را روشن کنید تا این دکمه کار کند.");
}

void Liftrakmove::on_frame() {
  // delta_angle makes the angle signed: 350° reads as −10, which can be compared with the limits.
  const double pitch = delta_angle(0, object().local_euler().x), turn = 50 * frame_time();
  if (_statuse == Statuse::up && pitch >= -70) object().rotate(kRight * -turn);
  if (_statuse == Statuse::down && pitch <= 10) object().rotate(kRight * turn);
}

void Forklift_move::Show_Pm_Off_Lifttrack() {
  log_info("Lifttrack is off");
  Tools_projects::Show_ToastMessage(
      "شخصی سازی لیفتراک خاموش است به گاراژ بروید و گزینه لیفتراک را روشن کنید تا این دکمه کار کند.");
}

void Forklift_move::on_frame() {
  if (_statuse == Statuse::None) return;
  const double end = _statuse == Statuse::up ? lift : 0;
  raised_ = move_towards(raised_, end, rate * frame_time());
  object().set_local_position(lowest_ + kUp * raised_);
  // Ends the ride at either limit and silences the motor; the full 2 units take about 2.9 s.
  if (raised_ == end) command(Statuse::None);
}

}  // namespace game
