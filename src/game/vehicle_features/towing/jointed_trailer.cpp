/*
 * Couples a trailer to a car by its joint, and rolls, brakes and steadies it. A touch between two
 * attach points leads to AttachTrailer, which enables the joint and tells the car's TowHitch;
 * carController then marks the trailer as coupled until DetachTrailer clears it. The physics steps
 * read that field to choose between rolling and braking.
 */
#include "game/vehicle_features/towing/jointed_trailer.h"

#include "engine/physics/joint.h"
#include "engine/physics/wheel.h"
#include "game/foundation/tools.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/towing/tow_hitch.h"

namespace game {

void Mavik_TruckTrailer::AttachTrailer(Car& vehicle) {
  // A coupled trailer keeps its car, and a car that already tows by a hinge takes no second load.
  if (carController || vehicle.Is_Lock_Yadakkesh) return;
  carController = vehicle;
  auto& hitch = vehicle.object().require<TowHitch>();
  joint->set_connected_body(vehicle.rigid.get()).set_connected_anchor(hitch.anchor).set_enabled(true);
  stand->set_active(false);
  hitch.attachedTrailer = this;
  hitch.show_to_driver();
  if (driven_car() == &vehicle) Tools_projects::_Get_MavikCamera()->AutoFocus(object(), vehicle.object());
}

void Mavik_TruckTrailer::DetachTrailer() {
  // Must come before carController is cleared, as that tells whose camera to stop.
  if (carController && driven_car() == carController.get()) Tools_projects::_Get_MavikCamera()->stop_routines();
  carController = nullptr;
  joint->set_enabled(false);
  stand->set_active(true);
}

void Mavik_TruckTrailer::on_step() {
  constexpr double kParkingBrake = 600, kLongestCoupling = 20;  // N·m; units
  if (carController && distance(carController->object().position(), object().position()) > kLongestCoupling) {
    // The hitch calls DetachTrailer in turn, so carController may be null from here on, and the
    // wheels are then braked in this same step.
    carController->object().require<TowHitch>().Click1_btn_Cut_yadakkesh();
  }
  for (const TrailerWheel& wheel : trailerWheels) {
    wheel.wheelCollider->set_motor_torque(carController ? carController->_gasInput() : 0);
    wheel.wheelCollider->set_brake_torque(carController ? 0 : kParkingBrake);
  }
  if (carController) AntiRollBars();
}

void Mavik_TruckTrailer::AntiRollBars() {
  const Wheel &left = *trailerWheels[0].wheelCollider, &right = *trailerWheels[1].wheelCollider;
  // With the right wheel compressed 0.1 further and a stiffness of 5000, the force is 1000: the
  // left side is pressed down and the right lifted.
  const double force = 2 * (right.compression() - left.compression()) * carController->antiRollRearHorizontal;
  auto& rigid = object().require<Rigidbody>();
  if (left.grounded()) rigid.add_force_at(object().up() * -force, left.object().position());
  if (right.grounded()) rigid.add_force_at(object().up() * force, right.object().position());
}

void Mavik_TruckTrailer::on_frame() {
  if (object().require<Rigidbody>().sleeping()) return;
  for (const TrailerWheel& wheel : trailerWheels) wheel.wheelModel->set_pose(wheel.wheelCollider->world_pose());
}

void Mavik_TrailerAttachPoint::on_trigger_enter(Collider& other) {
  // Of the two triggers that meet, just the one on the trailer finds a car on the other side and a
  // trailer on its own.
  Car* car = other.object().get<Mavik_TrailerAttachPoint>() ? other.object().get_in_parents<Car>() : nullptr;
  auto* trailer = object().get_in_parents<Mavik_TruckTrailer>();
  if (car && trailer) trailer->AttachTrailer(*car);
}

}  // namespace game
