/*
 * Builds the dressing around a car's wheels: covers, hub ornaments, brakes, tyre sidewalls, arch
 * trims, springs and a jack, picked by slot number where there is a choice. Covers and ornaments
 * are modelled round the origin and then turned to face +x, at depths measured from kFace. Arch
 * parts take their curve from round_arch, which follows the side of the body. Sidewall pictures
 * are painted once by sidewall_textures and kept, while sidewalls puts whatever material it is
 * given round the tyre, so the two can be used separately.
 */
#include "content/accessories/wheels/wheel_dressing.h"

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"
#include "game/accessories/selector_table.h"

namespace content {
namespace {

constexpr double kRim = 0.375, kFace = 0.215;  ///< a rim's radius, and x of a wheel's outer face
constexpr std::uint32_t kTyreBlack = 0x232326;

/// A flat figure on the wheel's outer side.
Shape outward(const Shape& flat_shape, double x) { return flat_shape.facing(kRight).at(x, 0, 0); }

// The figure's y is the radial direction: with a radius of 0.17, a blade drawn from y = -0.14 to
// 0.16 reaches from about 0.03 to 0.33 from the axle, inside the 0.375 rim.
Shape ring_of(const Outline& figure, double radius, int count) {
  return sheet(figure).at(0, radius, 0).ring(count, kForward);
}

/// Slot 12 is the wheel nuts of most items, and 2 the dish that the covers lie in.
Model wheel_cover(int slot) {
  // Layers step outwards, because surfaces at the same depth would flicker through each other: the
  // dish's floor is at kFace, figures are 0.008 further out, second layers 0.012 and the nuts
  // 0.016.
  const auto figure = [](const Shape& shape, const Finish& finish) {
    return Model(outward(shape, kFace + 0.008), finish);
  };
  switch (slot) {
    case 2:
      return Model(lathe({{kRim + 0.02, -0.02}, {kRim, 0.015}, {kRim - 0.045, 0}}, 14, 80).along_x().at(kFace, 0, 0),
                   chrome())
          .add(outward(disc(kRim - 0.04, 14), kFace), 0x2b2d32);
    case 3: return figure(sheet(star(5, kRim - 0.03, 0.13)), gold());
    case 4: return figure(ring_of({{-0.02, -0.14}, {0.02, -0.14}, {0.16, 0.13}, {0.08, 0.16}}, 0.17, 9), paint(kRed));
    case 5: return {dome(kRim - 0.04, 12).scaled(1, 0.3, 1).along_x().at(kFace, 0, 0), chrome()};
    case 6: return figure(ring_of(rotated(rectangle(0.014, 0.34), 22), 0.17, 12).mirror_x(), metal(0xe6e9ee));
    case 7:
      return figure(disc(kRim - 0.05, 12), paint(kIvory))
          .add(outward(ring_of(circle(0.058, 6), 0.23, 6), kFace + 0.012), kCoal);
    case 8: return figure(ring_of(ellipse(0.15, 0.26, 6), 0.2, 6), paint(kPink));
    case 9: return figure(ring_of({{-0.05, -0.17}, {0.05, -0.17}, {0.12, 0.14}, {-0.12, 0.14}}, 0.17, 3), paint(kBlue));
    case 10:
      return figure(sheet(star(8, kRim - 0.04, 0.25)), paint(kTeal))
          .add(outward(sheet(star(8, 0.2, 0.1)), kFace + 0.012), gold());
    case 11:
      return figure(disc(kRim - 0.05, 12), paint(kYellow))
          .add(outward(ring_of({{-0.03, -0.12}, {0.03, -0.12}, {0.15, 0.11}, {-0.02, 0.14}}, 0.18, 4), kFace + 0.012),
               kCoal);
    case 12: return {outward(ring_of(circle(0.032, 6), 0.11, 5), kFace + 0.016), chrome()};
    default: return {};
  }
}

Fitting wheel_covers(int slot) {
  Fitting covers(wheel_cover(slot), Mount::kWheels);
  return slot == 2 ? covers.pictured_with(tyre_model(0.55, 0.42)) : covers;
}

/// Points along +y.
Model hub_ornament(int slot) {
  const Shape boss = frustum(0.1, 0.07, 0.1, 6).standing();
  // ring() applies to the box alone, so a single boss carries all the ears.
  const auto ears = [&](int count) {
    return boss + box(0.06, 0.03, 0.2).tapered(0.6, 1).at(0, 0.09, 0.13).ring(count);
  };
  const auto badge = [&](const Outline& outline, Tint color) {
    return Model(boss, chrome()).add(extrude(outline, 0.04).turned(90, 0, 0).at(0, 0.12, 0), paint(color));
  };
  switch (slot) {
    case 2: return {dome(0.13, 8), chrome()};
    case 3: return {cone(0.1, 0.42, 6).standing(), chrome()};
    case 4: return {ears(2), gold()};
    case 5: return {ears(3), paint(kRed)};
    case 6: return {cone(0.032, 0.22, 4).standing().at(0.14, 0, 0).ring(6), paint(kBlue)};
    case 7: return {cone(0.03, 0.16, 4).standing().at(0.26, 0, 0).ring(8) + cone(0.09, 0.3, 5).standing(), gold()};
    case 8: return badge(star(5, 0.2, 0.085), kYellow);
    case 9: return badge(lens_outline(LensShape::kHeart, 0.28), kPink);
    case 10: return badge(star(10, 0.25, 0.19), kOrange);
    case 11:
      return Model(cylinder(0.13, 0.24, 8).standing(), paint(kGreen)).add(cylinder(0.07, 0.25, 6).standing(), kCoal);
    case 12:
      return {boss + facet({{0, 0.1, 0}, {0.3, 0.16, 0.1}, {0.34, 0.3, -0.12}}).two_sided().ring(4), metal(0x70757f)};
    case 13: return Model(boss, chrome()).add(sphere(0.11, 6).at(0, 0.16, 0), lamp(kTeal));
    case 14:
      // A bar looks the same after half a turn, which would lay the second on the first; 90
      // degrees crosses them into four spokes.
      return {torus(0.22, 0.025, 10, 3).at(0, 0.08, 0) + box(0.44, 0.02, 0.03).at(0, 0.08, 0).ring(2, kUp, 90) + boss,
              lamp(kPurple)};
    case 15:
      return {lathe({{0.19, 0}, {0.19, 0.06}, {0.12, 0.06}, {0.12, 0.14}, {0.05, 0.14}, {0, 0.3}}, 6), paint(kTeal)};
    default: return Model(boss, gold()).add(bead(0.05).at(0.2, 0.04, 0).ring(8), lamp(kRed));
  }
}

Fitting hub_ornaments(int slot) {
  // Turning by -90 degrees about z takes the ornament's +y to +x. The 0.02 sinks its base behind
  // the wheel's face so that no gap shows.
  return {placed(hub_ornament(slot), kRight * (kFace - 0.02), {0, 0, -90}), Mount::kWheels};
}

/// Five kinds of disc with four kinds of caliper.
Fitting brakes(int slot) {
  // The caliper changes after every five slots: slot 13 is index 11, so size 2, which is a pair of
  // 60 degree calipers.
  const int index = slot - 2, size = index / 5;
  const Shape marks = nth<Shape>(
      index, {ring_of(circle(0.018, 4), 0.25, 10) + ring_of(circle(0.018, 4), 0.18, 7),
              ring_of(rotated(rectangle(0.018, 0.16), 30), 0.22, 8), ring_of(regular_polygon(3, 0.06), 0.29, 9),
              ring_of(rectangle(0.15, 0.02), 0.24, 8), ring_of(ellipse(0.06, 0.13, 5), 0.22, 6)});
  const double sweep = nth(size, {60.0, 110.0, 60.0, 200.0});
  // The inner arc runs backwards from where the outer one ends, so the joined points go round the
  // caliper without crossing. A sweep of 60 covers 140 to 200 degrees.
  Shape caliper = extrude(
      joined({arc({}, 0.335, 170 - sweep / 2, 170 + sweep / 2, 4), arc({}, 0.19, 170 + sweep / 2, 170 - sweep / 2, 3)}),
      0.07);
  if (size == 2) caliper = caliper.ring(2, kForward);
  return {Model(outward(disc(0.32, 12), 0.06), nth(index, {0xc9cdd3u, 0xd9b25au, 0x9aa3b5u, 0xe07a3au, 0x7f8be0u}))
              .add(outward(marks, 0.065), kCoal)
              .add(outward(caliper, 0.09), paint(bright(index % 8))),
          Mount::kHubs};
}

/// Each sidewall is painted as a strip that goes round the tyre twice.
void paint_sidewall(Painter& painter, int index) {
  const Patch all = painter.whole();
  painter.fill(kTyreBlack);
  switch (index) {
    case 0: break;
    case 1: painter.rect({0, 14, all.width, all.height}, kIvory); break;
    case 2: painter.rect({0, 24, all.width, 14}, kRed); break;
    case 3: painter.rect({0, 12, all.width, 10}, kYellow).rect({0, 38, all.width, 10}, kYellow); break;
    case 4: painter.text("V E L M O R A", all.shrunk(2), kIvory); break;
    case 5: painter.text("سلطان جاده", all.shrunk(2), kYellow); break;
    default:
      paint_pattern(painter,
                    nth(index, {Pattern::kChecks, Pattern::kChevrons, Pattern::kStars, Pattern::kWaves,
                                Pattern::kFlames, Pattern::kStripes}),
                    index == 6 ? kWhite : bright(index % 8), rgb(kYellow));
  }
}

Fitting sidewall_sample(int item) {
  // Items count from 1 and textures from 0; at() throws for an item outside the row.
  return sidewalls(textured(sidewall_textures().at(item - 1)))
      .pictured_with(tyre_model(0.55, 0.42).add(rim_model(0.55, 0.42)));
}

// Traces an arch as part of a circle centred at hub height, passing through the arch's top when
// `grown` is 0 and ending 8 degrees below the hub at both sides. on_side supplies x for each
// point, so the line hugs the body before `out` pushes it away. The front wheel's hub height
// serves both arches.
Path round_arch(Anchor arch, double grown, double out, int steps = 16) {
  const Vec3 top = anchor(arch);
  const double hub = car_layout(CarKind::kSaloon).front_wheel.y;
  Path path;
  for (const Vec2& point : arc({top.z, hub}, top.y - hub + grown, -8, 188, steps))
    path.push_back(on_side(point.x, point.y) + kRight * out);
  return path;
}

/// Odd slots are at the front and even ones at the rear: studs, a chrome edge and a black one.
Fitting arch_trim(int slot) {
  const Anchor arch = slot % 2 ? Anchor::kFrontArch : Anchor::kRearArch;
  if (slot <= 2) return Fitting().pair({dotted_along(round_arch(arch, 0.13, 0.03), bead(0.07), 7), lamp(kOrange)});
  return Fitting().pair({tube(round_arch(arch, 0, 0.03), slot <= 4 ? 0.045 : 0.06, 4), slot <= 4 ? gold() : plastic()});
}

Fitting wide_arches(int) {
  Model flares;
  for (const Anchor arch : {Anchor::kFrontArch, Anchor::kRearArch}) {
    // Its root stays below the wing's shoulder line, which turns in over the arch.
    const Path root = round_arch(arch, 0.11, 0), edge = round_arch(arch, 0.01, 0.2);
    // The skin goes out from the body to the edge, then turns in by 0.04 as a lip. Rivets grown by
    // 0.08 are 0.3 of the way from root to edge, where the skin is about 0.06 out, so at 0.07 they
    // stand just proud of it.
    flares.add(skin({root, edge, round_arch(arch, -0.03, 0.2)}, {.closed = false}).two_sided(), plastic(0x2b2d32))
        .add(dotted_along(round_arch(arch, 0.08, 0.07), bead(0.025), 6), 0xc9cdd3);
  }
  return Fitting().pair(flares);
}

/// Coil-overs outside the body, as on a buggy: by one wheel or by both, singly or in twos.
Fitting springs(int slot) {
  if (slot == 1) return {};
  const int index = slot - 2, design = index % 5;
  // The wide coil is no taller than the bellows, so that its top stays below the door's swell.
  const double height = nth(design, {0.6, 0.85, 0.6, 0.7, 0.7}), radius = design == 4 ? 0.11 : 0.075;
  // The two cups sit 0.06 from either end of the rod: at 0.06 and 0.54 for a height of 0.6.
  Model strut(
      rod({}, kUp * height, 0.03, 4) + cylinder(radius + 0.02, 0.04, 5).at(0, 0.06, 0).repeat(2, kUp * (height - 0.12)),
      metal(0x70757f));
  if (design == 3) {
    strut.add(ellipsoid(0.26, 0.2, 0.26, 6).at(0, 0.18, 0).repeat(3, kUp * 0.17), rubber(bright(index % 8)));
  } else {
    strut.add(tube(helix(radius, height - 0.16, height * 6, 4), 0.022, 3).standing().at(0, 0.06, 0), bright(index % 8));
  }
  // The twin is a separate copy, so the strut is not read while it is being extended. This has to
  // follow the coil, or the twin would have none.
  if (design == 2) strut.add(Model(strut), kForward * 0.2);
  Model struts = placed(strut, on_side(-0.8, -1) + kRight * 0.15, {-22, 0, 2});
  // Indices 0 to 4 fit one strut a side; 5 to 9 repeat the five designs and add a second, leaning
  // the other way.
  if (index >= 5) struts.add(placed(strut, on_side(1.85, -1) + kRight * 0.15, {16, 0, 2}));
  return Fitting().pair(struts);
}

Fitting scissor_jack(int) {
  const Vec3 foot{anchor(Anchor::kSill).x + 0.06, kRoadLevel + 0.06, 1.3};
  // The two beams form half a diamond with its elbow at y = 0.17, z = 0.3, and mirror_z adds the
  // other half. The screw below runs through the elbows, so its 0.17 has to change with theirs.
  const Shape arms =
      (beam({0, 0.02, 0}, {0, 0.17, 0.3}, 0.12, 0.04) + beam({0, 0.17, 0.3}, {0, 0.32, 0}, 0.12, 0.04)).mirror_z();
  return Model((arms + box(0.24, 0.03, 0.26).repeat(2, kUp * 0.33)).at(foot), paint(kRed))
      .add(tube({{0, 0.17, -0.36}, {0, 0.17, 0.55}, {0, 0.32, 0.55}, {0, 0.32, 0.72}}, 0.018, 4).at(foot), metal());
}

}  // namespace

const std::vector<std::shared_ptr<Texture>>& sidewall_textures() {
  // Painted on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The selector row sets the count: an item added there gets a picture from
  // paint_sidewall's pattern branch without a change here.
  static const std::vector<TexturePtr> textures = [] {
    std::vector<TexturePtr> all;
    for (int i = 0; i < game::selector_row("dorlasticswtting").items; ++i) {
      all.push_back(painted_texture(512, 64, [i](Painter& painter) { paint_sidewall(painter, i); }, {.repeat = true}));
    }
    return all;
  }();
  return textures;
}

Fitting sidewalls(const MaterialPtr& material) {
  // v runs inwards from the radius 0.505 to 0.387, just clear of the rim, while x falls from 0.217
  // to 0.203, so the ring slopes in towards the wheel. u = 0 and u = 1 give the same point, which
  // closes it.
  const auto point = [](double u, double v) {
    const double radius = lerp(0.505, kRim + 0.012, v);
    return Vec3{lerp(kFace + 0.002, kFace - 0.012, v), radius * cos_degrees(u * 360), radius * sin_degrees(u * 360)};
  };
  // u goes up to 2, so a texture used here has to repeat, as those of sidewall_textures do.
  return {{surface(20, 1, point).uv_rect({0, 0}, {2, 1}), material}, Mount::kWheels};
}

void register_wheel_dressing() {
  // The names are lookup keys, not labels. "dorlasticswtting" also has to match the row that
  // sidewall_textures reads, so respelling it in one place would separate the two.
  set_slot_builder("Rimnewer", wheel_covers);
  set_slot_builder("Wheeldouons", hub_ornaments);
  set_slot_builder("BrakeDown", brakes);
  set_slot_builder("dorlasticswtting", sidewall_sample);
  set_slot_builder("DorTire", arch_trim);
  set_slot_builder("Fenderme", wide_arches);
  set_slot_builder("Spring", springs);
  set_slot_builder("Carj", scissor_jack);
}

}  // namespace content
