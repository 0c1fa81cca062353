/*
 * Builds the add-ons that make a car fly or do site work, and registers a builder for each of
 * three kits. A registered builder turns a slot number into a Fitting: fixed geometry set against
 * the car, plus named parts with origins of their own, such as fans, propellers, the bucket and
 * the forks. The jet pods and their parts come from add_jets, which serves both the jet kit and
 * one of the wing kits.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

constexpr std::uint32_t kPlantYellow = 0xf2b211;

/// About its middle, taking air in at +z.
Model jet_pod(double radius, double length, const Finish& cowling) {
  const double half = length / 2;
  // The outline turns round the lip at `half` and runs back inside to 0.78 of the radius, so the
  // intake has an inner wall. The dark disc closes it at that same depth and is slightly wider,
  // 0.8, so that no gap shows round it.
  return Model(lathe({{radius * 0.8, -half * 0.6},
                      {radius, 0},
                      {radius, half * 0.8},
                      {radius * 0.85, half},
                      {radius * 0.78, half * 0.7}},
                     10, 70)
                   .along_z(),
               cowling)
      .add(lathe({{0, -half * 0.8}, {radius * 0.55, -half}, {radius * 0.8, -half * 0.6}}, 10).along_z(),
           metal(0x4a4d54))
      .add(disc(radius * 0.8, 10).facing(kForward).at(0, 0, half * 0.7), kCoal)
      .add(disc(radius * 0.42, 8).at(0, 0, -half * 0.96), lamp(kOrange, 0.7));
}

/// Spins about z.
Model rotor(int blades, double radius, double blade_width, const Finish& finish) {
  return Model(quad(blade_width, radius).two_sided().turned(0, 25, 0).at(0, radius / 2, 0).ring(blades, kForward),
               finish)
      .add(cone(blade_width * 0.8, blade_width * 2, 6).along_z().at(0, 0, blade_width * 0.6), chrome());
}

// `right` is the middle of the right-hand pod; negating x gives the left one. A fan sits 0.38 of
// the length forward, which is 0.76 of half: ahead of the dark disc at 0.7. Its 0.76 of the radius
// clears the inner wall's 0.78.
void add_jets(Fitting& fitting, Vec3 right, double radius, double length, const Finish& cowling) {
  fitting.add(placed(jet_pod(radius, length, cowling), right).mirror_x());
  for (const auto& [side, way] : {std::pair("Left", -1), {"Right", 1}}) {
    const Vec3 middle = right * Vec3(way, 1, 1);
    fitting
        .part(fmt::format("{} fan", side), {middle + kForward * length * 0.38},
              rotor(8, radius * 0.76, radius * 0.3, metal()))
        .part(fmt::format("{} nozzle", side), {middle - kForward * length / 2, euler(0, 180, 0)});
  }
}

Fitting jet_engines(int slot) {
  // The fatter pod is mounted higher: the undersides end up 0.5 - 0.3 = 0.2 and 0.72 - 0.48 = 0.24
  // above the foot.
  const Vec3 foot = on_top(1.25, -2.3), middle = foot + (slot == 1 ? Vec3{0.2, 0.5, -0.1} : Vec3{0.45, 0.72, -0.2});
  Fitting jets(Model(beam(foot - kUp * 0.05, middle, 0.1, 0.6).mirror_x(), metal(0x70757f)));
  if (slot == 1) add_jets(jets, middle, 0.3, 1.6, chrome(0xc9d0da));
  if (slot == 2) {
    add_jets(jets, middle, 0.48, 2.1, paint(kRed));
    jets.add({extrude_x({{-0.7, 0}, {0.2, 0}, {-0.6, 0.6}, {-0.85, 0.6}}, 0.05).at(middle + kUp * 0.4).mirror_x(),
              paint(kIvory)});
  }
  return jets;
}

/// `plan` is (x, z) of the right wing.
Shape wing(const Outline& plan, double y) { return extrude_up(plan, 0.12, 0.04).at(0, y, 0).mirror_x(); }

Fitting wings(int slot) {
  const Vec3 tail = on_top(1.2, -2.6);
  const Shape fins = extrude_x({{-0.4, -0.05}, {0.6, -0.05}, {-0.35, 1.3}, {-0.75, 1.3}}, 0.07).at(tail).mirror_x();
  Fitting kit;
  // Slot 2 takes the low wing with jets and returns; any other slot goes on to the high wing with
  // propellers.
  if (slot == 2) {
    kit.add(Model(wing({{1.4, 1.9}, {5, -0.9}, {5, -1.6}, {1.4, -0.8}}, -1.08) + fins, body_paint())
                .add(extrude_x({{-1.6, 0}, {-0.9, 0}, {-1.6, 0.7}, {-1.85, 0.7}}, 0.06).at(5, -0.98, 0).mirror_x() +
                         box(3.4, 0.06, 0.5).at(0, tail.y + 1.3, tail.z - 0.55),
                     paint(kRed)));
    add_jets(kit, {2.9, -0.6, -0.1}, 0.33, 1.9, paint(kBlue));
    return kit;
  }
  const double top = anchor(Anchor::kRoof).y + 0.02;
  const Vec3 engine{2.6, top - 0.05, 0.5};
  // It starts at x = 0, so the mirrored halves meet over the roof as one wing.
  const Outline plan{{0, 0.7}, {4.9, 0.6}, {5.3, 0.1}, {4.9, -0.55}, {0, -0.7}};
  kit.add(
      Model(wing(plan, top) + fins + box(3.6, 0.06, 0.6).at(0, tail.y + 0.7, tail.z - 0.3), paint(kYellow))
          .add(capsule(0.28, 1.6, 8).along_z().at(engine).mirror_x() +
                   box(0.4, 0.14, 1.2).at(4.3, top + 0.06, 0.02).mirror_x(),
               paint(kRed))
          .add((rod(on_side(0.1, -0.9), {3.5, top, 0.1}, 0.04, 4) + rod(on_side(0.1, 0.1), {1.2, top, 0.1}, 0.04, 4))
                   .mirror_x(),
               metal()));
  for (const auto& [side, way] : {std::pair("Left", -1), {"Right", 1}}) {
    kit.part(fmt::format("{} propeller", side), {engine * Vec3(way, 1, 1) + kForward * 0.82},
             rotor(3, 0.95, 0.17, matte(kCoal)));
  }
  return kit;
}

Fitting loader_bucket() {
  // The hinge pins go into the bumper's corners, below the headlamps' glass.
  const Vec3 pivot{0, -0.5, 3.5}, heel{0, -0.75, 1.35};
  const Outline side{{0, 0}, {1.35, 0}, {0.4, 0.95}, {0.05, 1}, {-0.22, 0.5}};
  // Opens the mouth by dropping the faces whose normal leans both up and forward. The slope from
  // (1.35, 0) to (0.4, 0.95) has about 0.71 in y and in z, so it goes; the top strip has only 0.14
  // in z and stays.
  const Shape shell = extrude_x(side, 3.2).where([](Vec3, Vec3 normal) { return normal.y < 0.3 || normal.z < 0.3; });
  const Shape arm = sweep(rectangle(0.14, 0.26), {{1.56, 0, 0}, {1.56, 0.12, 0.7}, heel + Vec3{1.5, 0.5, -0.1}});
  const Model bucket =
      Model(shell.at(heel) + arm.mirror_x(), plastic(kPlantYellow))
          .add(shell.inside_out().at(heel), 0x8a6a1c)
          .add(wedge(0.16, 0.1, 0.34).turned(0, 180, 0).at(heel + Vec3{0, 0.05, 1.45}).spread(8, {0.42, 0, 0}) +
                   rod({1.56, 0.26, 0.2}, heel + Vec3{1.5, 0.95, 0.05}, 0.05, 5).mirror_x(),
               metal(0x70757f));
  // The clip leaves just the ends beyond x = 1.3. They reach 1.68, far enough to pass right
  // through the arms at 1.56.
  return Fitting(Model(cylinder(0.16, 3.36, 8).along_x().at(pivot).clipped({1.3, 0, 0}, kRight).mirror_x(), kCoal))
      .part("Bucket", {pivot}, bucket);
}

Fitting forks() {
  const Vec3 foot{0, kRoadLevel + 0.2, on_front(0, -0.6).z + 0.35};
  const Model mast =
      Model((block(0.14, 2.9, 0.2).at(0.75, 0, 0) + box(0.12, 0.14, 0.5).at(0.75, 0.4, -0.25)).mirror_x() +
                box(1.5, 0.12, 0.14).at(0, 0.3, 0).repeat(2, {0, 2.5, 0}),
            plastic(kCoal))
          .add(rod({0.6, 0, 0}, {0.6, 2.8, 0}, 0.04, 5).mirror_x(), chrome());
  // The tines hang 0.06 below the part's origin, which is 0.2 above the road, so they clear it by
  // 0.14.
  const Model carriage = Model(rim(rectangle(2, 0.9), 0.12, 0.08).at(0, 0.5, 0) +
                                   block(0.05, 0.8, 0.05).at(0, 0.1, 0).spread(5, {0.32, 0, 0}),
                               plastic(kPlantYellow))
                             .add(extrude_x({{0, 0}, {2.6, 0}, {2.2, 0.07}, {0.12, 0.1}, {0.12, 0.8}, {0, 0.8}}, 0.24)
                                      .at(0.62, -0.06, 0.04)
                                      .mirror_x(),
                                  metal(0x70757f));
  return Fitting(placed(mast, foot)).part("Forks", {foot + kForward * 0.15}, carriage);
}

Fitting work_tool(int slot) { return slot == 2 ? loader_bucket() : slot == 3 ? forks() : Fitting(); }

}  // namespace

void register_work_and_flight_kits() {
  set_slot_builder("Jet", jet_engines);
  set_slot_builder("Aircarss", wings);
  set_slot_builder("Forklift", work_tool);
}

}  // namespace content
