#include "content/vehicles/models/car_model.h"

#include <map>

#include "content/vehicles/models/car_dressing.h"
#include "content/vehicles/models/car_interior.h"
#include "content/vehicles/models/car_parts.h"
#include "engine/render/drawn_together.h"

namespace content {
namespace {

// Added to a point of the design, this gives car space; subtracted, it leads back. A hub 0.5 above
// the road lies at y = -0.9 in car space.
constexpr Vec3 kIntoCarSpace{0, -kCarOriginHeight, 0};

CarLayout make_layout(CarKind kind) {
  const CarDesign& design = car_design(kind);
  const HullShape& hull = design.hull;
  const CabinShape& cabin = design.cabin;
  // The lamps stand where the car's own model shows them. The face alone gives their places: most kinds only ever pass
  // by in traffic, and the whole model of each, some megabytes, would be made and kept for nothing.
  const CarFace face(design, CarShells(design, CarShells::Detail::kFine), CarShells::Detail::kFine);
  const CabinPlan plan(design);
  // The faces cover the right-hand lamps alone, so the centre of their bounds lies on a lamp and
  // not midway between a pair.
  const auto middle = [](const Shape& lamp) { return lamp.bounds().center() + kIntoCarSpace; };

  CarLayout layout{.wheel_radius = design.wheel_radius,
                   .wheel_width = design.wheel_width,
                   .front_wheel = Vec3{design.track(), design.wheel_radius, design.front_axle} + kIntoCarSpace,
                   .rear_wheel = Vec3{design.track(), design.wheel_radius, design.rear_axle} + kIntoCarSpace,
                   .driver_eye = plan.driver_eye + kIntoCarSpace,
                   .driver_seat = plan.driver_seat + kIntoCarSpace,
                   .headlamp = middle(face.low_beam),
                   .fog_lamp = middle(face.fog),
                   .front_indicator = middle(face.front_indicator),
                   .tail_lamp = middle(face.brake),
                   .reverse_lamp = middle(face.reverse),
                   .rear_indicator = middle(face.rear_indicator),
                   .exhaust = face.exhaust + kIntoCarSpace,
                   .hitch = Vec3{0, 0.7, design.rear_end() - 0.2} + kIntoCarSpace,
                   .roof = Vec3{0, cabin.height, (cabin.roof_rear + cabin.roof_front) / 2} + kIntoCarSpace};
  // Takes a box in design space. Each block also widens the layout's bounds, so these enclose all
  // that a collider is made from.
  const auto add_block = [&](std::string name, Bounds box) {
    box = {box.min + kIntoCarSpace, box.max + kIntoCarSpace};
    layout.bounds.add(box);
    layout.blocks.push_back({std::move(name), box.center(), box.size()});
  };
  const double cabin_half = hull.half_width * (1 - cabin.lean);
  add_block("Hull", {{-hull.half_width, hull.sill + 0.2, hull.rear}, {hull.half_width, design.waist(), hull.front}});
  // The box ends two fifths of the way from the roof's edge to the foot of the screen, as a box
  // cannot follow the slope: a roof ending at 0.5 over a foot at 1.5 gives 0.9.
  add_block("Cabin", {{-cabin_half, design.waist(), lerp(cabin.roof_rear, cabin.rear, 0.4)},
                      {cabin_half, cabin.height, lerp(cabin.roof_front, cabin.front, 0.4)}});
  if (!design.load.empty()) add_block("Load", design.load);
  for (const Bounds& fitting : design.fittings) add_block("Fitting", fitting);
  // The hull's box starts 0.2 above the sill. This point on the road, straight below the origin,
  // carries the bounds down to the ground.
  layout.bounds.add(kIntoCarSpace);
  return layout;
}

Model make_simple_car(const CarDesign& design, Color color) {
  constexpr auto kCoarse = CarShells::Detail::kCoarse;
  const CarShells shells(design, kCoarse);
  const CarFace face(design, shells, kCoarse);
  const WindowRegions windows(design, shells);
  const Shape cabin = Region().above(design.waist() + 0.06).below(design.cabin.height - 0.2).of(shells.cabin);

  Shape glazing = windows.front.of(cabin) + windows.rear.of(cabin);
  for (const Region& pane : windows.side_panes) glazing += pane.shrunk(0.03).of(cabin).mirror_x();
  // The opening must end where the bed added further down begins, so both use the same front edge,
  // 0.1 behind the cabin.
  const Shape hull = design.load_bed ? bed_opening(design, design.cabin.rear - 0.1).cut_from(shells.hull) : shells.hull;
  Model car;
  car.exposed(Exposure::kOpen).add(hull + shells.cabin, paint(color)).exposed(Exposure::kSheltered);
  // The cabin shell is not cut under its windows, so the glass has to lie slightly outside it to
  // show.
  car.add(glazing.inflated(0.015), dark_glass());
  car.add(face.headlamps).add(face.tail_lamps).add(face.grille).add(face.front_trim).add(face.rear_trim);
  car.add(quad(0.96, 0.22).at(face.rear_plate) + quad(0.96, 0.22).facing(kForward).at(face.front_plate),
          plastic(0xf4f4ee));

  const double side = design.hull.half_width;
  for (const double axle : {design.front_axle, design.rear_axle}) {
    const Vec3 hub{side, design.wheel_radius, axle};
    const Region arch = Region::from_side(moved(circle(design.arch_radius(), 10), {axle, hub.y})).right_of(0);
    // An arch here is a dark patch of the hull's own surface, lifted by 0.012, and not a hole.
    car.add(arch.of(shells.hull).inflated(0.012).mirror_x(), plastic(0x0a0b0d));
    // Puts the tyre's outer face 0.04 outside the hull's side whatever its width: at a width of
    // 0.4 the centre moves 0.16 inwards. The rim's disc, at 0.055, clears that face by 0.015.
    car.add(cylinder(design.wheel_radius, design.wheel_width, 10)
                .along_x()
                .at(hub)
                .at(0.04 - design.wheel_width / 2, 0, 0)
                .mirror_x(),
            glossy(0x232326, 0.05));
    car.add(disc(design.wheel_radius * 0.62, 8).facing(kRight).at(hub).at(0.055, 0, 0).mirror_x(), metal(0xc4c8ce));
  }
  if (design.load_bed) car.add(load_bed(design, design.cabin.rear - 0.1));
  if (design.dress) design.dress(design, shells, car);
  return car;
}

/// What shows of a car a couple of hundred units away: boxes for its hull, cabin and load, a band of windows, the
/// wheels and the lamps that shine at night.
Model make_distant_car(const CarLayout& layout, Color color) {
  // The layout is in car space, but this model stands on y = 0 like the one it replaces.
  const auto standing = [](Vec3 in_car_space) { return in_car_space - kIntoCarSpace; };
  const auto block = [](Vec3 size) { return box(size.x, size.y, size.z); };
  Model car;
  for (const CarLayout::Block& each : layout.blocks) {
    if (each.name != "Fitting") car.add(block(each.size).at(standing(each.center)), paint(color));
  }
  const auto cabin = std::ranges::find(layout.blocks, "Cabin", &CarLayout::Block::name);
  if (cabin != layout.blocks.end()) {
    // A little wider than the cabin but shorter, the dark box shows through the sides and stays
    // hidden at the ends. For a cabin 1 high it reaches from 0.425 below the centre to 0.125 above
    // it.
    car.add(block(cabin->size * Vec3{1.02, 0.55, 0.94}).at(standing(cabin->center) - kUp * cabin->size.y * 0.15),
            dark_glass());
  }
  for (const Vec3& hub : {layout.front_wheel, layout.rear_wheel}) {
    car.add(cylinder(layout.wheel_radius, layout.wheel_width, 6).along_x().at(standing(hub)).mirror_x(),
            glossy(0x232326, 0.05));
  }
  car.add(quad(0.3, 0.16).facing(kForward).at(standing(layout.headlamp) + kForward * 0.02).mirror_x(), lamp(0xfff4dc));
  car.add(quad(0.3, 0.16).facing(-kForward).at(standing(layout.tail_lamp) - kForward * 0.02).mirror_x(),
          lamp(0xff2a1c));
  return car;
}

}  // namespace

const CarLayout& car_layout(CarKind kind) {
  // References into a `std::map` stay valid as it grows, so callers may keep the layout they get.
  static std::map<CarKind, CarLayout> made;
  if (!made.contains(kind)) made.emplace(kind, make_layout(kind));
  return made.at(kind);
}

CarModel add_car_model(Object& root, CarKind kind, Color color) {
  const CarParts& shared = car_parts(kind);
  const CarLayout& layout = car_layout(kind);
  CarModel car{.body = root.add_child("Body"),
               .paint = make_material(*paint_stand_in()),
               .glass = make_material(*glass_stand_in())};
  car.paint->color = color;
  car.body.add<DrawnTogether>();

  // Maps the name of a finished object to it and to its hinge in design space. "Body" sits at the
  // origin of car space, which is 1.4 up in the design, hence the sign.
  std::map<std::string_view, std::pair<Object*, Vec3>> hinges{{"Body", {&car.body, -kIntoCarSpace}}};
  for (const CarParts::Part& part : shared.parts) {
    // `at` throws if the parent has not been built yet, so a parent must come before its children
    // in the list. Positions are subtracted without any turning, so a part with children needs a
    // hinge without rotation.
    const auto [parent, parent_hinge] = hinges.at(part.parent);
    Object& object = parent->add_child(part.name, part.hinge.position - parent_hinge);
    object.set_local_rotation(part.hinge.rotation).set_active(part.shown);
    hinges[part.name] = {&object, part.hinge.position};
    for (MeshPart& mesh : part.model.attach(object).parts) {
      if (mesh.material == paint_stand_in()) mesh.material = car.paint;
      if (mesh.material == glass_stand_in()) mesh.material = car.glass;
      if (part.name.ends_with(" glow")) mesh.material = make_material(*mesh.material);
    }
  }

  const struct {
    const char* name;
    Vec3 right_hand;
    double side;
  } wheels[] = {{"Wheel FL", layout.front_wheel, -1},
                {"Wheel FR", layout.front_wheel, 1},
                {"Wheel RL", layout.rear_wheel, -1},
                {"Wheel RR", layout.rear_wheel, 1}};
  for (const auto& [name, right_hand, side] : wheels) {
    Object& wheel = root.add_child(name, right_hand * Vec3{side, 1, 1});
    // The meshes face +x, so left-hand ones take a half turn. It is given to the tyre and rim, not
    // to the wheel object, whose own axes thus agree on both sides.
    const Vec3 outwards{0, side < 0 ? 180 : 0, 0};
    shared.tyre.attach_child(wheel, "Tyre", {}, outwards);
    shared.rim.attach_child(wheel, "Rim", {}, outwards);
    car.wheels.push_back(&wheel);
  }
  return car;
}

// The colour enters the key with two decimals, so reds of 0.501 and 0.504 both read 0.50 and name
// the same model.
const Model& simple_car_model(CarKind kind, Color color) {
  return shared_model(
      fmt::format("simple car {} {:.2f} {:.2f} {:.2f}", static_cast<int>(kind), color.r, color.g, color.b), [&] {
        constexpr double kDistantFrom = 150;  ///< units; the car is some ten pixels tall there
        return make_simple_car(car_design(kind), color)
            .coarse_beyond(kDistantFrom, make_distant_car(car_layout(kind), color));
      });
}

}  // namespace content
