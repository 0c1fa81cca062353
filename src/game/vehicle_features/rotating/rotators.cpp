/*
 * Turns a part by the share of its time that has passed: a request flips target_ and sets turned_
 * to 0, then each frame adds the next piece of the angle until turned_ reaches 1. Disabling the
 * part completes the turn at once. The spoiler steers the same mechanism by the brake.
 */
#include "game/vehicle_features/rotating/rotators.h"

#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/openings/doors.h"

namespace game {

void ToggleRotator::CloseOrOpen_Click() {
  if (Statuse() == MOVING) {
    if (!SaveRuntTime::MultiPlayer_Is && !refusal_.empty()) Tools_projects::Show_ToastMessage(refusal_, kLongToast);
    return;
  }
  target_ = target_ == OPEND ? CLOSED : OPEND;
  turned_ = 0;
  Set_Statuse_RotateMirore(true);
}

void ToggleRotator::on_frame() { turn_to(std::min(turned_ + frame_time() / rotateTime, 1.0)); }

void ToggleRotator::turn_to(double share) {
  // At rest this does nothing, so on_frame and on_disable may call it freely.
  if (turned_ >= 1) return;
  // Only the difference is added: going from 0.25 to 0.5 of 60 degrees turns 15.
  const double angle = (target_ == OPEND ? rotateDegrees : -rotateDegrees) * (share - std::exchange(turned_, share));
  object().set_local_rotation(object().local_rotation() * angle_axis(angle, axis));
  if (share >= 1) Set_Statuse_RotateMirore(false);
}

void ToggleRotator::Set_Statuse_RotateMirore(bool Is_Start) {
  const Car* car = has_motor_ ? object().get_in_parents<Car>() : nullptr;
  if (auto* doors = car ? car->object().get_in_children<OpenCloseThingsCar_Maniger>() : nullptr) {
    Is_Start ? doors->StartSound_Mirror() : doors->StopSound_Mirror();
  }
}

void Rotate_things_inCity_Id::toggle_all(std::string_view id, const Object* within) {
  for (Rotate_things_inCity_Id* part : find_all<Rotate_things_inCity_Id>()) {
    if (part->Id == id && (!within || part->object().is_within(*within))) part->CloseOrOpen_Click();
  }
}

void Rotate_Darges_spoiler::on_enable() {
  if (!Tools_projects::IS_MENU_SCENE() || Statuse() != CLOSED) return;
  CloseOrOpen_Click();
  // The wing takes one second to open, so it stands open for 2.5 seconds before it closes.
  call_after("CloseOrOpen_Click", 3.5, &ToggleRotator::CloseOrOpen_Click);
}

void Rotate_Darges_spoiler::on_disable() {
  cancel_calls();
  ToggleRotator::on_disable();
}

void Rotate_Darges_spoiler::on_step() {
  const Car* car = object().get_in_parents<Car>();
  // While the garage show is waiting to close the wing, the brake is ignored; a brake of 0 would
  // close it early.
  if (!car || is_calling("CloseOrOpen_Click")) return;
  const double brake = car->enabled() ? car->_brakeInput() : 0;
  // Between 0 and 1 the wing stays as it is.
  if (brake == 1) Open();
  if (brake == 0) Close();
}

void RotateBySpeed::on_step() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  // At a speed of 60 this makes 300 degrees a second.
  if (car.enabled() && car.speed > 3) object().rotate(kUp * car.speed * 5 * kStepTime);
}

}  // namespace game
