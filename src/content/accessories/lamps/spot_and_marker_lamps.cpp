/*
 * Builds lamps and indicators for the nose, doors, wings and tail, with one builder for each
 * family of slots. A builder picks shape, colour and number from the slot, makes a model about the
 * origin, then sets it on the body through a point such as on_front or on_rear. Flat figures are
 * wrapped over the curved panels, while housed lamps from lamp_unit are placed as solid pieces.
 * Slots count from 1, and in several families slot 1 fits nothing. The builders share no changing
 * state, and the last function ties them to their slot names.
 */
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"
#include "content/kit/shapes/cutting.h"

namespace content {
namespace {

constexpr std::uint32_t kDaylight = 0xeaf4ff, kAmber = 0xffa81e;

// The slot indexes the table below without a check, so it must lie between 1 and 11. Slot 7, for
// example, gives two rows of six lamps on one bar.
Fitting big_spot_lamps(int slot) {
  using enum LensShape;
  const struct {
    LensShape shape;
    int count;
    double size;
    std::uint32_t light;
    int rows = 1;
  } sets[] = {{kRound, 2, 0.44, kDaylight},     {kRound, 4, 0.34, kYellow},   {kSquare, 2, 0.44, kYellow},
              {kOblong, 3, 0.38, kDaylight},    {kRound, 1, 0.62, kDaylight}, {kHexagon, 3, 0.4, 0x7fdcff},
              {kSquare, 6, 0.19, kDaylight, 2}, {kOval, 2, 0.46, kAmber},     {kStar, 3, 0.4, kYellow},
              {kRound, 3, 0.26, kAmber, 2},     {kHeart, 2, 0.46, kPink}};
  const auto& [shape, count, size, light, rows] = sets[slot - 1];
  // A pair stands two sizes apart, while longer rows leave a gap of a quarter size. Four lamps of
  // 0.34 are thus 0.425 apart, and two of 0.44 are 0.88 apart.
  const double step = size * (count == 2 ? 2 : 1.25);
  const Vec3 foot = on_front(0, -0.54) + kForward * 0.2;
  Model lamps(box(step * (count - 1) + 0.3, 0.04, 0.26).at(foot - kForward * 0.1), kCoal);
  for (int i = 0; i < count * rows; ++i) {
    // The remainder of i is the column and the quotient is the row. Taking off half of count - 1
    // centres the row, so four lamps 0.425 apart stand at -0.6375, -0.2125, 0.2125 and 0.6375. The
    // first row is raised by half a size to sit on the foot, not through it.
    const Vec3 at{(i % count - (count - 1) / 2.0) * step, size * (0.5 + i / count), 0.04};
    lamps.add(lamp_unit(shape, size, light, slot % 2 ? chrome() : plastic(), 0.14), foot + at);
  }
  return lamps;
}

/// The right-hand one of a pair, about the origin.
Shape daylight_figure(int slot) {
  // The spacing shrinks as the count grows, which keeps rows of different counts about equally
  // long: five lamps are 0.132 apart and three are 0.22 apart.
  const auto row = [](LensShape shape, int count, double size) {
    return patch(lens_outline(shape, size), 0, 0, 1).spread(count, {0.66 / count, 0, 0});
  };
  const auto line = [](const Outline& points) { return polyline(points, 0.035, 1); };
  switch (slot) {
    case 2: return line({{-0.32, 0}, {0.32, 0}});
    case 3: return row(LensShape::kRound, 5, 0.1);
    case 4: return line({{-0.32, 0.04}, {0.3, 0.04}, {0.3, -0.3}});
    case 5: return line({{-0.32, 0}, {0.32, 0}}).spread(2, {0, 0.08, 0});
    case 6: return line({{-0.03, 0.06}, {0.04, 0}, {-0.03, -0.06}}).spread(4, {0.16, 0, 0});
    case 7: return row(LensShape::kSquare, 4, 0.13);
    case 8: return line({{-0.32, -0.04}, {-0.16, 0.05}, {0, -0.04}, {0.16, 0.05}, {0.32, -0.04}});
    case 9: return line({{-0.1, 0.04}, {0.3, 0.04}, {0.34, -0.15}, {0.28, -0.34}, {-0.1, -0.34}});
    case 10: return stroke({-0.03, -0.08}, {0.03, 0.06}, 0.04, 1).spread(6, {0.11, 0, 0});
    case 11: return row(LensShape::kStar, 3, 0.15);
    case 12: return patch({{-0.34, 0.05}, {0.34, 0.06}, {0.34, -0.1}}, 0, 0, 1);
    // This strip runs inwards to -0.98. Since daylight_lamps centres the figure at 0.98, that end
    // falls on the car's middle and meets its twin there as one long bar.
    case 13: return line({{-0.98, 0.04}, {0.34, 0.04}});
    case 14: return row(LensShape::kDiamond, 4, 0.14);
    default: return line({{-0.3, 0.05}, {-0.2, -0.3}, {-0.1, 0.05}, {0.34, 0.05}});
  }
}

Fitting daylight_lamps(int slot) {
  if (slot == 1) return {};
  const Shape figure = daylight_figure(slot);
  const Model flat = Model(figure, lamp(nth(slot, {0x9fd8ffu, kAmber, 0x58b4ffu, kDaylight}), 1.1))
                         .add(patch(rectangle(0.74, 0.16)), plastic());
  // The figure is flat until here and takes the nose's curve from the wrapping, so its points are
  // offsets from this spot, not places on the car.
  return Fitting().pair(wrapped(flat, kFromFront, on_front(0.98, -0.6)), Mount::kFrontBumper);
}

Fitting door_lamps(int slot) {
  using enum LensShape;
  const LensShape shape = nth(slot - 1, {kRound, kOblong, kStar, kDiamond, kHeart, kTriangle});
  const Model one =
      placed(lamp_unit(shape, 0.17, nth(slot - 1, {kAmber, kRed, kBlue, kGreen, kPink, kTeal}), plastic(), 0.05), {},
             {0, 90, 0});
  Fitting fitting;
  for (const auto& [mount, z] : {std::pair(Mount::kFrontDoor, 0.35), {Mount::kBackDoor, -0.65}}) {
    // The remainder sets how many lamps go on a door: slot 3 gives one, slot 4 two and slot 5
    // three. They run forwards from z in steps of 0.24, so three on the front door stand at 0.35,
    // 0.59 and 0.83.
    for (int i = 0; i <= slot % 3; ++i) fitting.pair(placed(one, on_side(z + i * 0.24, -0.25) + kRight * 0.04), mount);
  }
  return fitting.pictured_as(one);
}

Fitting corner_indicators(int slot) {
  using enum LensShape;
  if (slot == 1) return {};
  const Vec3 corner = on_front(1.38, -0.66);
  // The stalk is handled before the table of housed shapes, since it has no housing to sink into
  // the bumper and so needs no surface normal.
  if (slot == 8) {
    const Model stalk =
        Model(rod({}, {0.2, 0.75, 0.1}, 0.015, 4), chrome()).add(sphere(0.08, 6).at(0.2, 0.8, 0.1), lamp(kAmber));
    return Fitting().pair(placed(stalk, corner), Mount::kFrontBumper);
  }
  constexpr double kDepth = 0.14;
  const Model one = lamp_unit(nth(slot - 2, {kRound, kOblong, kTriangle, kSquare, kStar, kOval}),
                              slot > 4 ? 0.16 : 0.24, kAmber, plastic(), kDepth);
  Fitting fitting;
  // Slots above 4 stack two lamps of 0.16 in place of one of 0.24. The second ray starts 0.17
  // lower, at -0.91, and finds its own point and normal on the curved skin.
  for (int i = 0; i < (slot > 4 ? 2 : 1); ++i) {
    // Square to the bumper's rounded corner, below its trim, with only the back of its housing set into it.
    const SurfacePoint at = first_hit(saloon_skin(), {1.38, -0.74 - 0.17 * i, 10}, -kForward).value();
    // The lamp moves out by 0.14 - 0.03 = 0.11 along the normal. Its turn comes from the normal's
    // x and z alone: a normal straight ahead gives 0 degrees, and one halfway to the side gives
    // 45. Any upward or downward tilt of the skin is left out.
    fitting.pair(
        placed(one, at.position + at.normal * (kDepth - 0.03), {0, degrees(std::atan2(at.normal.x, at.normal.z)), 0}),
        Mount::kFrontBumper);
  }
  return fitting;
}

Fitting wing_indicators(int slot) {
  using enum LensShape;
  const Shape figure =
      slot == 8 ? patch(rotated(arrow(0.34, 0.08, 0.2, 0.14), 90), 0, 0, 2)
      : slot == 9
          ? patch(rectangle(0.05, 0.16), 0, 0, 2).spread(3, {0.1, 0, 0})
          : patch(lens_outline(nth(slot - 1, {kRound, kOblong, kTriangle, kStar, kDiamond, kHeart}), 0.2), 0, 0, 2);
  // The backing is the lens figure itself, made a quarter wider and flattened to z = 0, so a new
  // figure gets a matching border without a second outline.
  return on_both_sides(Model(figure, lamp(kAmber)).add(figure.scaled(1.25, 1.3, 0), plastic()), 2.15, -0.06);
}

Fitting rear_fog_lamps(int slot) {
  if (slot == 1) return {};
  const Model one = lamp_unit(slot == 2 ? LensShape::kRound : LensShape::kOblong, 0.24, kRed, plastic(), 0.12);
  // A turn of 180 degrees would face straight back. With 165 the right-hand lamp looks 15 degrees
  // outwards, and its twin mirrors that.
  return Fitting().pair(placed(one, on_rear(1.2, -0.76) - kForward * 0.08, {0, 165, 0}), Mount::kRearBumper);
}

/// Lights on the panel between the tail lamps, above the plate.
Fitting tail_panel_lights(int slot) {
  using enum LensShape;
  const Finish light = lamp(nth(slot, {kRed, kAmber, kRed, 0x58b4ffu, kGreen}));
  Shape figure;
  if (slot == 2) figure = patch(rectangle(1.9, 0.05), 0, 0, 2);
  if (slot == 3) figure = patch(rectangle(1.5, 0.03), 0, 0, 2).spread(2, {0, 0.07, 0});
  // Five triangles run from x = 0.1 to 0.78, and the mirror adds five that point the other way,
  // which leaves a gap in the middle.
  if (slot == 4)
    figure =
        patch(regular_polygon(3, 0.075), 0, 0, 2).turned(0, 0, -90).at(0.1, 0, 0).repeat(5, {0.17, 0, 0}).mirror_x();
  // The number of figures is one less than the slot, and the spacing shares out 1.7 among them:
  // slot 5 has four at 0.425. The row therefore stays within the backing, which is 1.95 wide,
  // however many there are.
  if (slot > 4)
    figure = patch(lens_outline(nth(slot, {kOblong, kStar, kHeart, kDiamond, kSquare, kRound}), 0.13), 0, 0, 2)
                 .spread(slot - 1, {1.7 / (slot - 1), 0, 0});
  const Model flat = Model(figure, light).add(patch(rectangle(1.95, 0.15), 0, 0, 1), plastic());
  return wrapped(flat, kFromBehind, on_rear(0, 0.03));
}

}  // namespace

void register_spot_and_marker_lamps() {
  set_slot_builder("Biglights", big_spot_lamps);
  set_slot_builder("Daylightup", daylight_lamps);
  set_slot_builder("Lightdorrs", door_lamps);
  set_slot_builder("Indicat", corner_indicators);
  set_slot_builder("FenderIndicator", wing_indicators);
  set_slot_builder("Fogsepars", rear_fog_lamps);
  set_slot_builder("Lightsandoqs", tail_panel_lights);
}

}  // namespace content
