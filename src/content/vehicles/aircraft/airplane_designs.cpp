/*
 * Fills an `AirplaneDesign` for a light plane, an airliner or a jet, as `airplane_design` chooses.
 * Each builder first sets the boxes, legs and flight figures, then puts the hull and its details
 * into `body`, and the wings, tail and other pieces into `loose_parts`. `add_wings` also adds the
 * lamps to `body` and one more box to `blocks`. The boxes are written by hand to fit the shapes,
 * so moving a shape means moving its box too.
 */
#include "content/vehicles/aircraft/airplane_designs.h"

#include "content/kit/signs.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/models/car_panels.h"

namespace content {
namespace {

constexpr std::uint32_t kAirlineWhite = 0xf5f6f8, kAlloy = 0xc3c9d2, kAirForceGrey = 0x8793a1;

// Appends two entries, the right-hand part and then its mirror image in x. The part must therefore
// be modelled at its place on the +x side; one that lies on the middle line is pushed once
// instead.
void add_loose_pair(AirplaneDesign& design, const Model& right) {
  design.loose_parts.push_back(right);
  design.loose_parts.push_back(Model().add(right, Pose{}, {-1, 1, 1}));
}

/// A wing in an inner and an outer piece, with a tip of another colour. Where something hangs on the tips, the lamps
/// stand inboard of it.
void add_wings(AirplaneDesign& design, const WingPlan& wing, Tint color, Tint tip, double thickness = 0.11,
               bool tip_hung = false) {
  // Neighbouring pieces must use the same cut, or a gap opens between them. On the light plane,
  // whose wing runs from x 0 to 10.5, the cuts fall at 5.25 and 9.24.
  add_loose_pair(design, {aerofoil(wing.between(0, 0.5), thickness), paint(color)});
  add_loose_pair(design, {aerofoil(wing.between(0.5, 0.88), thickness), paint(color)});
  add_loose_pair(design, {aerofoil(wing.between(0.88, 1), thickness), paint(tip)});
  // On the tip's leading edge, ahead of a winglet, which would pass through a lamp further back.
  const double lamp = 0.1 + wing.tip.x * 0.006;
  const double inboard = tip_hung ? lamp + 0.05 : 0;
  // Turns a distance along x into a share of the span, so tip and root must differ in x. On the
  // jet the lamp's radius is 0.158 and `inboard` 0.208, which over a span of 8.1 moves it 2.6%
  // back towards the root, to x 9.39.
  const Vec3 edge = wing.tip + (wing.root - wing.tip) * (inboard / (wing.tip.x - wing.root.x));
  // The centres stand 0.85 of a radius ahead of the edge, so the lamps protrude but still touch
  // the wing. They belong to `body`, not to the loose tips.
  design.body.add(navigation_lamps(edge + kForward * (lamp * 0.85), lamp));
  // One box covers both wings out to 0.9 of their reach. On the light plane that is x from -9.45
  // to 9.45 and z from -1.5, the root's trailing edge, to 1.46.
  design.blocks.push_back({{-wing.tip.x * 0.9, wing.root.y, wing.root.z - wing.root_chord},
                           {wing.tip.x * 0.9, wing.root.y + 0.5, lerp(wing.root.z, wing.tip.z, 0.4)}});
}

/// Words on both flanks, `x` from the middle.
Model flank_lettering(std::string_view text, Vec3 place, double width, double height, Tint ink) {
  const Model words = lettering(text, width, height, ink);
  // The second copy is turned the other way rather than mirrored, so the words read properly on
  // both sides.
  return Model().add(words, place, -90).add(words, place * Vec3{-1, 1, 1}, 90);
}

// The only design here with a propeller; its point at z 5.4 lies just ahead of the hull's last
// station at 5.3.
AirplaneDesign light_plane(Color trim) {
  // The fuselage, its tail, the wing struts, the main legs and the propeller's disc.
  AirplaneDesign plane{.blocks = {{{-1.2, -1, -4}, {1.2, 1.6, 5}},
                                  {{-0.65, -0.6, -9.6}, {0.65, 1.2, -4}},
                                  {{-2.8, -0.75, 0.45}, {2.8, 0.5, 0.75}},
                                  {{-3.2, -1.45, -1.5}, {3.2, -0.9, -0.2}},
                                  {{-2.2, -2.1, 5.2}, {2.2, 0.3, 5.7}}},
                       .nose_leg = {{0, -1, 3.7}, {0, -2.1, 3.9}, 0.5},
                       .main_leg = {{0.9, -1.1, -0.6}, {2.6, -2, -0.9}, 0.6},
                       .propeller = Vec3{0, 0, 5.4},
                       .mass = 1400,
                       .acceleration = 7,
                       .flight = {.lift_off_speed = 38, .top_speed = 85},
                       .camera_distance = 30,
                       .camera_height = 9};
  const Shape hull = fuselage({{-9.8, 0.25, 0.5, 0.6},
                               {-5.5, 1.3, 1.5, 0.2},
                               {-1.8, 2.3, 2.9, 0.2},
                               {1.2, 2.4, 3, 0.2},
                               {2.9, 2.2, 2.05, -0.22},
                               {4.6, 1.8, 1.6, -0.15},
                               {5.3, 1.1, 1, -0.05}},
                              3);
  // The panes are cut from the hull's own surface and lifted by 0.03. Without the lift they would
  // coincide with the paint beneath and flicker. The windscreen is a region of the hull, the side
  // windows are outlines on its flanks.
  const Shape glazing = Region().above(0.72).ahead_of(1.45).behind(2.85).of(hull).inflated(0.03) +
                        on_flanks(hull, rounded(box_outline(-0.3, 0.45, 1.25, 1.35), 0.2, 2)) +
                        on_flanks(hull, rounded({{-2.3, 0.45}, {-0.5, 0.45}, {-0.5, 1.35}, {-1.7, 1.25}}, 0.2, 2));
  plane.body.add(hull, paint(kAirlineWhite))
      .add(glazing, dark_glass())
      .add(on_flanks(hull, {{-9, 0.45}, {-2, -0.45}, {5, -0.3}, {5, -0.1}, {-9, 0.65}}), paint(trim));

  // The root is at x 0, so the two halves meet over the cabin. Its height of 1.68 matches the
  // roof, which at the station z 1.2 reaches 0.2 + 3 / 2 = 1.7.
  add_wings(plane, {{0, 1.68, 1.6}, 3.1, {10.5, 2, 1.25}, 2.1}, kAirlineWhite, trim);
  // The strut meets the wing at x 5, just within the inner piece, which ends at 5.25.
  add_loose_pair(plane, {rod({1.1, -0.7, 0.6}, {5, 1.75, 0.6}, 0.08, 6), paint(kAirlineWhite)});
  add_loose_pair(plane, {aerofoil({{0, 0.6, -7.7}, 2.1, {3.5, 0.6, -8.3}, 1.3}, 0.08), paint(kAirlineWhite)});
  // The fin stands on the middle line, so it goes in once; `add_loose_pair` would lay a second one
  // over it.
  plane.loose_parts.emplace_back(aerofoil({{0, 0.7, -6.7}, 3, {0, 3.8, -8.9}, 1.3}, 0.08), paint(trim));
  return plane;
}

// Sets neither a propeller, nozzles nor a gun, so those members keep their defaults.
AirplaneDesign airliner(Color trim) {
  // The fuselage, its tail, the belly, the engines on their pylons and the legs down to their hubs.
  AirplaneDesign plane{.blocks = {{{-2.8, -2.6, -14}, {2.8, 3, 25}},
                                  {{-1.5, 0.5, -28}, {1.5, 3, -14}},
                                  {{-3.5, -3.5, -7.5}, {3.5, -2.6, 9.5}},
                                  {{7.8, -4.8, 0.9}, {11.2, -0.8, 8.3}},
                                  {{-11.2, -4.8, 0.9}, {-7.8, -0.8, 8.3}},
                                  {{4.7, -5.3, -2.8}, {6.3, -1.6, -1.2}},
                                  {{-6.3, -5.3, -2.8}, {-4.7, -1.6, -1.2}},
                                  {{-0.5, -5.5, 17.2}, {0.5, -2.6, 18.8}}},
                       .nose_leg = {{0, -2.6, 18}, {0, -5.5, 18}, 0.8},
                       .main_leg = {{5.5, -1.6, -2}, {5.5, -5.3, -2}, 1},
                       .mass = 2000,
                       .acceleration = 7,
                       .flight = {.lift_off_speed = 46, .top_speed = 110, .bank = 50, .climb = 16},
                       .camera_distance = 78,
                       .camera_height = 24};
  // The four equal stations from z -13 to 18.5 keep the cabin a straight tube, round because the
  // squareness is 2. The belly added below spans y -3.5 to -0.5 and z -7.5 to 9.5, which the third
  // box matches.
  const Shape hull = fuselage({{-29, 0.7, 0.9, 1.9},
                               {-22, 3.9, 3.8, 1},
                               {-13, 6, 6, 0},
                               {-7, 6, 6, 0},
                               {13, 6, 6, 0},
                               {18.5, 6, 6, 0},
                               {22.5, 4.9, 4.7, -0.35},
                               {25.3, 2.6, 2.3, -1},
                               {26.5, 0.5, 0.45, -1.2}},
                              2, 16);
  Shape windows = Region().above(0.55).below(1.55).ahead_of(22.4).of(hull).inflated(0.05);
  // Gives 22 windows a side, the last from z 16.5 to 17.15, which leaves room before the door at
  // 18. The step of 1.5 is exact in binary, so the count cannot drift through rounding.
  for (double z = -15; z < 17; z += 1.5) windows += on_flanks(hull, box_outline(z, 0.1, z + 0.65, 0.95), 0.05);
  Finish cabin_light = dark_glass();
  cabin_light.glow = rgb(0xffe0a0, 0);
  plane.body.add(hull, paint(kAirlineWhite))
      .add(windows, cabin_light)
      .add(on_flanks(hull, box_outline(-24, -1, 25, -0.35), 0.04), paint(trim))
      .add(on_flanks(hull, box_outline(18, -0.2, 19.3, 1.9), 0.05), paint(kAlloy))
      .add(ellipsoid(7, 3, 17, 10).at(0, -2, 1), paint(kAlloy))
      .add(flank_lettering("هواپیمایی ولمورا", {2.85, 1.7, 9}, 11, 1.3, trim));

  // Named because the winglet starts at `wing.tip`, with the same chord of 2.2, and so follows the
  // wing when it moves.
  const WingPlan wing{{1.5, -1.6, 6.5}, 10.5, {27, 0.8, -6}, 2.2};
  add_wings(plane, wing, kAlloy, trim);
  add_loose_pair(plane, Model(aerofoil({wing.tip, 2.2, wing.tip + Vec3{0.8, 2.6, -2}, 0.8}), paint(trim)));
  // Pylon and pod form one part on each side. The pod reaches x 7.85 to 11.15 and, with its
  // exhaust cone, z 0.95 to 8.2; the engine boxes in `blocks` are drawn closely round that and
  // must move with it.
  add_loose_pair(
      plane,
      Model(box(0.35, 1.4, 5).at(9.5, -1.5, 3.4), paint(kAlloy)).add(jet_pod(1.65, 5.6, trim), Vec3{9.5, -3.1, 5.4}));
  add_loose_pair(plane, {aerofoil({{0.5, 1.6, -22}, 5, {10, 2.4, -27.5}, 1.8}, 0.08), paint(kAlloy)});
  // The star is added to the fin before the push, so both are one loose part. The fin is about
  // 0.44 thick at that height, so a star 0.6 deep shows on both sides.
  plane.loose_parts.push_back(Model(aerofoil({{0, 2.4, -18.5}, 8, {0, 13, -26.5}, 3}, 0.08), paint(trim))
                                  .add(extrude_x(star(8, 1.9, 1.2), 0.6).at(0, 7.6, -25.2), paint(kAirlineWhite)));
  return plane;
}

/// Green, white and red rings that lie flat.
Model roundel(double radius) {
  Model rings;
  int layer = 0;
  for (const std::uint32_t color : {0x239f40, 0xffffff, 0xda0000}) {
    // Each disc is a third of the radius smaller and 0.015 higher than the last, so none shares a
    // plane with another. Dividing by 3.0 matters: as integers, 1 / 3 and 2 / 3 would be 0 and the
    // last disc would hide the rest.
    rings.add(disc(radius * (1 - layer / 3.0), 12).facing(kUp).at(0, layer * 0.015, 0), paint(color));
    ++layer;
  }
  return rings;
}

// Sets two nozzles and a gun. The gun's point at z 19 lies ahead of the nose, which ends with the
// foremost box at 15.6.
AirplaneDesign jet(Color trim) {
  // The fuselage to the nose, its tail, the tailplane, the missiles under the wings and the legs.
  AirplaneDesign plane{.blocks = {{{-1.8, -0.85, -6}, {1.8, 1.4, 15.6}},
                                  {{-1.85, -0.85, -11.9}, {1.85, 1.2, -6}},
                                  {{-5.8, -0.3, -11.9}, {5.8, 0.2, -7.2}},
                                  {{-6.05, -0.85, -3.9}, {6.05, 0.2, 0.9}},
                                  {{-10.3, -0.4, -5.9}, {10.3, 0.2, -1.3}},
                                  {{-3.4, -1.8, -1.8}, {3.4, -0.85, -0.8}},
                                  {{-0.3, -1.8, 7.6}, {0.3, -0.85, 8.4}}},
                       .nose_leg = {{0, -0.7, 8}, {0, -2.5, 8}, 0.5},
                       .main_leg = {{1.8, -0.7, -1.3}, {3.1, -2.35, -1.3}, 0.65},
                       .nozzles = {{-0.95, 0, -11.6}, {0.95, 0, -11.6}},
                       .gun = Vec3{0, -1.6, 19},
                       .mass = 1600,
                       .acceleration = 13,
                       .flight = {.lift_off_speed = 48, .top_speed = 165, .bank = 70, .climb = 30},
                       .camera_distance = 40,
                       .camera_height = 11};
  const Shape hull = fuselage({{-10.4, 3.7, 1.7},
                               {-5, 4.1, 2.1},
                               {1, 3.4, 2.4, 0.1},
                               {6, 2.2, 2.2, 0.1},
                               {10.5, 1.7, 1.6, -0.1},
                               {13.6, 0.9, 0.85, -0.35},
                               {15.6, 0.06, 0.06, -0.55}},
                              2.4);
  const Shape intake = bevel_box(1.1, 1.4, 7, 0.25).at(1.7, -0.2, 1.6);
  // Reaches from z -11.7 to -10.1, so the glowing disc at -10.7 sits inside it. The points in
  // `nozzles`, at -11.6, mark its rear end and should move with it.
  const Shape nozzle = pipe(0.9, 0.72, 1.6, 10).tapered(0.85, 0.85).along(-kForward).at(0.95, 0, -10.9);
  // Grey body and dark nose are cut from one hull at z 12.4; the number must be the same in both,
  // or a gap or an overlap appears. The black intake mouth at z 5.12 stands 0.02 ahead of the
  // intake's front face at 1.6 + 3.5 = 5.1.
  plane.body.add(Region().behind(12.4).of(hull) + intake.mirror_x(), paint(kAirForceGrey))
      .add(Region().ahead_of(12.4).of(hull), plastic(0x3b4149))
      .add(quad(0.8, 1.1).facing(kForward).at(1.72, -0.2, 5.12).mirror_x(), 0x0c0d10)
      .add(ellipsoid(1.45, 1.9, 6.4, 12).at(0, 0.95, 7.2), dark_glass(0x2c4660))
      .add(nozzle.mirror_x(), metal(0x4a4c52))
      .add(disc(0.74, 10).at(0.95, 0, -10.7).mirror_x(), lamp(0x7a2a08, 0.7));

  // The last argument says that the tips carry something: the missile at x 9.8. The lamps then end
  // at about x 9.55, inboard of it.
  add_wings(plane, {{1.5, 0.2, 3.6}, 9.6, {9.6, 0.1, -3.4}, 2}, kAirForceGrey, trim, 0.05, true);
  // The wing's upper surface peaks near y 0.29 at x 6.4, so the rings at 0.34 lie just above it.
  // They are part of `body`, not of a wing piece.
  plane.body.add(Model().add(roundel(0.95), Vec3{6.4, 0.34, -2.8}).mirror_x());
  const Shape missile = capsule(0.2, 4.6, 6).along_z() + box(0.9, 0.04, 0.6).at(0, 0, -1.9).ring(2, kForward, 90);
  add_loose_pair(plane, {missile.at(9.8, 0.1, -3.6) + missile.at(5.6, -0.4, -1.5), paint(kAirlineWhite)});
  add_loose_pair(plane, {aerofoil({{1.6, 0, -7.2}, 3.6, {5.8, -0.2, -10.6}, 1.3}, 0.05), paint(kAirForceGrey)});
  // Two fins, one on each side, so unlike the single fins of the other designs they go in as a
  // pair.
  add_loose_pair(plane, {aerofoil({{1.3, 0.7, -5}, 4.6, {2.5, 5, -8.8}, 1.6}, 0.05), paint(trim)});
  return plane;
}

}  // namespace

// Any kind without a case of its own becomes a light plane, including one added to the enum later.
AirplaneDesign airplane_design(AirplaneKind kind, Color trim) {
  switch (kind) {
    case AirplaneKind::kAirliner: return airliner(trim);
    case AirplaneKind::kJet: return jet(trim);
    default: return light_plane(trim);
  }
}

}  // namespace content
