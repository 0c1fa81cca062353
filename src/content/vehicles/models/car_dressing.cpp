/*
 * Adds to a finished body what sets one kind of car apart: stripes, light bars, loads, wings and
 * signs. `CarDesign::dress` points at one of these functions, and each appends its parts to the
 * model it is given. Paint is cut out of the hull or cabin surface in `CarShells` and lifted a
 * little; solid parts are placed from the design's measurements. The two lorries share
 * `add_chassis`, which needs a design with a load. `load_bed` stands apart: it returns a model of
 * its own.
 */
#include "content/vehicles/models/car_dressing.h"

#include "content/vehicles/models/car_panels.h"

namespace content {
namespace {

constexpr std::uint32_t kSignalRed = 0xd9201f, kSignalBlue = 0x1c5cf0;

/// Paint on both sides of a surface, within an outline (z, y).
Shape livery(const Shape& surface, const Outline& outline, double lift = 0.012) {
  // A side outline has no depth and would also catch the far side, so just the surface beyond x =
  // 0.9 is kept and then mirrored. The lift keeps the paint from flickering against the surface it
  // was cut from.
  return Region::from_side(outline).right_of(0.9).of(surface).inflated(lift).mirror_x();
}

/// A band along the whole hull that leaves the wheel arches free.
Shape stripe(const CarDesign& design, const CarShells& shells, double y, double height) {
  const HullShape& hull = design.hull;
  // The ends stay clear of the rounded corners: on a saloon the stripe runs from -2.4 to 3.0. On a
  // lorry the hull is the cab, so the load needs a band of its own.
  return without_arches(design, livery(shells.hull, box_outline(hull.rear + 0.7, y, hull.front - 1.1, y + height)));
}

// `left` is the lamp on the -x side. The feet reach 0.18 below the roof's height, so they still
// meet a roof that falls away towards its sides.
void add_light_bar(const CarDesign& design, double z, Tint left, Tint right, Model& model) {
  const Vec3 place{0, design.cabin.height + 0.1, z};
  const Shape lens = rounded_box(0.7, 0.18, 0.36, 0.07, 1);
  model.add((box(1.9, 0.05, 0.34).at(0, -0.1, 0) + box(0.08, 0.2, 0.3).at(0.85, -0.18, 0).mirror_x()).at(place),
            plastic());
  model.add(box(0.4, 0.16, 0.32).at(place), chrome());
  model.add(lens.at(-0.56, 0, 0).at(place), lamp(left, 0.8)).add(lens.at(0.56, 0, 0).at(place), lamp(right, 0.8));
}

/// The frame, tank, mudguards and rear panel under a lorry's load.
void add_chassis(const CarDesign& design, Model& model) {
  const Bounds& load = design.load;
  const double radius = design.arch_radius();
  model.add(box_between({0.45, 0.85, load.min.z + 0.1}, {0.8, 1.9, design.hull.rear + 0.3}).mirror_x(), 0x1b1c1f);
  // The axle ends at the wheels' inner faces: a wheel that rides up on its springs moves clear of it.
  model.add(
      cylinder(0.22, design.track() * 2 - design.wheel_width, 6).along_x().at(0, design.wheel_radius, design.rear_axle),
      0x1b1c1f);
  model.add(cylinder(0.45, 2, 8).along_z().at(1.5, 1.25, 1).mirror_x(), metal());
  // The outer arc runs from 0 to 180 degrees and the inner one back again, which closes a half
  // ring 0.06 thick. If both ran the same way, the outline would cross itself.
  const Outline guard = joined({arc({}, radius + 0.06, 0, 180, 5), arc({}, radius, 180, 0, 5)});
  model.add(
      extrude_x(guard, design.wheel_width + 0.1).at(design.track(), design.wheel_radius, design.rear_axle).mirror_x(),
      plastic());
  // `add_rear` in car_face.cpp lays a lorry's lamps on a flat surface of the same size and place,
  // 4 wide from y 0.8 to 1.9; change the two together.
  model.add(box_between({-2, 0.8, load.min.z}, {2, 1.9, load.min.z + 0.15}), 0x232428);
}

}  // namespace

Model load_bed(const CarDesign& design, double front) {
  // The floor clears the tops of the wheels by 0.14: on the pickup 0.64 * 2 + 0.14 = 1.42.
  const double half = design.hull.half_width - 0.26, rear = design.hull.rear + 0.3,
               floor = design.wheel_radius * 2 + 0.14;
  const Shape tub = box_between({-half, floor, rear}, {half, design.belt_at(front) + 0.03, front});
  // Dropping the faces that look up opens the box, and turning it inside out makes the walls and
  // floor visible from within.
  return Model(tub.where([](Vec3, Vec3 normal) { return normal.y < 0.5; }).inside_out(), 0x34363b)
      .add(box(0.09, 0.05, front - rear).at(0, floor, (front + rear) / 2).spread(7, {0.34, 0, 0}), 0x4a4d54);
}

void dress_hatchback(const CarDesign& design, const CarShells&, Model& model) {
  const CabinShape& cabin = design.cabin;
  model.add(
      rounded_box(2, 0.07, 0.55, 0.03, 1).bent(6).turned(4, 0, 0).at(0, cabin.height - 0.17, cabin.roof_rear - 0.12),
      plastic());
}

void dress_coupe(const CarDesign& design, const CarShells& shells, Model& model) {
  // The struts reach from the wing down to 0.445 below it, a little more than the 0.42 it stands
  // above the belt, so their feet sink into the hull.
  const Vec3 wing{0, design.belt_at(design.hull.rear) + 0.42, design.hull.rear + 0.3};
  model.add((rounded_box(2.8, 0.06, 0.5, 0.03, 1).turned(8, 0, 0) + box(0.05, 0.22, 0.56).at(1.4, 0, 0).mirror_x() +
             box(0.06, 0.45, 0.24).at(0.85, -0.22, 0.05).mirror_x())
                .at(wing),
            paint(0x17181b));
  model.add(stripe(design, shells, 0.5, 0.12), paint(0x17181b));
}

void dress_taxi(const CarDesign& design, const CarShells& shells, Model& model) {
  // The dark squares alternate between two rows, and the body's own colour shows as the light
  // ones. They run from -1.3 to 2.0. The lower row starts at y 1.24, just above the arches, whose
  // tops are at 0.55 + 0.67 = 1.22, so nothing has to be cut out for them.
  for (int i = 0; i < 22; ++i) {
    const double z = -1.3 + i * 0.15, y = 1.24 + i % 2 * 0.12;
    model.add(livery(shells.hull, box_outline(z, y, z + 0.15, y + 0.12)), paint(0x17181b));
  }
  const Shape sign = bevel_box(1, 0.32, 0.36, 0.04).tapered(0.85, 0.55).at(0, design.cabin.height + 0.15, 0.1);
  model.add(sign, night_lamp(0xffe9a0, 0xffd24a));
}

void dress_police_car(const CarDesign& design, const CarShells& shells, Model& model) {
  model.add(stripe(design, shells, 0.92, 0.4), paint(0x0d7a45));
  model.add(Region::from_above(box_outline(-0.5, design.cabin.front + 0.15, 0.5, design.hull.front - 0.4))
                .of(shells.hull)
                .inflated(0.012),
            paint(0x0d7a45));
  add_light_bar(design, 0.1, kSignalRed, kSignalBlue, model);
}

void dress_ambulance(const CarDesign& design, const CarShells& shells, Model& model) {
  model.add(stripe(design, shells, 1.5, 0.36), paint(kSignalRed))
      .add(stripe(design, shells, 1.92, 0.08), paint(0xf59a1b));
  const Vec2 emblem{-2.8, 3};
  // Three bars through one centre make a star with six arms. They are turned before they are
  // moved; the other way round they would swing about the origin.
  for (const double angle : {0, 60, 120}) {
    model.add(livery(shells.cabin, moved(rotated(rectangle(0.34, 1.25), angle), emblem)), paint(kSignalBlue));
  }
  add_light_bar(design, 1.9, kSignalRed, kSignalRed, model);
}

void dress_fire_engine(const CarDesign& design, const CarShells& shells, Model& model) {
  const Bounds& load = design.load;
  const double side = load.max.x, middle = load.center().z, top = load.max.y;
  add_chassis(design, model);
  // Spans y from 2 to the load's top: it is `top` - 2 high and centred on `top` / 2 + 1.
  model.add(bevel_box(side * 2, top - 2, load.size().z, 0.12).at(0, top / 2 + 1, middle), paint(design.color));
  const Shape shutter = box(0.05, 0.2, 2.5).repeat(7, {0, 0.24, 0}).at(side, 2.75, middle);
  model.add(shutter.spread(3, {0, 0, 2.9}).mirror_x(), metal(0xc9cdd3));
  // The band on the load is centred on 2.32 and 0.24 high, so it starts at 2.2 and carries on the
  // cab's stripe.
  model.add(box(0.04, 0.24, load.size().z - 0.3).at(side, 2.32, middle).mirror_x() + stripe(design, shells, 2.2, 0.24),
            paint(0xf6f3ea));
  const Shape ladder = box(0.1, 0.22, 10).at(0.6, 0, 0).mirror_x() + box(1.2, 0.07, 0.07).spread(14, {0, 0, 0.7});
  model.add(ladder.turned(-4, 0, 0).at(0, top + 0.6, middle + 0.9), metal(0xd9dce1));
  model.add(cylinder(0.8, 0.4, 10).at(0, top + 0.15, load.min.z + 1.4), plastic());
  // The design must list the reel first among its fittings; an empty list has no front. A radius
  // of 0.75 - 0.2 and a hose 0.2 thick each way fill the reel's box exactly, 1.5 across and 0.4
  // deep.
  const Bounds& reel = design.fittings.front();
  constexpr double kHose = 0.2;  // units thick
  model.add(torus(reel.size().x / 2 - kHose, kHose, 10, 5).along_z().at(reel.center()), cloth(0xe9dcb4));
  add_light_bar(design, 5.4, kSignalRed, kSignalBlue, model);
}

void dress_pickup(const CarDesign& design, const CarShells&, Model& model) {
  const double z = design.cabin.rear - 0.2, belt = design.waist(), top = design.cabin.height;
  const Path hoop{{-1.35, belt, z}, {-1.15, top, z}, {1.15, top, z}, {1.35, belt, z}};
  model.add(tube(rounded_path(hoop, 0.25, 2), 0.06, 5) +
                box(0.05, top - belt, 0.05).at(0, (top + belt) / 2, z).spread(4, {0.5, 0, 0}),
            paint(0x17181b));
}

void dress_lorry(const CarDesign& design, const CarShells& shells, Model& model) {
  const Bounds& load = design.load;
  const double side = load.max.x, middle = load.center().z, length = load.size().z, top = load.max.y;
  add_chassis(design, model);
  model.add(box_between({-side, 1.9, load.min.z}, {side, 3.6, load.max.z}), paint(0x1f7a6b));
  // Seven posts have six gaps. For a load 9.1 long the outer two stand 4.46 from the middle, and
  // with half their depth they end just inside the load's ends at 4.55.
  model.add(box(0.1, 1.7, 0.14).at(side, 2.75, middle).spread(7, {0, 0, length / 6 - 0.03}).mirror_x() +
                box(0.12, 0.14, length).at(side, 1.97, middle).repeat(2, {0, 1.6, 0}).mirror_x(),
            paint(0xf1e3b8));
  const Outline tarpaulin = rounded(mirrored({{side - 0.03, 3.5}, {side - 0.1, top - 0.1}, {0.7, top + 0.2}}), 0.4, 2);
  model.add(extrude(tarpaulin, length - 0.1).at(0, 0, middle), cloth(0x8d8a5c));
  // The outline is lowered by 3.5 before it is stretched, so the hoops grow from the cover's lower
  // edge. Stretched about the road, that edge would rise to 3.57.
  model.add(
      extrude(stretched(moved(tarpaulin, {0, -3.5}), {1.01, 1.02}), 0.06).at(0, 3.5, middle).spread(5, {0, 0, 1.9}),
      cloth(0x3f3b28));
  model.add(stripe(design, shells, 2.3, 0.2), paint(0xf1e3b8));
  model.add(box(3.5, 0.07, 0.6).turned(18, 0, 0).at(0, design.cabin.height - 0.36, design.cabin.roof_front + 0.25),
            plastic());
}

void dress_bus(const CarDesign& design, const CarShells& shells, Model& model) {
  const CabinShape& cabin = design.cabin;
  model.add(stripe(design, shells, 2.1, 0.3), paint(0xf6f3ea))
      .add(stripe(design, shells, 0.55, 0.5), plastic(0x2a2c31));
  model.add(rounded_box(2.6, 0.45, 3.6, 0.18, 1).at(0, cabin.height + 0.1, 0).spread(2, {0, 0, 8}), paint(0xe9eaec));
  // Seen from the end, the outline would match the back of the cabin as well; `ahead_of` keeps the
  // sign at the front. It fits in the metal above the windows, whose glass ends at 5.3 - 0.75 =
  // 4.55.
  const Region display = Region::from_end(box_outline(-1.4, cabin.height - 0.62, 1.4, cabin.height - 0.24))
                             .ahead_of(cabin.roof_front - 0.2);
  model.add(display.of(shells.cabin).inflated(0.012), night_lamp(0x1a1a1a, 0x7a4a08));
  // Two leaves on the right side alone, so there is no mirroring. They are lifted by 0.025, above
  // the stripes' 0.012, and therefore cover the stripes they cross.
  for (const double z : {-0.5, 0.72}) {
    model.add(Region::from_side(box_outline(z, 0.7, z + 1.1, 2.6)).right_of(1).of(shells.hull).inflated(0.025),
              dark_glass());
  }
}

}  // namespace content
