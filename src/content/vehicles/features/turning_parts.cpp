#include "content/vehicles/features/features.h"
#include "content/vehicles/models/saloon.h"
#include "game/vehicle_features/rotating/rotators.h"

namespace content {
namespace {

/// The first request turns it by `angle`.
void turn_by(ToggleRotator& rotator, Vec3 axis, double angle) {
  rotator.axis = axis;
  rotator.rotateDegrees = -angle;
}

/// A step that lies folded under the sill, out of sight.
void add_door_bar(CarBuild& car, double side) {
  const Model& bar = shared_model(fmt::format("door bar {}", side), [&] {
    const double reach = -0.48 * side;
    return Model(capsule(0.065, 2.7, 8).along_z().at(reach, 0, 0), chrome())
        .add(box(0.48, 0.04, 0.09).at(reach / 2, 0, 0).spread(3, {0, 0, 1}), plastic());
  });
  // Low enough that the folded bar lies wholly below the floor, clear of the sill's skin.
  const Vec3 hinge = (anchor(Anchor::kSill) + Vec3{-0.14, -0.17, 0}) * Vec3{side, 1, 1};
  turn_by(bar.attach_child(car.model.body, "Door bar", hinge).add<doorbar_Rotate>(), kForward, 180 * side);
}

/// Two loading ramps stand at the pickup's tail, and come down to the road.
void add_ramps(CarBuild& car) {
  const Model& ramps = shared_model("pickup ramps", [] {
    const Shape ladder = box(0.05, 1.45, 0.07).at(0.17, 0.72, 0).mirror_x() +
                         box(0.34, 0.05, 0.04).at(0, 0.2, 0).repeat(6, {0, 0.24, 0});
    return Model(ladder.at(0.82, 0, 0).mirror_x() + cylinder(0.04, 2.1, 6).along_x(), metal(0xb9bec6));
  });
  Object& pickup = car.part("Pickup body");
  const Vec3 hinge = pickup.to_local(car.root.to_world(anchor(Anchor::kRearBumper) - kForward * 0.08));
  turn_by(ramps.attach_child(pickup, "Ramps", hinge).add<Rotate_Click_Id>(), kRight, -122);
}

}  // namespace

void add_turning_parts(CarBuild& car) {
  for (const double side : {-1, 1}) {
    turn_by(car.part(side < 0 ? "Left mirror" : "Right mirror").add<Mirror_Rotate>(), kUp, 72 * side);
    add_door_bar(car, side);
  }
  add_ramps(car);
  on_accessory_part(car, "Spoiler_Car", "Wing",
                    [](Object& wing) { wing.add<Rotate_Darges_spoiler>().rotateDegrees = 50; });
}

void add_flipping_plates(CarBuild& car) {
  for (const char* name : {"Front plate", "Rear plate"}) {
    auto& plate = car.part(name).add<Rotate_things_inCity_Id>(kPlatesId);
    plate.rotateTime = 1;
    turn_by(plate, kRight, 90);
  }
}

}  // namespace content
