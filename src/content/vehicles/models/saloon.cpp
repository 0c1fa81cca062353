/*
 * Tells accessories where the saloon's surfaces lie and gives them objects to hang on. Points,
 * skins and windows come from the shared meshes of car_parts in the design's space and are lowered
 * by kCarOriginHeight into car space before they are handed out. Anchors, skins and windows are
 * worked out on first use and kept, while the dashboard is made anew on each call. Nothing here
 * depends on which body form a car shows.
 */
#include "content/vehicles/models/saloon.h"

#include <array>
#include <map>

#include "content/vehicles/models/car_interior.h"
#include "content/vehicles/models/car_parts.h"

namespace content {
namespace {

// Indexed by CarPart, so the order must match that enum. The names must also match those in the
// car's object tree and in CarParts::parts, since mount_on searches both.
constexpr std::array kPartNames{"Body", "Hood", "Trunk", "Front Left", "Front Right", "Back Left", "Back Right"};

const CarParts& saloon() { return car_parts(CarKind::kSaloon); }

Shape in_car_space(const Shape& shape) { return shape.at(0, -kCarOriginHeight, 0); }

/// In the design's space.
Vec3 find_anchor(Anchor place) {
  const CarParts& car = saloon();
  const CarDesign& design = car.design;
  const CabinShape& cabin = design.cabin;
  const CabinPlan plan(design);
  // The window height is midway between waist and roof, lowered a little: a waist of 1.6 and a
  // cabin height of 2.4 give 1.92.
  const double waist = design.waist(), window_height = (waist + cabin.height) / 2 - 0.08;
  const double roof_middle = (cabin.roof_front + cabin.roof_rear) / 2,
               arch_top = design.wheel_radius + design.arch_radius();

  // The hull keeps its wheel arches filled here, so a ray aimed at the very top of an arch still
  // meets a surface.
  const Shape skin = car.shells.hull + car.shells.cabin;
  // Each ray starts far outside the car and stops at the first surface, which gives the outer
  // skin. It has to hit something, because value() has no position to give for a miss.
  const auto seen = [&](Vec3 from, Vec3 way) { return first_hit(skin, from, way).value().position; };
  const auto top = [&](double x, double z) { return seen({x, 100, z}, -kUp); };
  const auto side = [&](double y, double z) { return seen({100, y, z}, -kRight); };
  const auto front = [&](double y) { return seen({0, y, 100}, -kForward); };
  const auto rear = [&](double y) { return seen({0, y, -100}, kForward); };
  const auto middle = [](const Shape& shape) { return shape.bounds().center(); };

  switch (place) {
    case Anchor::kRoof: return top(0, roof_middle);
    case Anchor::kRoofFront: return top(0, cabin.roof_front - 0.05);
    case Anchor::kRoofRear: return top(0, cabin.roof_rear + 0.05);
    case Anchor::kRoofSide: return top(0.92, roof_middle);
    case Anchor::kHood: return top(0, (cabin.front + design.hull.front) / 2 - 0.1);
    case Anchor::kHoodFront: return top(0, design.hull.front - 0.4);
    case Anchor::kCowl: return top(0, cabin.front - 0.1);
    case Anchor::kWindscreen: return front(window_height);
    case Anchor::kRearWindow: return rear(window_height + 0.08);
    case Anchor::kGrille: return front(middle(car.face.low_beam).y);
    // Lamps use the centre of their mesh's bounds, which need not lie exactly on the skin.
    case Anchor::kHeadlamp: return middle(car.face.low_beam);
    case Anchor::kFogLamp: return middle(car.face.fog);
    case Anchor::kFrontBumper: return front(front_bumper_top(design) - 0.2);
    case Anchor::kRearBumper: return rear(rear_bumper_top(design) - 0.15);
    case Anchor::kTailLamp: return middle(car.face.brake);
    case Anchor::kTailPanel: return rear(middle(car.face.brake).y);
    case Anchor::kTrunk: return top(0, (cabin.rear + design.hull.rear) / 2 + 0.1);
    case Anchor::kTrunkEdge: return top(0, design.hull.rear + 0.35);
    case Anchor::kFrontPillar: return side(window_height, (cabin.front + cabin.roof_front) / 2 - 0.4);
    case Anchor::kMiddlePillar: return side(window_height, cabin.pillars[0]);
    case Anchor::kRearPillar: return side(window_height, (cabin.rear + cabin.roof_rear) / 2 + 0.42);
    case Anchor::kFrontDoor: return side(waist - 0.55, middle(car.panels.front_door).z);
    case Anchor::kBackDoor: return side(waist - 0.55, middle(car.panels.back_door).z + 0.15);
    case Anchor::kFrontWindow: return side(window_height, middle(car.panels.side_windows[0]).z - 0.2);
    case Anchor::kBackWindow: return side(window_height, middle(car.panels.side_windows[1]).z + 0.2);
    case Anchor::kMirror: return mirror_foot(car);
    case Anchor::kFrontWing: return top(1.24, design.front_axle + 0.3);
    case Anchor::kFrontArch: return side(arch_top, design.front_axle);
    case Anchor::kRearArch: return side(arch_top, design.rear_axle);
    case Anchor::kSill: return side(design.hull.sill + 0.05, (design.front_axle + design.rear_axle) / 2);
    // The layout's hitch is in car space. Adding the origin height brings it into the design's
    // space, because anchor() takes that height off again for every place.
    case Anchor::kHitch: return car_layout(CarKind::kSaloon).hitch + kUp * kCarOriginHeight;
    case Anchor::kExhaust: return car.face.exhaust;
    case Anchor::kDashboard: return plan.dashboard - kForward * 0.15;
    case Anchor::kCentreScreen: return plan.dashboard + Vec3{0, -0.17, -0.412};
    case Anchor::kSteeringWheel: return plan.steering_wheel;
    case Anchor::kInsideMirror: return plan.inside_mirror;
    // The ray finds the roof's outside, so the result is moved 0.05 down into the car.
    case Anchor::kCeiling: return top(0, roof_middle) - kUp * 0.05;
    case Anchor::kParcelShelf: return {0, waist - 0.02, cabin.rear + 0.42};
    case Anchor::kTrunkFloor: return {0, design.hull.sill + 0.45, (cabin.rear + design.hull.rear) / 2 + 0.15};
  }
  // Every anchor has a case above, so only a value outside the enum gets here.
  return {};
}

}  // namespace

Vec3 anchor(Anchor place) {
  static std::map<Anchor, Vec3> found;
  // A search joins hull and cabin again before it casts its ray, so each place is searched once
  // and read from the map afterwards.
  if (!found.contains(place)) found[place] = find_anchor(place) - kUp * kCarOriginHeight;
  return found[place];
}

Object& mount_on(Object& car, CarPart part) {
  Object& body = car.descendant("Body");
  if (part == CarPart::kBody) return body;
  Object& carrier = body.descendant(kPartNames[static_cast<int>(part)]);
  // A later call for the same part finds the mount that the first one made, so everything fitted
  // to that part shares it.
  if (Object* mount = carrier.find_child("Mount")) return *mount;
  // The carrier's name must occur in the parts list, as the entry found is read directly.
  const auto hinge = std::ranges::find(saloon().parts, carrier.name(), &CarParts::Part::name)->hinge;
  // The carrier's origin is its hinge, and the mount cancels that offset. With a hinge at height
  // 1.5 and an origin height of 0.5, the hinge is at 1.0 in car space, so the mount goes 1.0 below
  // it.
  return carrier.add_child("Mount", kUp * kCarOriginHeight - hinge.position);
}

const Shape& saloon_skin() {
  // Unlike the skin used for the anchors, this one has its arches cut out, so a sticker cut from
  // it does not span a wheel opening.
  static const Shape skin = in_car_space(without_arches(saloon().design, saloon().shells.hull) + saloon().shells.cabin);
  return skin;
}

const Shape& saloon_skin(CarPart part) {
  const CarPanels& panels = saloon().panels;
  // In the order of CarPart. The door panels are right-hand ones, so the left doors are their
  // mirror images. The first call builds the skins of all parts, whichever is asked for.
  static const std::array skins{in_car_space(panels.wings + panels.roof + panels.front_bumper + panels.rear_bumper),
                                in_car_space(panels.hood),
                                in_car_space(panels.trunk),
                                in_car_space(panels.front_door.flipped_x()),
                                in_car_space(panels.front_door),
                                in_car_space(panels.back_door.flipped_x()),
                                in_car_space(panels.back_door)};
  return skins[static_cast<int>(part)];
}

const Shape& saloon_window(CarWindow window) {
  const CarPanels& panels = saloon().panels;
  // In the order of CarWindow, which must not change without this list.
  static const std::array windows{in_car_space(panels.windscreen), in_car_space(panels.rear_window),
                                  in_car_space(panels.side_windows[0]), in_car_space(panels.side_windows[1])};
  return windows[static_cast<int>(window)];
}

Shape saloon_dashboard() { return in_car_space(dashboard_top(saloon().design)); }

}  // namespace content
