/*
 * Builds what the car carries on its roof: luggage and gear, a sunroof, lettered signs and police
 * lamps. A builder takes a slot number, makes the model for it, moves it to a point from on_top or
 * anchor and returns a Fitting mounted on kRoof. The lettered signs share roof_sign. The builders
 * have internal linkage, so other code can reach them only once register_roof_fittings has run.
 */
#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

// Models are made about x = z = 0 and roof_item moves them into place, so a new case needs no roof
// position of its own. Slot 7 has no case and gets the default wing, as do numbers past 14.
Model roof_item_model(int slot) {
  const auto fin = [](double size) {
    return extrude_x({{0.3, 0}, {-0.22, 0}, {-0.26, 0.24}, {-0.05, 0.17}}, 0.08, 0.025).scaled(size);
  };
  switch (slot) {
    case 1: return {fin(1.1), body_paint()};
    case 2: return {fin(0.5).spread(7, {0.22, 0, 0}), plastic()};
    case 3:
      return Model(wedge(0.7, 0.22, 0.6).at(0, 0.08, 0), body_paint())
          .add(quad(0.62, 0.15).facing(kForward).at(0, 0.1, 0.305), kCoal);
    case 4:
      return Model(bevel_box(1.1, 0.26, 0.6, 0.08).standing(), plastic(kIvory))
          .add(cylinder(0.2, 0.27, 8).standing().spread(2, {0.5, 0, 0}), kCoal);
    case 5: return placed(good("dish", kWhite), {}, {0, 30, 0}, 0.6);
    case 6: return Model(cylinder(0.2, 0.22, 8).standing(), metal()).add(dome(0.24, 8).at(0, 0.22, 0), plastic(kIvory));
    case 8:
      return Model(rod({}, kUp * 0.45, 0.03, 4) + box(0.22, 0.22, 0.44).at(0, 0.55, 0) +
                       cylinder(0.14, 0.08, 8).along_x().at(0, 0.78, 0).spread(2, {0, 0, 0.27}),
                   plastic())
          .add(frustum(0.07, 0.13, 0.2, 6).along_z().at(0, 0.55, 0.32), metal());
    case 9:
      return Model(cylinder(0.04, 0.5, 5).standing() + torus(0.18, 0.05, 8, 4).along_z().at(0.2, 0.6, 0).mirror_x(),
                   gold());
    case 10:
      return Model(lathe({{0.3, 0}, {0.32, 0.14}}, 10).two_sided() + cone(0.09, 0.3, 4).at(0.32, 0.27, 0).ring(6),
                   gold())
          .add(dome(0.27, 6), kRed);
    case 11:
      return Model(rod({}, kUp * 0.6, 0.025, 4), metal())
          .add(
              facet({{0, 0, 0}, {0.1, 0.36, 0.04}, {0.26, 0.2, -0.04}}).two_sided().ring(5, kForward).at(0, 0.62, 0.04),
              kPink);
    case 12: return placed(good("solar", kWhite), {}, {}, 0.62);
    case 13:
      return Model(cylinder(0.42, 0.04, 10).standing() + frustum(0.25, 0.28, 0.42, 10).standing(), kCoal)
          .add(cylinder(0.265, 0.1, 10).at(0, 0.1, 0), kRed);
    case 14:
      return Model(capsule(0.14, 0.9, 7).along_x().standing().spread(2, {0, 0, 0.3}), paint(kBlue))
          .add(box(0.06, 0.3, 0.62).at(0.22, 0.14, 0).mirror_x(), chrome());
    default:
      return {box(2, 0.04, 0.34).turned(14, 0, 0).at(0, 0.14, -0.25) + box(0.04, 0.3, 0.3).at(0.8, 0, -0.2).mirror_x(),
              paint(kRed)};
  }
}

Fitting roof_item(int slot) { return {placed(roof_item_model(slot), on_top(0, -0.82)), Mount::kRoof}; }

// A tilt of 10 degrees drops one edge of the 0.72 deep pane by about 0.36 * sin 10 = 0.063. The
// lift of 0.06 nearly cancels that, so the low edge about meets the roof while the other stands
// open over the dark patch.
Fitting sunroof(int slot) {
  if (slot == 1) return {};
  const Vec3 middle = on_top(0, 0.3);
  const Outline opening = rounded_rect(1.3, 0.72, 0.1, 1);
  return {wrapped({patch(opening, 0, 0, 2), kCoal}, kFromAbove, middle)
              .add(extrude_up(opening, 0.025).turned(10, 0, 0).at(middle + kUp * 0.06), dark_glass(0x1d3a55)),
          Mount::kRoof};
}

/// A box with the same face in front and behind, standing on y = 0.
Model roof_sign(std::string_view text, double width, double height, const SignStyle& style) {
  const Model face = placed(sign_board(text, width, height, style), {0, height / 2 + 0.05, -0.1}, {12, 0, 0});
  // The body narrows upwards, more so on a taller sign: before the 0.9 scaling, half its top is
  // 0.064 for a height of 0.28 and 0.04 for 0.5. Past a height of about 0.86 that number turns
  // negative and the top corners cross over.
  const Shape body = extrude_x(
      {{-0.125, 0.05}, {0.125, 0.05}, {0.095 - height * 0.11, height + 0.05}, {height * 0.11 - 0.095, height + 0.05}},
      width + 0.02);
  // The same face goes in twice, the second time turned by 180 degrees, so the words read the
  // right way round from both ends.
  return Model(face)
      .add(face, {}, 180)
      .add(body.scaled(1, 1, 0.9), Color(style.background))
      .add(block(width * 0.7, 0.14, 0.16).at(0, -0.08, 0), kCoal);
}

