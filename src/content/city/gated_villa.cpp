/*
 * Builds the villa on its lot: garden wall, gate, house, door and awnings. What stays still goes
 * through a Scenery, once for solids and once for looks, while each part that moves is an object
 * of its own with a rotator that waits for its id. Positions are in the lot's own space, with the
 * gate at the -z edge, the front of the house at kFacade and the rest of the house behind it.
 */
#include "content/city/gated_villa.h"

#include "content/kit/signs.h"
#include "content/world/build/scenery.h"
#include "content/world/plan/places.h"
#include "engine/physics/collider.h"
#include "game/vehicle_features/rotating/rotators.h"

namespace content {
namespace {

constexpr std::uint32_t kBrick = 0xc9a06c, kPlaster = 0xf1e8d6, kTurquoise = 0x2a9d9a, kIron = 0x23303a;
constexpr double kGateLeaf = 7, kWallHeight = 5, kDoorWidth = 3.4, kDoorHeight = 5.6;
constexpr double kFacade = 8, kHouseWidth = 44, kHouseDepth = 22, kHouseHeight = 9;  ///< the first is a z
constexpr double kWindows[] = {-16, -8, 8, 16};                                      ///< x
constexpr double kSight = 500;

/// A part that turns by `angle` at the first request for its id.
Object& add_turning(Object& villa, std::string_view id, const Model& model, Vec3 hinge, Vec3 axis, double angle) {
  Object& part = model.attach_child(villa, id, hinge);
  part.require<MeshRenderer>().max_distance = kSight;
  auto& rotator = part.add<Rotate_things_inCity_Id>(id);
  rotator.axis = axis;
  // The rotator gets the opposite sign of the angle passed in, so callers choose the sign with
  // that in mind.
  rotator.rotateDegrees = -angle;
  return part;
}

// The box is fitted to the mesh, so the model must be attached first. It sits on the part itself
// and turns along with it.
void make_solid(Object& part) {
  const Bounds box = part.require<MeshRenderer>().mesh_bounds();
  part.add<BoxCollider>(box.size(), box.center());
}

void add_garden_wall(Scenery& villa, Vec2 half) {
  // Corners may come in either order: for the right side x runs from half.x down to half.x - 1.
  const auto wall = [&](Vec2 from, Vec2 to) {
    villa.block(box_between({from.x, 0, from.y}, {to.x, kWallHeight, to.y}), kBrick);
    villa.add(box_between({from.x, kWallHeight, from.y}, {to.x, kWallHeight + 0.3, to.y}), kTurquoise);
  };
  wall({-half.x, half.y - 1}, half);
  for (const double side : {-1, 1}) {
    wall({side * half.x, -half.y}, {side * (half.x - 1), half.y});
    // The front wall stops 9 from the middle. The post there covers 7.1 to 9.1, so it hides the
    // wall's end and leaves 0.1 clear beside the 7 of the gate's leaf.
    wall({side * half.x, -half.y}, {side * (kGateLeaf + 2), 1 - half.y});
    const Vec3 post{side * (kGateLeaf + 1.1), 0, 0.5 - half.y};
    villa.block(box(2, 6.6, 2).standing().at(post), kPlaster);
    villa.add(sphere(0.7, 8).at(post + kUp * 7.2), night_lamp(0xffffff));
  }
  villa.add(
      sign_board("رمز دروازه: 212857064\nرمز در خانه: 276401935\nرمز سایه‌بان: 234598170",
                 9, 3.6, {.icon = "dialpad", .pixels = 128}),
      {kGateLeaf + 8, 2.7, -half.y - 0.06}, 0, Sight::kNear);
}

void add_house(Scenery& villa) {
  const double half = kHouseWidth / 2, back = kFacade + kHouseDepth;
  for (const double side : {-1, 1}) {
    // The two halves of the front leave the doorway open between them, 3.4 wide; the block added
    // after the back wall closes it from 5.6 up to the roof.
    villa.block(box_between({side * kDoorWidth / 2, 0, kFacade}, {side * half, kHouseHeight, kFacade + 0.6}), kPlaster);
    villa.block(box_between({side * half, 0, kFacade + 0.6}, {side * (half - 0.6), kHouseHeight, back}), kPlaster);
  }
  villa.block(box_between({-half, 0, back}, {half, kHouseHeight, back + 0.6}), kPlaster);
  villa.block(box_between({-kDoorWidth / 2, kDoorHeight, kFacade}, {kDoorWidth / 2, kHouseHeight, kFacade + 0.6}),
              kPlaster);
  // The roof reaches 1 past the outer faces; at the back that is 1.6, because the wall there is
  // 0.6 thick beyond back.
  villa.block(box_between({-half - 1, kHouseHeight, kFacade - 1}, {half + 1, kHouseHeight + 0.8, back + 1.6}), kBrick);
  villa.add(sheet(pointed_arch(kDoorWidth + 1, 2.4)).at(0, kDoorHeight + 0.2, kFacade - 0.05), kTurquoise);
  villa.add(plane(kHouseWidth - 2, kHouseDepth - 2).at(0, 0, kFacade + kHouseDepth / 2), marking(0x8c2230));
  for (const double x : kWindows) {
    villa.add(sheet(pointed_arch(4.4, 4.8)).at(x, 1.8, kFacade - 0.04), kTurquoise);
    // The pane is smaller than its frame and 0.04 further out, so the frame shows round it and the
    // two never share a plane.
    villa.add(sheet(pointed_arch(3.6, 4.1)).at(x, 2.1, kFacade - 0.08), night_lamp(0x24384a));
  }
}

/// Reaching from its hinge towards +x.
Model gate_leaf() {
  const Shape bar = cylinder(0.07, 4.6, 4).standing() + cone(0.16, 0.5, 4).at(0, 4.8, 0);
  // The eleven bars stand from 0.3 to 6.7, just within the leaf's 7.
  return Model(bar.at(0.3, 0.3, 0).repeat(11, {0.64, 0, 0}) + box(kGateLeaf, 1.5, 0.2).at(kGateLeaf / 2, 1, 0) +
                   box(kGateLeaf, 0.18, 0.2).at(kGateLeaf / 2, 4.2, 0),
               kIron)
      .add(extrude(star(8, 0.9, 0.6), 0.26).at(kGateLeaf / 2, 3, 0), gold());
}

/// It hangs over its window until it is raised.
Model awning() {
  // The cloth hangs from its origin down to -4, so the hinge is its top edge. Four red and four
  // white stripes, each set shifted 0.325 to its own side, interlock without a gap into a width of
  // 5.2.
  const Shape stripe = box(0.65, 4, 0.06).at(0, -2, 0);
  return Model(stripe.spread(4, {1.3, 0, 0}).at(-0.325, 0, 0), cloth(0xc8352c))
      .add(stripe.spread(4, {1.3, 0, 0}).at(0.325, 0, 0), cloth(0xf6f1e4));
}

}  // namespace

void add_gated_villa() {
  const Place& lot = place("gated villa");
  Object& villa = create_object("Gated villa", lot.pose());
  // Both passes make the same calls, so what is solid and what is seen cannot come apart. finish()
  // closes each pass after its last piece.
  for (const auto aspect : {WorldStreamer::Aspect::kSolids, WorldStreamer::Aspect::kLooks}) {
    Scenery scenery(villa.add_child("Walls"), aspect);
    add_garden_wall(scenery, lot.size / 2);
    add_house(scenery);
    scenery.add(ribbon({{0, 0, -lot.size.y / 2}, {0, 0, kFacade}}, kGateLeaf * 2), marking(0xcfc6b4));
    scenery.finish();
  }
  for (const double side : {-1, 1}) {
    // The leaf is drawn towards +x from its hinge. The right one has its hinge at 7 and is
    // mirrored to reach back towards the middle, where the two meet.
    const Model leaf = Model().add(gate_leaf(), Pose{}, {-side, 1, 1});
    // The angle changes sign with the side, so the mirrored leaves swing the same way, both in or
    // both out.
    make_solid(add_turning(villa, "rotate_Door", leaf, {side * kGateLeaf, 0, 0.5 - lot.size.y / 2}, kUp, 95 * side));
  }
  const Model door = Model(box(kDoorWidth, kDoorHeight, 0.25).standing().at(kDoorWidth / 2, 0, 0), wood(0x6d3f1f))
                         .add(torus(0.25, 0.05, 8, 4).along_z().at(kDoorWidth - 0.6, 2.6, -0.18), gold());
  make_solid(add_turning(villa, "rotate_Door_Home", door, {-kDoorWidth / 2, 0, kFacade + 0.3}, kUp, -100));
  // All four share one id and are raised together. They get no collider, unlike the gate and the
  // door.
  for (const double x : kWindows) add_turning(villa, "rotate_sayeh_Home", awning(), {x, 7, kFacade - 0.2}, kRight, 68);
}

}  // namespace content
