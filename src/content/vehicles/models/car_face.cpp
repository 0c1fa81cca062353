/*
 * Lays flat outlines onto the front and rear of a hull to make lamps, grille and trim, and finds
 * the spots for the number plates and the exhaust. `End` scales an outline to the car's width and
 * cuts the matching patch out of the surface; patches are stacked by layer number. The constructor
 * does the front and then the rear, and each fills its own members of `CarFace`. At coarse detail
 * both stop early with one lens for a whole lamp, so most of the shapes that light up stay empty.
 */
#include "content/vehicles/models/car_face.h"

#include "content/kit/signs.h"
#include "content/vehicles/models/car_panels.h"

namespace content {
namespace {

constexpr double kLayer = 0.007;  ///< between two patches that lie on each other
constexpr std::uint32_t kAmber = 0xff8a14, kRuby = 0xa50d16, kShadow = 0x0c0d10;

/// One end of a car, to lay patches on. Outlines are (x, y) for a car 3 wide, about a height of its own.
struct End {
  Shape surface;
  double widen;  ///< this car's width over 3
  double y;

  // Scales first and moves afterwards, so `y` is a true height that the car's width doesn't
  // change. A higher layer lies further out: layer 4 is lifted by 0.028. Patches that overlap need
  // different layers, or they flicker.
  Shape patch(const Outline& outline, int layer) const {
    return Region::from_end(moved(stretched(outline, Vec2(widen)), {0, y})).of(surface).inflated(layer * kLayer);
  }
  End at(double height) const { return {surface, widen, height}; }
  // Shoots a ray at the car from 100 units away, along its centre line at this end's height; `way`
  // is 1 for the front and -1 for the rear. If it hits nothing, the position of a default
  // `SurfacePoint` is used.
  Vec3 middle(double way) const {
    return first_hit(surface, {0, y, way * 100}, -kForward * way).value_or(SurfacePoint{}).position;
  }
};

void add_front(const CarDesign& design, const Shape& hull, bool fine, CarFace& face) {
  const double bumper = front_bumper_top(design), widen = design.hull.half_width / 1.5;
  // Keeps just the last 0.85 of the nose, since an outline seen from the end would otherwise fall
  // on the tail too.
  const End lamps{Region().ahead_of(design.hull.front - 0.85).of(hull), widen, bumper + 0.17 * widen};
  const End apron = lamps.at(design.hull.sill + 0.2);

  const Outline housing =
      rounded({{0.6, -0.1}, {1.28, -0.12}, {1.46, 0.02}, {1.46, 0.2}, {0.72, 0.12}}, 0.06, fine ? 2 : 1);
  const Outline mouth = rounded(mirrored({{0.45, -0.13}, {0.62, 0.11}}), 0.06, fine ? 2 : 1);
  const Outline intake = rounded(mirrored({{0.82, -0.13}, {0.66, 0.15}}), 0.07, fine ? 2 : 1);
  face.front_plate = apron.at(bumper - 0.17).middle(1) + kForward * 0.03;
  face.front_trim.add(apron.patch(intake, 1), plastic(kShadow));
  // Round lamps show their outline in the garage and from the hood; a far car keeps fewer sides.
  const int round = fine ? 36 : 10;
  // Set before the early return, so a far car has this shape as well; the high beam, indicator and
  // fog lamp are made at fine detail only.
  face.low_beam = lamps.patch(moved(circle(0.085, round), {1.12, 0.01}), 4);
  if (!fine) {
    Finish lens = glossy(0xdfe8f2, 0.9);
    lens.glow = rgb(0xfff3d6, 0);
    face.headlamps.add(lamps.patch(housing, 2).mirror_x(), lens);
    face.grille.add(lamps.patch(mouth, 2), plastic(kShadow));
    return;
  }

  face.high_beam = lamps.patch(moved(circle(0.07, round), {0.88, 0}), 4);
  face.front_indicator = lamps.patch({{1.27, -0.05}, {1.42, 0.04}, {1.42, 0.15}, {1.27, 0.13}}, 3);
  // The housing is layer 1, the chrome discs 3 and the lenses 4. A disc of 0.108 under a lens of
  // 0.085 leaves a ring of 0.023 showing. The closing `mirror_x` doubles what was added before it,
  // so it must stay last, while the shapes kept in `face` remain the right-hand ones.
  face.headlamps.add(lamps.patch(housing, 1), dark_glass(0x14171c))
      .add(lamps.patch(moved(circle(0.108, round), {1.12, 0.01}), 3) +
               lamps.patch(moved(circle(0.09, round), {0.88, 0}), 3),
           chrome())
      .add(face.low_beam + face.high_beam, glossy(0xd5e6fa, 1, 0.2))
      .add(lamps.patch({{0.66, -0.075}, {0.69, -0.075}, {0.77, 0.095}, {0.74, 0.095}}, 3) +
               lamps.patch({{0.74, 0.085}, {1.25, 0.135}, {1.25, 0.16}, {0.75, 0.108}}, 4),
           lamp(0xe8f3ff))
      .add(face.front_indicator, glossy(kAmber, 0.9))
      .mirror_x();

  // The dark patch is inset by 0.022 over the chrome one, which leaves a bright rim round the
  // mouth.
  face.grille.add(lamps.patch(mouth, 1), chrome()).add(lamps.patch(inset(mouth, 0.022), 2), matte(kShadow));
  // The mouth widens upwards and the bars follow it: 0.94 wide at y -0.065 and 1.08 at 0.045.
  for (const double y : {-0.065, -0.01, 0.045}) {
    face.grille.add(lamps.patch(moved(rectangle(1.02 + y * 1.3, 0.018), {0, y}), 3), metal());
  }
  // The badge is a V.
  face.grille.add(lamps.patch(moved(circle(0.1, round), {0, -0.01}), 4), dark_glass(0x10305c))
      .add(lamps.patch({{0, -0.085}, {0.07, 0.05}, {0.035, 0.05}, {0, -0.03}}, 5).mirror_x(), chrome());

  face.fog = apron.patch(moved(circle(0.07, round), {1.1, 0.02}), 3);
  // Mirrors part by part, not at the end, because the intake is symmetrical already and would be
  // doubled.
  face.front_trim
      .add(apron.patch(rounded({{0.93, -0.1}, {1.3, -0.1}, {1.3, 0.18}, {0.84, 0.1}}, 0.05, 2), 1).mirror_x(),
           plastic(kShadow))
      .add(face.fog.mirror_x(), glossy(0xe6ecf2, 1, 0.3))
      // The lip wraps round the nose's corners, and stops at the wheel arches, where it would hide the tyres.
      .add(without_arches(design, apron.patch(box_outline(-2, -0.3, 2, -0.15), 2)), plastic());
  for (const double y : {-0.07, 0.0})
    face.front_trim.add(apron.patch(moved(rectangle(1.45, 0.02), {0, y}), 2), plastic(0x3a3d44));
}

void add_rear(const CarDesign& design, const Shape& hull, bool fine, CarFace& face) {
  const double bumper = rear_bumper_top(design), widen = design.hull.half_width / 1.5, end = design.rear_end();
  // A lorry carries its lamps on a flat panel under the load.
  const Shape surface = design.load.empty() ? Region().behind(end + 0.7).of(hull) : quad(4, 1.1).at(0, 1.35, end);
  const End lamps{surface, widen, bumper + 0.3};
  const End apron = lamps.at(design.hull.sill + 0.3);

  const Outline housing = rounded({{0.72, -0.1}, {1.46, -0.16}, {1.46, 0.15}, {0.56, 0.14}}, 0.06, fine ? 2 : 1);
  face.rear_plate = lamps.at(bumper + 0.17).middle(-1) - kForward * 0.035;
  face.exhaust = {0.75 * widen, design.hull.sill + 0.05, end + 0.06};
  face.rear_trim.add(apron.patch(rounded(mirrored({{1.25, -0.3}, {1, 0.06}}), 0.08, 1), 1), plastic());
  if (!fine) {
    Finish lens = glossy(kRuby, 0.9);
    lens.glow = rgb(0xe01010, 0);
    face.tail_lamps.add(lamps.patch(housing, 2).mirror_x(), lens);
    return;
  }

  // The tail light is the upper half of the brake light, from y 0.06 to 0.12. It gets no lens of
  // its own below, as the brake's already covers it.
  face.brake = lamps.patch({{0.7, 0}, {1.44, 0}, {1.44, 0.12}, {0.63, 0.115}}, 3);
  face.tail = lamps.patch({{0.67, 0.06}, {1.44, 0.06}, {1.44, 0.12}, {0.63, 0.115}}, 3);
  face.reverse = lamps.patch({{0.76, -0.075}, {1, -0.095}, {1, -0.025}, {0.72, -0.025}}, 3);
  face.rear_indicator = lamps.patch({{1.03, -0.097}, {1.44, -0.13}, {1.44, -0.025}, {1.03, -0.025}}, 3);
  face.tail_lamps.add(lamps.patch(housing, 1), dark_glass(0x38070c))
      .add(face.brake, glossy(0xc4121d, 0.9))
      .add(face.reverse, glossy(0xe6ecf2, 0.9))
      .add(face.rear_indicator, glossy(0xd9700e, 0.9))
      .add(lamps.patch(box_outline(0, 0.08, 0.58, 0.125), 2), chrome())
      .mirror_x();
  face.rear_trim.add(apron.patch(moved(rectangle(0.26, 0.045), {1.08, 0.15}), 2).mirror_x(), glossy(kRuby, 0.8));
}

}  // namespace

// Pass shells of the same detail as the face. With `kCoarse`, `low_beam` is the one lit shape that
// gets filled; the plates, the exhaust and the models are set either way.
CarFace::CarFace(const CarDesign& design, const CarShells& shells, CarShells::Detail detail) {
  add_front(design, shells.hull, detail == CarShells::Detail::kFine, *this);
  add_rear(design, shells.hull, detail == CarShells::Detail::kFine, *this);
}

Model plate_model() {
  const auto paint_plate = [](Painter& plate) {
    // The blue band takes 0.11 of the width on the left and the region 0.19 on the right, so the
    // main text gets the 0.70 between them. Sizes are shares of the patch, so they follow the
    // panel's resolution.
    const Patch whole = plate.whole();
    const double band = whole.width * 0.11, region = whole.width * 0.19;
    plate.fill(0xf4f4ee).rect({0, 0, band, whole.height}, 0x1846b0);
    plate.rect({whole.width - region, 0, 2, whole.height}, 0x15161a);
    plate.text("۲۴۶ ب ۱۸", Patch{band, 0, whole.width - band - region, whole.height}.shrunk(2), 0x15161a);
    plate.text("۱۱", Patch{whole.width - region, 0, region, whole.height}.shrunk(4), 0x15161a);
  };
  // The painted face stands at -0.024, just in front of the box's own face at -0.02, so the two
  // don't flicker.
  return Model(box(1, 0.25, 0.04), 0x15161a)
      .add(painted_panel("number plate", quad(0.96, 0.21).at(0, 0, -0.024), paint_plate, {.pixels = 40}));
}

}  // namespace content