// Slot 1 is the bare roof, so the list starts at slot 2. nth is given finished models: all three
// signs are built and one is kept.
Fitting taxi_sign(int slot) {
  if (slot == 1) return {};
  const Model sign =
      nth<Model>(slot - 2, {roof_sign("تاکسی", 0.7, 0.28, {.background = kYellow, .ink = kCoal}),
                            roof_sign("TAXI", 0.9, 0.3, {.background = kGreen, .icon = "taxi"}),
                            roof_sign("آژانس", 0.62, 0.42, {.background = kRed, .icon = "phone", .border = false})});
  return {placed(sign, on_top(0.42, 0.5)), Mount::kRoof};
}

Fitting driving_school_sign(int slot) {
  const Model sign = slot == 2 ? roof_sign("تعلیم رانندگی", 1.5, 0.36, {.background = kIvory, .ink = kRed})
                               : roof_sign("آموزشگاه", 1.1, 0.5, {.background = kBlue, .icon = "school"});
  return {placed(sign, on_top(0, -0.42)), Mount::kRoof};
}

Fitting haulage_sign(int slot) {
  if (slot == 1) return {};
  return {placed(roof_sign("حمل بار", 1.2, 0.36, {.background = kOrange, .ink = kCoal, .icon = "truck"}),
                 on_top(0.92, -0.1), {0, 90, 0}),
          Mount::kRoof};
}

/// "Red lamp" and "Blue lamp" are the lenses, about the middle of each.
Fitting police_light(int slot) {
  if (slot == 1) return {};
  const Vec3 roof = anchor(Anchor::kRoof);
  const Shape bar = box(1.9, 0.05, 0.3).at(0, 0.06, 0) + box(0.08, 0.2, 0.26).at(0.88, -0.02, 0).mirror_x();
  // The base is one fixed model, while the lenses are named parts of their own. A lens is drawn
  // once, for the blue lamp at +x and about its own origin; the red one is that shape mirrored and
  // placed with x negated, 0.55 becoming -0.55.
  Model base(bar, plastic());
  Shape lens;
  Vec3 at{0.55, 0.18, 0};
  switch (slot) {
    case 2:
      lens = rounded_box(0.72, 0.2, 0.32, 0.07, 1);
      base.add(block(0.36, 0.26, 0.28), chrome());
      break;
    case 3: lens = box(0.17, 0.1, 0.28).at(-0.06, -0.05, 0).spread(4, {0.22, 0, 0}); break;
    case 4:
      lens = box(0.3, 0.16, 0.2).spread(3, {0.31, 0, -0.2});
      base.add(beam({0, 0.06, 0.3}, {0.95, 0.06, -0.28}, 0.24, 0.05).mirror_x(), plastic());
      break;
    case 5:
      // This has to change before the base is made, since the chrome cups are placed from it, at y
      // 0.12 - 0.1 = 0.02. Assigning the base instead of adding to it drops the bar.
      at = {0.72, 0.12, -0.42};
      lens = lathe({{0.15, 0}, {0.14, 0.24}, {0.08, 0.33}, {0, 0.35}}, 8);
      base = Model(cylinder(0.17, 0.24, 8).at(at - kUp * 0.1).mirror_x(), chrome());
      break;
    default:
      lens = cylinder(0.13, 0.26, 7).at(0.05, 0.04, 0).spread(2, {0.36, 0, 0});
      base.add(frustum(0.08, 0.2, 0.36, 7).along_z().at(0, 0.26, 0), metal());
  }
  // A haze round each lens, which only the night shows.
  const auto lit = [](const Shape& shape, Tint color, double brightness) {
    // The halo grows with the lens: 0.72 by 0.2 by 0.32 has a diagonal of about 0.81, which gives
    // 0.49. It goes to the centre of the bounds because a lens may lie off its origin, like the
    // slot 5 dome that rises from 0 to 0.35.
    const Bounds size = shape.bounds();
    return Model(shape, lamp(color, brightness))
        .add(halo(length(size.max - size.min) * 0.6, color, 0.6), size.center());
  };
  // The red lens is flipped before lit measures it, so the centre of its halo is mirrored too.
  return Fitting(placed(base, roof))
      .part("Red lamp", {roof + at * Vec3{-1, 1, 1}}, lit(lens.flipped_x(), kRed, 0.8))
      .part("Blue lamp", {roof + at}, lit(lens, kBlue, 0.9));
}

}  // namespace

void register_roof_fittings() {
  set_slot_builder("Roofitemffs", roof_item);
  set_slot_builder("Sandrofpro", sunroof);
  set_slot_builder("Taxi", taxi_sign);
  set_slot_builder("Driveamozsh", driving_school_sign);
  set_slot_builder("Tabloaa", haulage_sign);
  set_slot_builder("Gs", police_light);
}

}  // namespace content
