/*
 * Builds what goes on the nose of the car and hands four slot builders over to set_slot_builder;
 * slots count from 1. Whole bumpers pass through instead_of_the_bumper, which takes the stock part
 * away, while trims, lips and the hook are added to a bumper that stays. Shapes mostly get their
 * line from round_the_nose or on_front, or are drawn flat and wrapped onto bumper_skin, so they
 * follow the saloon's nose. What appears on both sides is mostly drawn for the right half and
 * mirrored in x.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"
#include "content/vehicles/models/car_parts.h"

namespace content {
namespace {

constexpr double kFoot = -1.02, kMiddle = -0.8;  ///< y of the bumper's lower edge, and of its face's middle
// Six intakes times five chins. sport_bumper goes through each pair exactly once over these 30, so
// adding a design to either switch means changing this number and the divisors there.
constexpr int kSportBumpers = 30;
constexpr double kPlateHalfWidth = 0.55;  ///< and a little room, in units

// The panel is lifted by kRoadLevel to bring it to the heights used here, such as kFoot and
// kMiddle; art wrapped onto an unshifted panel would miss it.
Shape bumper_skin() { return car_parts(CarKind::kSaloon).panels.front_bumper.at(0, kRoadLevel, 0); }

// The name must be that of the car's own part, or the stock bumper would stay and show through the
// new one.
Fitting instead_of_the_bumper(const Model& model) {
  return Fitting(model, Mount::kFrontBumper).replacing("Front bumper");
}

/// A level blade under the bumper that juts out by `reach`.
Shape splitter(double y, double reach) {
  // The blade is 0.2 wider than its reach, and its centre line is set so that the extra lies
  // inside the nose: for a reach of 0.36 it is 0.56 wide about 0.08, from -0.2 to 0.36.
  return sweep(rectangle(reach + 0.2, 0.035), round_the_nose(y, 1.4, reach / 2 - 0.1));
}

/// A band round the nose.
Shape band(double y, double height, double out = 0, double depth = 0.12, double half_width = 1.42) {
  // `out` is where the outer face lies, so the centre line sits half a depth further in. With out
  // 0.07 and depth 0.12 the band runs from -0.05 to 0.07 and leaves no gap at the bumper.
  return sweep(rounded_rect(depth, height, std::min(depth, height) * 0.35, 1),
               round_the_nose(y, half_width, out - depth / 2));
}

/// The right half of the openings in a sports bumper.
Model intakes(int design, Color accent) {
  // Drawn flat, with x = 0 at the middle of the car and y = 0 at kMiddle. Openings that begin at x
  // = 0 join their mirror image into one wide mouth; the others stay separate left and right.
  switch (design) {
    case 0:
      return Model(patch({{0, -0.2}, {1.25, -0.2}, {1.05, 0.17}, {0, 0.17}}), kCoal)
          .add(stroke({0, -0.1}, {1.18, -0.1}, 0.03, 1), paint(accent));
    case 1:
      return Model(patch({{0, -0.19}, {0.55, -0.19}, {0.66, 0.15}, {0, 0.15}}) +
                       patch({{0.72, -0.17}, {1.36, -0.17}, {1.36, 0.2}}),
                   kCoal);
    case 2:
      return Model(
          stroke({0.6, 0}, {1.35, 0.04}, 0.055).spread(4, {0, 0.1, 0}) + patch(rectangle(0.55, 0.1), 0.27, -0.14),
          kCoal);
    case 3:
      return Model(patch(circle(0.15, 8), 0.78) + patch(circle(0.15, 8), 1.16), paint(accent))
          .add(patch(circle(0.11, 8), 0.78, 0, 1) + patch(circle(0.11, 8), 1.16, 0, 1), kCoal);
    case 4:
      // The mouth spans x from 0 to 1.32. Six teeth of 0.18, set 0.21 apart, take 5 * 0.21 + 0.18
      // = 1.23 of it, so none crosses the middle or the outer end.
      return Model(patch(rectangle(1.32, 0.36), 0.66), kCoal)
          .add(patch({{-0.09, 0.18}, {0, -0.1}, {0.09, 0.18}}, 0.66, 0, 1).spread(6, {0.21, 0, 0}), paint(kIvory));
    default:
      return Model(patch({{0, -0.2}, {0.95, -0.2}, {0.55, 0.2}, {0, 0.2}}) +
                       stroke({1.05, -0.17}, {0.9, 0.18}, 0.07).repeat(3, {0.14, 0, 0}),
                   kCoal)
          .add(stroke({0.97, -0.2}, {0.57, 0.2}, 0.05, 1), paint(accent));
  }
}

Model chin(int design, Color accent) {
  switch (design) {
    // Low down the nose is narrower: it ends before the wheel arches.
    case 0: return {band(kFoot, 0.07, 0.07, 0.12, 1.3), paint(accent)};
    // This skirt is 0.24 high about -1.12, so its top at -1.0 overlaps the bumper's foot at -1.02
    // and the joint stays closed.
    case 1: return {band(kFoot - 0.1, 0.24, 0.04), body_paint()};
    case 2:
      return Model(splitter(kFoot - 0.04, 0.36), plastic())
          .add(rod(on_front(0.62, -0.6), on_front(0.62, kFoot) + kForward * 0.3, 0.015, 3).mirror_x(), chrome());
    case 3:
      // The fin runs from the front round to the side and rises on the way. It is repeated before
      // it is mirrored, so both sides get the pair.
      return {sweep(rectangle(0.2, 0.025), {on_front(0.95, -0.98), on_front(1.3, -0.92), on_side(3.45, -0.82)})
                  .at(0.04, 0, 0.04)
                  .repeat(2, {0, 0.17, 0})
                  .mirror_x(),
              paint(accent)};
    default:
      return Model(box(1.3, 0.04, 0.5).turned(-40, 0, 0).at(on_front(0, kFoot) + Vec3{0, -0.04, -0.04}), metal())
          .add(box(0.1, 0.4, 0.2).at(on_front(0.68, -0.9) + kForward * 0.05).mirror_x(), paint(accent));
  }
}

Model sport_bumper(int index) {
  // For index 7 this gives intake 1 and chin (7 + 1) % 5 = 3. The accent is worked out once so
  // that intake and chin match.
  const Color accent = bright(index % 8);
  return Model(bumper_skin(), body_paint())
      .add(wrapped(intakes(index % 6, accent), kFromFront, on_front(0, kMiddle), bumper_skin()).mirror_x())
      .add(chin((index + index / 6) % 5, accent));
}

Model steel_bumper(int index) {
  const auto rail = [](double y, double radius) { return tube(round_the_nose(y, 1.42, -0.06), radius, 6); };
  const auto across = [](double y, const Shape& shape, int count) {
    return dotted_along(round_the_nose(y, 1.25, 0.02), shape, count);
  };
  // Those of the right half that stand clear of the number plate, and their mirror image.
  const auto beside_the_plate = [&](double y, const Shape& shape, int count) {
    // The count is for the whole width: `across` lays the row from side to side, the region keeps
    // what lies beyond 0.55 on the right, and the mirror fills the left. The gap for the plate is
    // thus the same on both sides whatever the count.
    return Region().right_of(kPlateHalfWidth).of(across(y, shape, count)).mirror_x();
  };
  const Shape plate = band(kMiddle - 0.04, 0.55, 0.01);
  const Shape overrider = capsule(0.08, 0.5, 6).at(on_front(0.66, -0.72)).mirror_x();
  const auto painted = [&](Pattern pattern, Color ground, Color figure) {
    // The art is 0.44 high on a plate of 0.55 with the same centre, so the ground colour is left
    // as a border. The index in the name keeps the painted bumpers apart: "bumper 3" and "bumper
    // 7".
    const Model art = sticker(fmt::format("bumper {}", index), 2.8, 0.44,
                              [=](Painter& painter) { paint_pattern(painter, pattern, figure, rgb(kIvory)); });
    return Model(plate, paint(ground)).add(wrapped(art, kFromFront, on_front(0, kMiddle - 0.04), plate));
  };
  switch (index) {
    case 0: return {band(-0.7, 0.2, 0.02) + overrider, chrome()};
    case 1: return {rail(-0.66, 0.08) + rail(-0.92, 0.08), chrome()};
    case 2: return Model(plate, chrome()).add(across(-1, bead(0.07), 9), lamp(kOrange));
    case 3: return painted(Pattern::kStripes, rgb(kYellow), rgb(kCoal));
    case 4:
      return Model(plate, paint(kOlive))
          .add(torus(0.09, 0.028, 8, 3).along_z().at(on_front(0.85, -0.95) + kForward * 0.05).mirror_x(), paint(kRed));
    case 5:
      return Model(band(-0.72, 0.3, 0.02), metal(0x4a4d54))
          .add(beside_the_plate(-0.8, cone(0.08, 0.42, 5).along_z().at(0, -0.08, 0.18), 11), chrome());
    case 6:
      return Model(band(-0.68, 0.22, 0.02), paint(kRed))
          .add(beside_the_plate(-0.75, beam({}, {0, -0.45, 0.35}, 0.06, 0.06), 11) + band(-1.2, 0.06, 0.4),
               paint(kRed));
    case 7: return painted(Pattern::kTiles, rgb(kBlue), rgb(kTeal));
    case 8: return Model(band(-0.7, 0.24, 0.02), gold()).add(across(-0.8, tassel(0.32), 12), cloth(kRed));
    case 9:
      return Model(band(-0.66, 0.16, 0.02) + band(-0.86, 0.16, 0.02) + band(-1.06, 0.16, 0.02), wood())
          .add(box(0.1, 0.62, 0.06).at(on_front(0.8, -0.86) + kForward * 0.03).mirror_x(), kCoal);
    case 10:
      return Model(band(-0.72, 0.3, 0.02), chrome())
          .add(dome(0.17, 8).scaled(1, 2.2, 1).along_z().at(on_front(0.85, -0.72)).mirror_x(), chrome());
    case 11:
      return Model(plate, paint(kCoal))
          .add(beside_the_plate(-0.9, torus(0.16, 0.07, 8, 4).along_z().at(0, 0, 0.05), 6), 0x3a3a40);
    // The plough stands ahead of the number plate rather than through it.
    default:
      return Model(box(1.55, 0.62, 0.06).turned(-20, 18, 0).at(0.72, -1, 4.32).mirror_x(), paint(kOrange))
          .add(band(-0.62, 0.1, 0.02), kCoal);
  }
}

Fitting front_bumper(int slot) {
  if (slot <= kSportBumpers) return instead_of_the_bumper(sport_bumper(slot - 1));
  // Slot 31 is steel index 0. Rails and bands cover less than the stock bumper did, so its skin,
  // drawn in by 0.12, is put behind them in coal to close the view past them.
  return instead_of_the_bumper(steel_bumper(slot - kSportBumpers - 1).add(bumper_skin().inflated(-0.12), kCoal));
}

/// What shows when the bumper has gone: the crash beam, the radiator and a few loose wires.
Model bare_front() {
  const Vec3 middle = on_front(0, kMiddle) - kForward * 0.22;
  return Model(box(2.3, 0.14, 0.12).at(middle + kUp * 0.1), metal(0x6d5a4a))
      .add(box(1.3, 0.03, 0.05).at(middle - kUp * 0.1).spread(4, {0, 0.06, 0}), metal())
      .add(tube({{0.8, 0.1, 0}, {0.9, -0.25, 0.1}, {1.05, -0.1, 0}}, 0.015, 3).at(middle), kRed)
      .add(tube({{-0.7, 0.1, 0}, {-0.85, -0.3, 0.1}, {-0.8, -0.42, 0.1}}, 0.015, 3).at(middle), kYellow);
}

/// The stock bumper is slot 5, with its chin (2) and its corner strips (3).
Fitting bumper_trim(int slot) {
  // Mirrored before wrapping, so each corner is laid onto its own side of the skin.
  const auto on_corners = [](const Shape& shape, const Finish& finish) {
    return Fitting(wrapped({shape.mirror_x(), finish}, kFromFront, on_front(0, -0.6), bumper_skin()),
                   Mount::kFrontBumper);
  };
  switch (slot) {
    case 1: return Fitting(bare_front()).replacing("Front bumper");
    // Bold enough that a bumper without them looks barer at a glance.
    case 2: return {{band(kFoot - 0.05, 0.11, 0.06), kCoal}, Mount::kFrontBumper};
    case 3: return on_corners(stroke({0.95, 0}, {1.44, 0}, 0.08), plastic(0x2b2d32));
    case 4: return on_corners(stroke({0.56, 0}, {1.44, 0}, 0.08), gold());
    // Stock changes nothing on the car. Only the picture is given a bumper, as it would otherwise
    // have nothing to show.
    case 5: return Fitting().pictured_with({bumper_skin(), body_paint()});
    default:
      return instead_of_the_bumper(Model(bumper_skin(), plastic(0x2b2d32)).add(band(-0.63, 0.06, 0.03), paint(kRed)));
  }
}

Fitting bumper_lip(int slot) {
  const double y = kFoot - 0.09;
  const auto fins = [&](int count, double height) {
    return dotted_along(round_the_nose(y, 1.3, 0.08), box(0.03, height, 0.3), count);
  };
  const Shape end_plates = wedge(0.03, 0.3, 0.5).turned(0, 180, 0).at(1.5, y + 0.14, 3.65).mirror_x();
  Model lip;
  switch (slot) {
    case 2: lip.add(splitter(y, 0.14), paint(kRed)); break;
    case 3: lip.add(splitter(y, 0.3) + end_plates, paint(kCoal)); break;
    case 4: lip.add(splitter(y, 0.22), plastic()).add(fins(7, 0.16), paint(kYellow)); break;
    // Cutting the splitter at 0.65 and mirroring the rest leaves an opening 1.3 wide in the
    // middle.
    case 5: lip.add(Region().right_of(0.65).of(splitter(y, 0.34)).mirror_x() + end_plates, paint(kBlue)); break;
    case 6: lip.add(splitter(y, 0.16) + splitter(y - 0.1, 0.34), paint(kGreen)); break;
    default: lip.add(box(2.9, 0.04, 0.95).turned(8, 0, 0).at(0, y - 0.06, 4.2), paint(kPurple));
  }
  return {lip, Mount::kFrontBumper};
}

Fitting tow_hook(int slot) {
  if (slot == 1) return {};
  // Drawn about the point where it meets the nose. The shank runs from z = -0.05 to 0.15, so its
  // root is buried in the bumper.
  const Shape hook =
      torus(0.1, 0.03, 10, 4).along_z().turned(-35, 0, 0).at(0, -0.08, 0.16) + box(0.07, 0.07, 0.2).at(0, 0, 0.05);
  return {{hook.at(on_front(0.68, -0.72)), paint(kRed)}, Mount::kFrontBumper};
}

}  // namespace

// "Fenders" leads to the trim of the front bumper, not to the wings.
void register_front_bumpers() {
  set_slot_builder("Frontsepars", front_bumper);
  set_slot_builder("Fenders", bumper_trim);
  set_slot_builder("Frc", bumper_lip);
  set_slot_builder("Zt", tow_hook);
}

}  // namespace content
