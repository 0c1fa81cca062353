/*
 * Builds the lamps for the front of the car, from under the bumper up to the roof, and registers a
 * builder for each line. Many builders lay a Rail, a path of points on the car pushed slightly
 * outwards, and hand it with a design number and a size to lamps_along or lit_neon. Slot numbers
 * are cut into ranges or remainders to choose between lamps, neon and lit words, so moving a
 * threshold changes what existing slots show.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/lamp_lines.h"

// Lamps across the bumper, round the windscreen and on the roof.
namespace content {
namespace {

// Close to unit length, so multiplying it by 0.07 gives an offset of about that distance. It leans
// up as well as forward, and serves as the rail's outward direction too.
constexpr Vec3 kOffTheGlass{0, 0.5, 0.87};

Path across_the_front(double y, double half_width, Vec3 out) {
  Path path;
  // Seven points from left to right. half_width * i is a double before it is divided by 3, so the
  // fraction is kept: with 1.3, index 5 (i = 2) is at x = 0.87, where the guard's brackets go.
  for (int i = -3; i <= 3; ++i) path.push_back(on_front(half_width * i / 3, y) + out);
  return path;
}

// Works on its own copy, so the caller's path is unchanged. A negative `by` raises the path, which
// is how the guard sets lamps above its rail.
Path lowered(Path path, double by) {
  for (Vec3& point : path) point.y -= by;
  return path;
}

Fitting lamps_under_the_bumper(int slot) {
  const int design = slot - 2;
  // The bar stands just ahead of the bumper's chin, rather than through it.
  const Rail rail{lowered(across_the_front(-0.96, 1.3, kForward * 0.21), 0.1)};
  Model lamps(tube(lowered(across_the_front(-0.96, 1.3, kForward * 0.13), 0.06), 0.05, 4), plastic());
  lamps.add(design % 10 == 9 ? lit_neon(rail, design / 10, 0.14, lamp_color(design, 0))
                             : lamps_along(rail, design, 0.17));
  return {lamps, Mount::kFrontBumper};
}

/// They stand on a chrome rail.
Fitting lamps_on_the_guard(int slot) {
  const int design = slot + 25;
  const Path guard = across_the_front(-0.58, 1.3, kForward * 0.16);
  Model lamps(tube(guard, 0.025, 4) + box(0.04, 0.04, 0.2).at(guard[5] - kForward * 0.1).mirror_x(), chrome());
  if (slot % 5 != 0) return {lamps.add(lamps_along({lowered(guard, -0.09)}, design, 0.15)), Mount::kFrontBumper};

  // Every fifth slot puts its lamps on stalks, with tips about 0.36 above the rail. A tip shifts
  // with the lamp's size and rise: size 1.2 with no rise adds 0.2 * 0.25 = 0.05. The stalk starts
  // at the same share of the guard and stops 0.02 behind the tip.
  const Rail tips{lowered(guard, -0.36)};
  for (const LampPlace& each : lamp_layout(design, 9)) {
    const Vec3 tip = tips.at(each.share).position + kUp * (each.size - 1 + each.rise) * 0.25;
    lamps.add(rod(point_along(guard, each.share), tip - kForward * 0.02, 0.014, 3), chrome())
        .add(marker_lamp(design, 0.15, lamp_color(design, each.place)), tip);
  }
  return {lamps, Mount::kFrontBumper};
}

Fitting pillar_lamps(int slot) {
  const Shape& glass = saloon_window(CarWindow::kWindscreen);
  Rail rail{.outward = {0.45, 0.45, 0.77}};
  for (const double y : {0.34, 0.52, 0.72, 0.92}) {
    // Measures how far the glass reaches within a band 0.02 high, so that the rail follows the
    // pillar's slope. The clamp holds the result between 0.8 and 1.3.
    const double edge = Region().above(y - 0.01).below(y + 0.01).of(glass).bounds().max.x;
    rail.path.push_back(on_front(clamp(edge, 0.8, 1.3) + 0.04, y) + rail.outward * 0.07);
  }
  const Model lamps = slot > 22 ? lit_neon(rail, slot, 0.12, lamp_color(slot, 0)) : lamps_along(rail, slot - 1, 0.13);
  return Fitting().pair(lamps, Mount::kBody);
}

/// Lit words or figures on a black board that faces +z.
Model light_board(std::string_view name, double width, double height, std::function<void(Painter&)> paint) {
  // The black goes on first and the caller's painting over it. `paint` is moved into the lambda,
  // which then doesn't depend on the parameter outliving this call.
  const auto on_black = [paint = std::move(paint)](Painter& painter) { paint(painter.fill(0x08080c)); };
  return placed(painted_panel(name, quad(width, height), on_black, {.lit = true}), {}, {0, 180, 0})
      .add(box(width + 0.04, height + 0.04, 0.05).at(0, 0, -0.03), kCoal);
}

Model word_board(std::string_view words, int design, double width, double height) {
  return light_board(fmt::format("lit words {} {}", words, design), width, height, [=](Painter& painter) {
    const Patch all = painter.whole();
    painter.text(words, {all.height, 0, all.width - 2 * all.height, all.height}, lamp_color(design, 0));
    for (const double x : {all.height * 0.6, all.width - all.height * 0.6}) {
      painter.icon(emblem(design), {x, all.height / 2}, all.height * 0.85, lamp_color(design, 1));
    }
  });
}

/// Every fourth is a lit word, and some are neon.
Fitting windscreen_top_lights(int slot) {
  const Rail rail{across_the_front(0.86, 0.92, kOffTheGlass * 0.07), kOffTheGlass};
  // The boards alternate: slot 4 is index 1 and shows nickname(0), slot 8 is index 2 and shows
  // saying(1), slot 12 is index 3 and shows nickname(1).
  if (slot % 4 == 0) {
    const int index = slot / 4;
    const Model board =
        index % 2 ? word_board(nickname(index / 2), index, 1.1, 0.24) : word_board(saying(index / 2), index, 1.6, 0.22);
    return Model().add(board, rail.at(0.5));
  }
  // Takes slots 1, 15, 29 and so on, which are odd and so never caught by the test above. slot /
  // 98 is a whole-number division: the size stays 0.13 below slot 98 and then steps to 0.21.
  if (slot % 14 == 1) return lit_neon(rail, slot / 14, 0.13 + slot / 98 * 0.08, lamp_color(slot, 0));
  // Subtracting slot / 4 closes the gaps that the word boards leave: slots 3, 5 and 6 become
  // designs 3, 4 and 5.
  return lamps_along(rail, slot - slot / 4, 0.14).add(tube(lowered(rail.path, 0.05), 0.018, 3), kCoal);
}

/// The right one of a pair of glaring eyes.
Model lit_eye(int design) {
  const Outline lid = nth<Outline>(design, {{{-0.26, -0.09}, {0.16, -0.1}, {0.28, 0.13}},
                                            ellipse(0.42, 0.24, 10),
                                            {{-0.25, 0}, {0, -0.11}, {0.27, 0.03}, {0.05, 0.12}},
                                            arc({0, -0.1}, 0.23, 0, 180, 6)});
  const Color light = lamp_color(design * 3 + 5, 0);
  return Model(extrude(lid, 0.02).scaled(1.15), kCoal)
      .add(sheet(lid).facing(kForward).flipped_x().at(0, 0, 0.016), lamp(light))
      .add(sheet(ellipse(0.06, 0.13, 6)).facing(kForward).at(0.05, -0.01, 0.022), kCoal)
      .add(night_glow(0.4, light));
}

Fitting windscreen_foot_lights(int slot) {
  const Rail rail{across_the_front(0.42, 1.02, kOffTheGlass * 0.08), kOffTheGlass};
  // The tests must run from the highest range down, since slot 32 would pass all three: 32 and up
  // are eyes, 25 to 31 neon, 20 to 24 towns.
  if (slot > 31) return Model().add(lit_eye(slot), rail.at(0.75)).mirror_x();
  if (slot > 24) return lit_neon(rail, slot, 0.13, lamp_color(slot, 0));
  if (slot > 19) {
    const std::string_view town = nth(slot, {"تهران", "شیراز", "تبریز", "اصفهان", "مشهد"});
    return Model().add(word_board(town, slot, 0.95, 0.22), rail.at(nth(slot, {0.5, 0.72})));
  }
  return lamps_along(rail, slot + 40, 0.14);
}

/// Driving lamps and light bars, and then cab markers.
Fitting roof_lamps(int slot) {
  using enum LensShape;
  const Vec3 foot = on_top(0, 0.92) + kUp * 0.05;
  if (slot > 13) return {lamps_along({across_the_front(1.06, 0.8, {0, 0.08, 0.06})}, slot * 3, 0.16), Mount::kRoof};

  const struct {
    LensShape shape;
    int count;
    double size;
    std::uint32_t light;
  } sets[] = {{kRound, 4, 0.32, kWhiteLight},   {kSquare, 4, 0.3, kYellow},    {kRound, 6, 0.23, kAmberLight},
              {kOblong, 5, 0.28, kWhiteLight},  {kRound, 2, 0.42, kYellow},    {kHexagon, 5, 0.26, 0x7fdcff},
              {kSquare, 12, 0.14, kWhiteLight}, {kOval, 3, 0.38, kAmberLight}, {kStar, 4, 0.32, kYellow},
              {kTriangle, 5, 0.27, kRedLight},  {kSquare, 2, 0.4, kBlueLight}, {kDiamond, 6, 0.22, kGreenLight}};
  // Slots 6 and 7 both take the sixth set, the hexagons, but 6 has plastic housings and 7 chrome.
  // Slot 13 takes the twelfth and last, so the limit of 13 above and this table must change
  // together.
  const auto& [shape, count, size, light] = sets[slot < 7 ? slot - 1 : slot - 2];
  Model lamps(box(1.8, 0.04, 0.08).at(foot) + box(0.05, 0.24, 0.1).at(foot + Vec3{0.85, -0.11, 0}).mirror_x(), kCoal);
  for (int i = 0; i < count; ++i) {
    const Vec3 at = foot + Vec3{((i + 0.5) / count - 0.5) * 1.75, size * 0.42, 0.07};
    lamps.add(lamp_unit(shape, size, light, slot % 2 ? chrome() : plastic(), 0.14), at)
        .add(night_glow(size * 1.2, light), at);
  }
  return {lamps, Mount::kRoof};
}

/// Eleven lenses, each as one large lamp and as a cluster.
Fitting fog_lamps(int slot) {
  // Designs 0 to 10 are single large lamps. From 11 on the lenses start again through design % 11,
  // in clusters of three for odd designs and two for even.
  const int design = slot - 2, count = design < 11 ? 1 : 2 + design % 2;
  const Color light = rgb(nth(design, {kYellow, 0x7fdcffu, kAmberLight, kGreenLight, kWhiteLight}));
  const Vec3 middle = anchor(Anchor::kFogLamp);
  Model lamps;
  for (int i = 0; i < count; ++i) {
    // Dividing by 2.0 keeps the half: two lamps lie at -0.08 and 0.08 about the middle.
    const Vec3 at = on_front(middle.x + (i - (count - 1) / 2.0) * 0.16, middle.y) + kForward * 0.08;
    lamps.add(marker_lamp(design % 11, count == 1 ? 0.25 : 0.15, light), at, 18);
  }
  return Fitting().pair(lamps, Mount::kFrontBumper);
}

/// Item 1 leaves the lenses bare.
Fitting headlamp_rings(int slot) {
  if (slot == 1) return {};
  // Repeats the first point at the end, so that the stroke drawn by polyline comes full circle.
  // The arcs and the last two figures are passed without it and stay open.
  const auto closed = [](const Outline& outline) { return joined({outline, {outline.front()}}); };
  const Outline ring = nth<Outline>(slot - 2, {closed(circle(1, 10)),
                                               closed(regular_polygon(6, 1.05)),
                                               closed(rectangle(1.7, 1.7)),
                                               arc({}, 1, 160, 380, 6),
                                               closed(regular_polygon(4, 1.2)),
                                               arc({}, 1, 50, 310, 7),
                                               closed(regular_polygon(3, 1.25)),
                                               {{-1, 0.8}, {0, -1}, {1, 0.8}},
                                               {{-0.9, -0.9}, {0.9, 0.9}, {0, 0}, {-0.9, 0.9}, {0.9, -0.9}}});
  const Color light = lamp_color(nth(slot, {7, 10, 1, 0, 5, 3, 9}), 0);
  Model rings;
  for (const auto& [x, radius] : {std::pair(1.12, 0.11), {0.88, 0.092}}) {
    const Vec3 middle = on_front(x, anchor(Anchor::kHeadlamp).y);
    rings.add(wrapped({polyline(stretched(ring, Vec2(radius)), 0.036, 6), lamp(light, 1.1)}, kFromFront, middle))
        .add(night_glow(0.26, light), middle + kForward * 0.08, 25);
  }
  return Fitting().pair(rings);
}

}  // namespace

void register_front_lamp_lines() {
  set_slot_builder("Downlightfront", lamps_under_the_bumper);
  set_slot_builder("Gardlightfront", lamps_on_the_guard);
  set_slot_builder("Frontsotonlight", pillar_lamps);
  set_slot_builder("Lightfrontwind", windscreen_top_lights);
  set_slot_builder("Lightfrontwindoss", windscreen_foot_lights);
  set_slot_builder("Uplightss", roof_lamps);
  set_slot_builder("Fogfrontlightsf", fog_lamps);
  set_slot_builder("Headlight", headlamp_rings);
}

}  // namespace content
