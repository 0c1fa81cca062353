/*
 * Hitches a body behind a car with a hinge, keeps it there and lets it go. yadakkesh_detector puts
 * the body in reach into Rb_yadakkesh and has TowHitch show the button; connecting may first
 * prepare the car and wait, then adds the hinge and sets Is_Lock_Yadakkesh. While that is set the
 * detector does not change the body, so the release works on the one that was hitched.
 * Click1_btn_Cut_yadakkesh undoes this and also frees a trailer with its own joint, and
 * show_to_driver then brings the buttons in line.
 */
#include "game/vehicle_features/towing/tow_hitch.h"

#include "engine/core/log.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/body_markers.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/towing/jointed_trailer.h"
#include "game/vehicle_features/towing/trailer.h"

namespace game {
namespace {

// Once Is_Showd_Rahnama is set the hint is not shown again, and a count above 10 keeps it away
// too.
void SHOW_MSGUICLICK() {
  if (SaveRuntTime::MultiPlayer_Is || yadakkesh_detector::Is_Showd_Rahnama) return;
  if (Tools_projects::adad_use("rahnamayadak", true) > 10) return;
  yadakkesh_detector::Is_Showd_Rahnama = true;
  MSGBOX_TAZO::Show_Msg_1(
      nullptr, "نکات",
      "اگر بعد از وصل کردن تریلر دکمه قطع تریلر نمایش داده نشد میتوانید از رمز 224 استفاده کنید تا تریلر قطع شود.", 11,
      "باشه", false, true);
}

bool is_at_the_wheel(const Car& car) { return car.driven_here() && driven_car() == &car; }

}  // namespace

Car& TowHitch::car() const { return object().require<Car>(); }

void TowHitch::on_create() {
  // A body on the hitch would pull the car over again.
  car().before_righting.connect(*this, [this] {
    if (car().Is_Lock_Yadakkesh) car().act(kCut);
  });
  Car::OnMavikPlayerSpawned.connect(*this, [this](Car& boarded) {
    if (&boarded == &car()) call_after("show_to_driver", 0.2, &TowHitch::show_to_driver);
  });
}

void TowHitch::on_step() {
  if (!car().Is_Lock_Yadakkesh) return;
  Rigidbody* towed = car().Rb_yadakkesh.get();
  // A body destroyed or switched off while in tow ends the tow.
  if (!towed || !towed->object().active()) return Click1_btn_Cut_yadakkesh();

  // A car that is put somewhere else takes its trailer along, instead of being torn back by it.
  const Vec3 behind = object().to_world(towed_pose_.position);
  // towed_pose_ is where the body stood when hitched. If that was 4 units from the car, straying
  // less than 12 units from the spot is left to the hinge; farther off, the body is put back
  // there.
  if (distance(towed->object().position(), behind) < 3 * length(towed_pose_.position)) return;
  towed->object().set_pose({behind, object().rotation() * towed_pose_.rotation});
  towed->set_velocity(car().rigid->velocity()).set_angular_velocity({});
}

void TowHitch::Click1_btn_Conect_yadakkesh() {
  if (!car().Is_Set_Force_Ertefah_For_Triler_conect) return Conect_yadakkesh();
  if (car().driven_here()) {
    MSGBOX_TAZO::Show_Fade_Ani_Text(kBlack, 56, nullptr, 4, kFadeIn, "در حال بارگیری...", false, 8);
    car().Set_Camber_And_Ertefah(Car::kKeep, Car::kKeep, Ertefa_Jelo, _Ertefah_Aqab, false, true);
  }
  // A second click restarts the 3 s wait instead of adding to it. The handbrake routine is started
  // with 4, longer than that wait.
  cancel_call("Conect_yadakkesh");
  car().start(car().HandbrakeTimerRoutine(4));
  call_after("Conect_yadakkesh", 3, &TowHitch::Conect_yadakkesh);
}

void TowHitch::Conect_yadakkesh() {
  if (!car().Rb_yadakkesh) {
    Tools_projects::Show_ToastMessage("مشکلی در یدک پیش آمد.1");
    return log_warning("Add_yadakkesh error null rigbody");
  }
  Add_yadakkesh();
  if (car().driven_here()) SHOW_MSGUICLICK();
}

void TowHitch::Add_yadakkesh() {
  // An earlier hinge has to go first: its removal gives back the freeze saved in towed_freeze_,
  // which is overwritten below.
  chek_remove_HingeJoint();
  Rigidbody& towed = *car().Rb_yadakkesh;
  joint_ = object().add<HingeJoint>().set_limits(Min_JointLimits, Max_JointLimits).set_spring(10000, 100);
  joint_->set_anchor(anchor).set_axis(kUp, kForward).set_connected_body(&towed);
  if (Is_YadakKesh_Force_Down) call_after("ta", 0.2, &TowHitch::ta);
  car().Is_Lock_Yadakkesh = true;

  towed_pose_ = {object().to_local(towed.object().position()),
                 inverse(object().rotation()) * towed.object().rotation()};
  towed_freeze_ = towed.freeze();
  towed.set_freeze(kFreezeNone).wake();
  if (auto* other_car = towed.object().get<Car>()) other_car->StatuseallWheelColliders(true);
  for (Wheel* wheel : towed.object().all_in_children<Wheel>()) wheel->set_brake_torque(0);
  // Needs joint_ in place, as a Triler_Conect on the body replaces the limits and may replace the
  // anchor set above.
  Status_Triler(true);
  show_to_driver();
}

void TowHitch::ta() {
  if (joint_) joint_->set_connected_anchor(joint_->connected_anchor() - kUp * Value_YadakKesh_Force_Down);
}

void TowHitch::Status_Triler(bool hitched) {
  const Rigidbody* towed = car().Rb_yadakkesh.get();
  auto* link = towed ? towed->object().get_in_children<Triler_Conect>() : nullptr;
  if (!link) return;
  link->Set_Statuse(hitched, car());
  if (hitched) joint_->set_limits(link->Min, link->Max).set_anchor(link->Anchor.value_or(anchor));
}

void TowHitch::chek_remove_HingeJoint() {
  // Testing and clearing the flag in one go makes a second call do nothing, and joint_ is touched
  // only after a hinge was made.
  if (!std::exchange(car().Is_Lock_Yadakkesh, false)) return;
  cancel_call("ta");
  joint_->set_enabled(false);
  joint_->destroy();
  if (Rigidbody* towed = car().Rb_yadakkesh.get()) {
    towed->set_freeze(towed_freeze_).wake();
    // A body left alone is held by its brakes, the heavier the harder: a mass of 1500 gives a
    // torque of 1500.
    for (Wheel* wheel : towed->object().all_in_children<Wheel>()) wheel->set_brake_torque(towed->mass());
  }
  Status_Triler(false);
}

void TowHitch::Click1_btn_Cut_yadakkesh() {
  // A connection still waiting is dropped, then both kinds of tow are released; show_to_driver
  // must follow, as it reads what they have cleared. The camera is reset here because
  // show_to_driver sets it for a hitched car alone.
  cancel_call("Conect_yadakkesh");
  chek_remove_HingeJoint();
  DetachTrailer();
  in_reach = false;
  show_to_driver();
  if (is_at_the_wheel(car())) set_camera_yadak(false);
}

void TowHitch::DetachTrailer() {
  // attachedTrailer is not cleared on release, so the trailer's own carController tells whether it
  // is still on this car.
  if (attachedTrailer && attachedTrailer->carController == &car()) attachedTrailer->DetachTrailer();
}

void TowHitch::show_to_driver() {
  ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  if (!modes || !is_at_the_wheel(car())) return;
  const bool hitched = car().Is_Lock_Yadakkesh, coupled = attachedTrailer && attachedTrailer->carController == &car();
  // Connecting is offered with a body in reach and nothing in tow, cutting with either kind of
  // tow.
  modes->Set_Btn_YadakKesh_Conect(in_reach && !hitched && !coupled);
  modes->Set_Btn_YadakKesh_Cut(hitched || coupled);
  if (hitched) set_camera_yadak(true);
}

void TowHitch::set_camera_yadak(bool hitched) {
  Mavik_Camera* camera = Tools_projects::_Get_MavikCamera();
  if (!camera) return;
  const CarView& own = object().require<playertypeobj>();
  camera->TPSDistance = hitched ? 30 : own.DistanceCameera;
  camera->TPSHeight = hitched ? 5 : own.HightCameera;
  // While hitched, fire_source gives the towed object, so the distances come from the trailer's
  // own link if it has one.
  const auto* link = hitched ? fire_source(car()).get_in_children<Triler_Conect>() : nullptr;
  if (!link) return;
  camera->Set_Camera_Triler(link->normalTPSDistance, link->maxTPSDistance, link->normalTPSHeight, link->maxTPSHeight,
                            link->distanceSmooth, link->heightSmooth);
  camera->Set_One_Maxmum_Camera_Triler();
}

Rigidbody* yadakkesh_detector::towable(const Collider& other) const {
  const std::string& tag = other.object().tag();
  if (other.is_trigger() || (tag != kPlayerTag && tag != kOtherPlayerTag)) return nullptr;
  if (Rigidbody* car = ManagePlayercontroler::IS_Vehicle_Car(other)) return car;
  if (Rigidbody* craft = ManagePlayercontroler::IS_Vehicle_heli_bycycle_aircraft(other)) return craft;
  // For what is neither car nor craft, a Triler_Conect on the collider's parent names the body.
  const Object* above = other.object().parent();
  const auto* link = above ? above->get<Triler_Conect>() : nullptr;
  return link ? link->Rb.get() : nullptr;
}

void yadakkesh_detector::on_trigger_enter(Collider& other) {
  Rigidbody* body = towable(other);
  if (!body || _mavik->Is_Lock_Yadakkesh) return;
  if (body->object().get_in_children<Triler_Conect>())
    _mavik->object().require<TowHitch>().Is_YadakKesh_Force_Down = false;
  // The latest body to enter is the one that will be hitched.
  _mavik->Rb_yadakkesh = body;
  inside_.emplace_back(other);
  Statuse_yadakkesh_btnConect(true);
}

void yadakkesh_detector::on_trigger_exit(Collider& other) {
  // A car has several colliders, and is in reach until the last has left.
  const bool was_inside = std::erase(inside_, &other) > 0;
  // A collider destroyed or switched off inside must not keep the list from emptying.
  std::erase_if(inside_, [](const Ref<Collider>& each) { return !each || !each->running(); });
  if (was_inside && inside_.empty()) Statuse_yadakkesh_btnConect(false);
}

void yadakkesh_detector::on_disable() {
  inside_.clear();
  // A car that is itself being destroyed or hidden is left as it is.
  if (!_mavik->object().being_destroyed() && _mavik->object().active())
    _mavik->object().require<TowHitch>().Click1_btn_Cut_yadakkesh();
}

void yadakkesh_detector::Statuse_yadakkesh_btnConect(bool shown) {
  // While hitched, the reach is left as it was; cutting resets it to false.
  if (_mavik->Is_Lock_Yadakkesh) return;
  auto& hitch = _mavik->object().require<TowHitch>();
  hitch.in_reach = shown;
  hitch.show_to_driver();
}

Object& fire_source(const Car& car) {
  return car.Is_Lock_Yadakkesh && car.Rb_yadakkesh ? car.Rb_yadakkesh->object() : car.object();
}

}  // namespace game
