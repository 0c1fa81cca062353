/*
 * Builds a lit cab sign, a swinging bunch of balloons and painted lettering for the hood. The slot
 * number picks shape, words, colours and trimmings by division and remainder, so few lines give
 * many designs. The two lettered pieces hand a paint function to a panel or sticker, and that
 * function lays out its drawing from the size the painter reports. The builders are handed over by
 * register_signs_and_balloons.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/lamp_lines.h"
#include "game/foundation/widgets/motions.h"

namespace content {
namespace {

/// Stands on y = 0; the words go in the lowest 0.36 of it.
Outline board_outline(int design) {
  // The remainder by 8 picks the shape, and cab_sign uses design / 8 % 3 for the trimmings, so the
  // pairs repeat after 24 designs. Slot 10 is design 9: shape 1, with bulbs.
  switch (design % 8) {
    case 0: return moved(rounded_rect(1.8, 0.42, 0.08, 1), {0, 0.21});
    case 1: return mirrored({{0.92, 0}, {0.92, 0.34}, {0.62, 0.5}, {0.22, 0.6}});
    case 2: return mirrored({{0.85, 0}, {0.98, 0.62}, {0.66, 0.42}, {0.46, 0.64}, {0.24, 0.44}, {0.01, 0.72}});
    case 3: return mirrored({{0.72, 0}, {0.98, 0.2}, {0.9, 0.26}, {1.12, 0.52}, {0.6, 0.42}, {0.1, 0.42}});
    case 4: return mirrored({{0.9, 0}, {0.9, 0.4}, {0.26, 0.4}, {0.3, 0.56}, {0.16, 0.7}, {0.01, 0.8}});
    case 5: return mirrored({{1, 0}, {0.76, 0.46}});
    case 6: return moved(squircle(1.9, 0.52, 3, 14), {0, 0.22});
    default: return mirrored({{0.92, 0}, {0.92, 0.38}, {0.64, 0.38}, {0.64, 0.5}, {0.32, 0.5}, {0.32, 0.64}});
  }
}

// Three sources take turns, and dividing by 3 steps through each without gaps: design 7 is
// saying(2), design 8 the third entry of the list below.
std::string_view board_words(int design) {
  if (design % 3 == 0) return nickname(design / 3);
  if (design % 3 == 1) return saying(design / 3);
  return nth(design / 3, {"تهران - شمال", "بچه آبادان", "شیر کویر", "عروس جاده", "ماشاءالله", "یا علی مدد", "غریب آشنا",
                          "پهلوان", "سالار دشت"});
}

/// Lit from inside, on two legs behind the roof's lamps.
Fitting cab_sign(int slot) {
  const int design = slot - 1;
  const Outline outline = board_outline(design);
  const Bounds extent = sheet(outline).bounds();
  // The outline and bounds are captured as copies, so the function stays valid after cab_sign has
  // returned.
  const auto paint = [design, outline, extent](Painter& painter) {
    // Pixels per unit of board. The pixel lambda also turns y over, as the picture counts down
    // from the top: on a board 1.84 wide and 0.6 high painted 72 pixels high, unit is 120 and
    // {-0.7, 0.38} becomes {26.4, 26.4}.
    const double unit = painter.whole().height / extent.size().y;
    const auto pixel = [&](Vec2 at) { return Vec2{at.x - extent.min.x, extent.max.y - at.y} * unit; };
    const Color ground = design % 5 == 4 ? rgb(kCoal) : bright(design),
                trim = design % 2 ? rgb(kYellow) : ink_on(ground);
    // The first point is repeated at the end, or the border would stay open along its last side.
    Outline border = joined({outline, {outline.front()}});
    for (Vec2& point : border) point = pixel(point);
    const Vec2 corner = pixel({-0.7, 0.38});
    painter.fill(ground)
        .line(border, unit * 0.07, trim)
        .text(board_words(design), {corner.x, corner.y, unit * 1.4, unit * 0.35}, ink_on(ground));
    // The emblem reaches from about 0.375 to 0.565, so lower boards go without one.
    if (extent.max.y > 0.55) painter.icon(emblem(design), pixel({0, 0.47}), unit * 0.19, trim);
  };
  Model board = painted_panel(fmt::format("cab sign {}", slot), sheet(outline).at(0, 0, -0.045), paint,
                              {.pixels = 120, .lit = true});
  // The slab is 0.08 thick, so its face is at z -0.04 and the painted sheet at -0.045 stays clear
  // of it. The face looks towards −z until the half turn at the end points it forward.
  board.add(extrude(outline, 0.08), plastic(bright(design)))
      .add(box(0.06, 0.36, 0.06).at(0.6, -0.16, 0).mirror_x(), chrome());
  if (design / 8 % 3 == 1) {
    for (const Vec2& corner : outline) board.add(bead(0.05).at(corner.x, corner.y, -0.04), lamp(lamp_color(design, 0)));
  }
  if (design / 8 % 3 == 2) board.add(tassel(0.14).at(0, 0, -0.04).spread(9, {0.18, 0, 0}), bright(design + 2));
  return {placed(board, on_top(0, 0.7) + kUp * 0.2, {0, 180, 0}), Mount::kRoof};
}

/// Tied at the origin.
Model balloon_bunch(int slot) {
  const Shape round = lathe({{0.03, -0.46}, {0.24, -0.24}, {0.35, 0.04}, {0.25, 0.3}, {0, 0.4}}, 7, 180);
  const Shape two_ends = lathe({{0, -0.7}, {0.14, -0.55}, {0.14, 0.55}, {0, 0.7}}, 6, 180);
  const struct {
    Shape balloon;
    int count;
    double fan;  ///< units between neighbours
  } bunches[] = {{round, 3, 0.62},
                 {extrude(lens_outline(LensShape::kHeart, 0.8), 0.24, 0.08), 3, 0.8},
                 {extrude(star(5, 0.52, 0.26), 0.2, 0.07), 3, 0.85},
                 {round.scaled(0.85), 8, 0.24},
                 {two_ends, 5, 0.36},
                 {round.scaled(2.4).faces_colored_by(
                      [](Vec3 at, Vec3) { return at.y > -0.5 && at.y < 0.1 ? rgb(0x404040) : kWhite; }),
                  1, 0},
                 {round + ellipsoid(0.2, 0.7, 0.16, 5).at(0.15, 0.62, 0).mirror_x(), 2, 1},
                 {torus(0.3, 0.13, 8, 4).along_z(), 4, 0.62}};
  // The slot indexes the array directly, so it must be from 1 to 8.
  const auto& [balloon, count, fan] = bunches[slot - 1];
  Model bunch;
  for (int i = 0; i < count; ++i) {
    // Centres the row on x = 0: three balloons 0.62 apart stand at -0.62, 0 and 0.62. Dividing by
    // 2.0 keeps the half step that an even count needs. The lists of heights and depths are
    // shorter than the largest count, 8, so this relies on nth taking an index past the end.
    const Vec3 at{(i - (count - 1) / 2.0) * fan, 2.2 + nth(i, {0.0, 0.55, 0.1, 0.9}), nth(i, {0.0, -0.25, 0.25})};
    bunch.add(balloon.at(at), glossy(slot == 2 ? rgb(nth(i, {kRed, kPink})) : bright(slot + i), 0.7))
        .add(rod({}, at + kUp * balloon.bounds().min.y * 0.6, 0.012, 3), kIvory);
  }
  return bunch;
}

Fitting balloons(int slot) {
  // The part's origin is the knot, where the strings meet, so the swing turns the bunch about its
  // tie. The name passed to descendant has to match the part's name.
  return Fitting(Model(bead(0.06).at(on_top(0.9, -2.5)), chrome()))
      .part("Balloons", {on_top(0.9, -2.5)}, balloon_bunch(slot))
      .wired([](Object& knot) { knot.descendant("Balloons").add<game::PingPongRotation>().maxAngle = 6; });
}

/// Sign-writer's lettering with a shadow, read from ahead.
Fitting hood_lettering(int slot) {
  const auto paint = [slot](Painter& painter) {
    const auto [x, y, width, height] = painter.whole();
    const Color ink = bright(slot - 2).shaded(0.9);
    const std::string_view words = slot % 2 ? saying(slot / 2) : nickname(slot / 2 - 1);
    // The room leaves 0.4 of the height free at either end. An emblem centred at 0.2 and 0.38 wide
    // takes 0.01 to 0.39 of that, so it stays off the words.
    const Patch room{height * 0.4, 0, width - height * 0.8, height * 0.85};
    // The shadow is painted first and 2 pixels off, so the coloured words cover all but its edge.
    painter.text(words, {room.x + 2, 2, room.width, room.height}, kCoal).text(words, room, ink);
    if (slot % 4 < 2) painter.line({{room.x, height * 0.92}, {width - room.x, height * 0.92}}, height * 0.06, ink);
    for (const double at : {height * 0.2, width - height * 0.2})
      painter.icon(emblem(slot - 2), {at, height / 2}, height * 0.38, ink);
  };
  const Model words = placed(sticker(fmt::format("hood words {}", slot), 2, 0.66, paint, 120), {0, 0, -0.012});
  const Vec3 middle = on_top(0, 3.08);
  return Fitting(wrapped(words, kFromAbove, middle, saloon_skin(CarPart::kHood)), Mount::kHood)
      .pictured_with(panel_under(words, kFromAbove, middle));
}

}  // namespace

void register_signs_and_balloons() {
  set_slot_builder("Sartablo", cab_sign);
  set_slot_builder("Balloonbad", balloons);
  set_slot_builder("Textlogotruck", hood_lettering);
}

}  // namespace content
