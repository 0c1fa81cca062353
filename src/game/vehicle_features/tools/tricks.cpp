/*
 * Makes cars and light bodies hop, shakes parts loose, and moves, hides or drops wheels. The two
 * jump buttons share a rest through take_turn, while shaken parts and fallen tyres become free
 * bodies through break_loose. WheelTricks remembers whether the wheels are pushed out or gone; for
 * its other toggles it reads the present state from the wheels themselves.
 */
#include "game/vehicle_features/tools/tricks.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr double kAxleLift = 0.2;  ///< units

}  // namespace

Rigidbody* break_loose(Object& part, double mass) {
  const auto* looks = part.get<MeshRenderer>();
  if (!looks) return nullptr;
  // Carrier and bounds are read while the part still hangs on the car; once it has no parent,
  // there is no speed to take over.
  const Rigidbody* carrier = part.get_in_parents<Rigidbody>();
  const Bounds box = looks->mesh_bounds();
  part.set_parent(nullptr);
  // A flat mesh still gets a box at least 0.1 thick.
  part.set_layer(kPropLayer).add<BoxCollider>(glm::max(box.size(), Vec3(0.1)), box.center());
  return &part.add<Rigidbody>(mass).set_velocity(carrier ? carrier->velocity() : Vec3());
}

bool JumpButton::take_turn() {
  if (!std::exchange(access, false)) return false;
  call_after("rest", 2, [this] { access = true; });
  return true;
}

void paresh::Paresh_Click_ui() {
  if (!target || !take_turn()) return;
  const double across = rng().whole(-2, 4), along = rng().whole(-2, 4);
  target->add_force({100 * across, 800, 100 * along});
}

void Refsh::Refh() {
  if (!driven_car() || !take_turn()) return;
  blipped_ = driven_car();
  blipped_->Paresh_Car_Click();
}

void Refsh::on_frame() {
  // The gas is overwritten for a single frame, after the pedals have set theirs, and the exchange
  // then lets go of the car.
  if (const Ref<Car> car = std::exchange(blipped_, nullptr)) car->gasInput = 1;
}

void Ramze_Add_Rigibodyco::Start_add() {
  // Asked for now, as break_loose clears the parent.
  Object* carrier = object().parent();
  Rigidbody* body = being_destroyed() ? nullptr : break_loose(object(), 10);
  if (!body) return;
  if (!Is_Null_Parent) object().set_parent(carrier);
  body->set_gravity(Is_useGravity);
  if (Force_Up_Power != -1) body->add_force(kUp * Force_Up_Power, ForceMode::kImpulse);
  if (Time_Destroy != -1) object().destroy(Time_Destroy);
  // Just this component goes; the part itself stays, until Time_Destroy if that is set.
  destroy();
}

Car& WheelTricks::car() const { return object().require<Car>(); }

void WheelTricks::push_out(double width) {
  pushed_out_ = !pushed_out_;
  // Going back subtracts the width of the present call, so both calls need the same one: 0.1 out
  // and 0.1 back.
  const Vec3 move = kRight * (pushed_out_ ? width : -width);
  for (const auto& left : {car().FrontLeftWheelTransform, car().RearLeftWheelTransform}) {
    left->set_local_position(left->local_position() - move);
  }
  for (const auto& right : {car().FrontRightWheelTransform, car().RearRightWheelTransform}) {
    right->set_local_position(right->local_position() + move);
  }
}

void WheelTricks::ramz_AqabLastick_Bala() {
  for (const Ref<Mavik_WheelCollider>& wheel : car().ExtraRearWheelsCollider) {
    const bool lifting = wheel->object().active_self();
    wheel->object().set_active(!lifting);
    if (lifting) {
      // The list holds the wheels in use. RoadNoise, for one, divides by its size, so a lifted
      // wheel must leave it.
      std::erase(car().allWheelColliders, wheel);
      wheel->wheelModel->set_local_position(wheel->wheelModel->local_position() + kUp * kAxleLift);
    } else {
      car().allWheelColliders.push_back(wheel);
    }
  }
}

void WheelTricks::ramz_Tak_Mehvar() {
  if (wheels_off_) return;
  const bool shown = !car().RearLeftWheelTransform->active_self();
  for (const auto& wheel : {car().RearLeftWheelTransform, car().RearRightWheelTransform}) wheel->set_active(shown);
  for (const auto& wheel : {car().RearLeftWheelCollider, car().RearRightWheelCollider})
    wheel->object().set_active(shown);
}

void WheelTricks::ramz_bedoneLastic() {
  if (std::exchange(wheels_off_, true)) return log_info("oked_bedonekastiked");
  car().FrontLeftWheelCollider->object().parent()->set_active(false);
  if (car().is_main_car()) log_info("car_asli_off_whell_just");
  for (const auto& wheel : {car().FrontLeftWheelTransform, car().RearLeftWheelTransform, car().FrontRightWheelTransform,
                            car().RearRightWheelTransform}) {
    if (!car().is_main_car() && wheel->active()) {
      Object& copy = clone(*wheel, wheel->pose());
      Object& tyre = copy.descendant("Tyre");
      // The rim goes under the tyre so that both fall as one body. break_loose takes the tyre out
      // of the copy, which can then be destroyed without it.
      copy.descendant("Rim").set_parent(&tyre);
      break_loose(tyre, 10);
      copy.destroy();
    }
    wheel->set_active(false);
  }
  // A sleeping body would not drop by itself now that its wheels are gone.
  car().rigid->wake();
}

}  // namespace game
