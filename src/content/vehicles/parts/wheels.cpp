/*
 * Fits a car with its sprung wheels, and the own car also with brake calipers and suspension arms.
 * Wheel models come in the order front left, front right, rear left, rear right, and add_wheel
 * appends to the car's list of colliders in that same order. The own car can gain a third axle at
 * run time: a handler on its body-form slots builds the axle when the canopied form appears and
 * takes it away afterwards. Extra wheels go at the end of the lists, so removal can cut them off
 * again.
 */
#include "content/vehicles/looks/looks.h"
#include "content/vehicles/parts/parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/accessories/accessory_slots.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle/wheels/running_gear.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/rims/own_rims.h"

namespace content {
namespace {

Mavik_WheelCollider& add_wheel(CarBuild& car, Object& holder, Object& model) {
  // Spring and damper both scale with the mass, so light and heavy cars settle alike: 1000 kg
  // gives 26000 and 2200. The rigid body must have its final mass by now.
  const double mass = car.rules.rigid->mass(), travel = car.is_main() ? 0.15 : 0.2;
  const WheelSettings settings{.radius = car.layout.wheel_radius,
                               .suspension_distance = travel,
                               .spring = mass * 26,
                               .damper = mass * 2.2,
                               .force_height = car.layout.front_wheel.x * 0.3};
  // The hub sits half the travel above the drawn wheel, 0.1 for a travel of 0.2, which leaves room
  // to move both ways. The holder must share the frame that the model's position is measured in.
  Object& hub = holder.add_child(model.name() + " hub", model.local_position() + kUp * travel / 2);
  auto& wheel = hub.add<Mavik_WheelCollider>();
  wheel.wheelCollider = hub.add<Wheel>(settings);
  wheel.Create_pivot(model);
  // build_extra_axle attaches the tyre first, so without this the rim would come second there.
  model.descendant("Rim").set_sibling_index(0);
  if (!car.is_main()) hub.set_tag(kPlayerTag).add<SphereCollider>(settings.radius).set_friction(1).set_enabled(false);
  car.rules.allWheelColliders.emplace_back(wheel);
  return wheel;
}

void add_caliper(CarBuild& car, Mavik_WheelCollider& wheel) {
  const Vec3 hub = wheel.wheelModel->local_position();
  const double radius = car.layout.wheel_radius * 0.45;
  // The side is part of the key because the shape leans outwards, so left and right need a model
  // each.
  const Model& caliper = shared_model(fmt::format("caliper {}", sign(hub.x)), [&] {
    return Model(bevel_box(0.1, radius, 0.11, 0.03).at(sign(hub.x) * 0.05, 0, -radius), glossy(0xc8201e, 0.5));
  });
  caliper.attach_child(car.root, "Caliper", hub).add<Mavik_Caliper>().wheelCollider = wheel;
}

/// A wishbone from under the floor to the hub, which shows when the car stands high.
void add_suspension_arm(Object& holder, Mavik_WheelCollider& wheel) {
  constexpr double kLength = 0.8, kBelowHub = 0.2;
  const Vec3 hub = wheel.wheelModel->local_position();
  const double side = sign(hub.x);
  const Model& wishbone = shared_model(
      "wishbone", [] { return Model(rod(kForward * 0.26, kRight * kLength, 0.04, 4).mirror_z(), metal(0x4a4e56)); });
  // The arm's tip ends 0.1 short of the hub's centre line and 0.2 below it: a hub at x = 1.1 puts
  // the hinge at 0.2, and the 0.8 arm reaches 1.0.
  const Vec3 hinge = hub - Vec3{side * (kLength + 0.1), kBelowHub, 0};
  auto& arm =
      wishbone.attach_child(holder, "Suspension arm", hinge, {0, side < 0 ? 180 : 0, 0}).add<Mavik_SuspensionArm>();
  arm.wheelcollider = wheel;
  arm.suspensionType = Mavik_SuspensionArm::SuspensionType::Rotation;
  arm.axis = kForward;
  arm.offsetAngle = 0;
  // Degrees of swing for each unit of wheel travel, by the small-angle rule: a rise of 0.1 over
  // 0.8 is 0.125 radians, about 7.2 degrees.
  arm.angleFactor = degrees(1 / kLength);
}

void build_extra_axle(CarBuild& car, Object& axle) {
  const CarLayout& layout = car.layout;
  for (const double side : {-1, 1}) {
    // The offset is applied on the right-hand side before mirroring, so both wheels stand 0.16
    // further out and 1.2 ahead of the rear pair.
    Object& wheel = axle.add_child("Extra wheel", (layout.rear_wheel + Vec3{0.16, 0, 1.2}) * Vec3{side, 1, 1});
    const Vec3 outwards{0, side < 0 ? 180 : 0, 0};
    tyre_model(layout.wheel_radius, layout.wheel_width).attach_child(wheel, "Tyre", {}, outwards);
    rim_model(layout.wheel_radius, layout.wheel_width).attach_child(wheel, "Rim", {}, outwards);
    car.rules.ExtraRearWheelsTransform.emplace_back(wheel);
    car.rules.ExtraRearWheelsCollider.emplace_back(add_wheel(car, axle, wheel));
    add_rims_to(car, wheel);
  }
  // Waits until both new wheels have registered their rims, so that the saved choice reaches them
  // too.
  car.root.require<Car_rim_replacement>().Load_Save_Last();
}

}  // namespace

void add_extra_axle(CarBuild& car) {
  constexpr int kCanopy = 4;
  AccessorySlots& forms = *slots_on(car.root, "Sandrof");
  // The handler keeps its own copy of the build, since it runs long after this call has returned.
  // The slots are held by reference and must outlive the connection.
  forms.switched.connect([car, &forms]() mutable {
    Car& rules = car.rules;
    // Leaves when the axle's presence already matches the form, so repeated switches neither stack
    // axles nor remove one twice.
    if (forms.is_shown(kCanopy) == !rules.ExtraRearWheelsCollider.empty()) return;
    if (forms.is_shown(kCanopy))
      return build([&] { build_extra_axle(car, car.part("Wheel Colliders").add_child("Extra axle")); });
    // Renamed first, so that a later lookup cannot find the axle that is on its way out.
    car.part("Extra axle").set_name("Old axle").destroy();
    // The exchange empties the car's list and hands the old wheels to the loop, which strikes each
    // from the common list.
    for (const auto& wheel : std::exchange(rules.ExtraRearWheelsCollider, {}))
      std::erase(rules.allWheelColliders, wheel);
    rules.ExtraRearWheelsTransform.clear();
    // Drops the extra rims from the end, from six entries back to four.
    car.root.require<Car_rim_replacement>().wheels.resize(car.model.wheels.size());
  });
}

void CreateWheelColliders(CarBuild& car) {
  Car& rules = car.rules;
  Object& holder = car.root.add_child("Wheel Colliders");
  const std::vector<Object*>& models = car.model.wheels;
  rules.FrontLeftWheelCollider = add_wheel(car, holder, *(rules.FrontLeftWheelTransform = models[0]));
  rules.FrontRightWheelCollider = add_wheel(car, holder, *(rules.FrontRightWheelTransform = models[1]));
  rules.RearLeftWheelCollider = add_wheel(car, holder, *(rules.RearLeftWheelTransform = models[2]));
  rules.RearRightWheelCollider = add_wheel(car, holder, *(rules.RearRightWheelTransform = models[3]));
  if (!car.is_main()) return;
  for (const auto& wheel : rules.allWheelColliders) {
    add_caliper(car, *wheel);
    add_suspension_arm(holder, *wheel);
  }
}

}  // namespace content
