/*
 * Builds the flat art that goes on the bodywork: door stickers and their trim, side graphics,
 * bumper strips, hood and roof pictures, and rust. Most pieces start as a paint function run on a
 * sticker or panel, which is then put on both sides or wrapped onto the car's skin from above or
 * behind. Pieces meant to be seen together share a colour function or the same measurements. The
 * builders are handed over by register_body_stickers.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

/// The colour of the first four door stickers, and of the trim that goes with them.
Color first_sticker_color(int slot) { return bright(slot - 1); }

/// Racing numbers, names, shields and emblems.
void paint_door_sticker(Painter& painter, int slot) {
  // All measures below are fractions of the picture's height. door_sticker makes it 1.24 by 0.62,
  // so it is 2 units wide and its middle is at x = 1 unit. Slots up to 6 are numbers, 7 to 16
  // names, 17 to 26 winged shields, and later ones a trail of emblems.
  const Patch all = painter.whole();
  const Vec2 middle = all.center();
  const double unit = all.height;
  const Color color = slot <= 4 ? first_sticker_color(slot) : bright(slot % 8), ink = ink_on(color);
  if (slot <= 6) {
    // The plates are drawn about the origin with 1 as the full height, then stretched to pixels: a
    // radius of 0.48 fills 0.96 of the height.
    const Outline plate = nth<Outline>(slot - 1, {circle(0.48, 24),
                                                  rounded_rect(1.2, 0.9, 0.15),
                                                  regular_polygon(6, 0.5),
                                                  ellipse(1.5, 0.92, 24),
                                                  star(12, 0.5, 0.4),
                                                  {{-0.8, -0.45}, {0.55, -0.45}, {0.8, 0.45}, {-0.55, 0.45}}});
    painter.figure(stretched(plate, Vec2(unit)), middle, color)
        .text(nth(slot - 1, {"۱", "۲۲", "۷", "۹۹", "۵", "۳۳"}), all.shrunk(unit * 0.08), ink);
  } else if (slot <= 16) {
    painter.text(nickname(slot), {unit * 0.5, 0, all.width - unit * 0.5, unit * 0.86}, color)
        .icon(emblem(slot), {unit * 0.27, middle.y}, unit * 0.52, kCoal);
    painter.polygon({{0, unit * 0.95}, {all.width, unit * 0.8}, {all.width, unit * 0.95}}, kCoal);
  } else if (slot <= 26) {
    // The wings go on before the shield, which covers their middles. The bars get shorter going
    // down, reaching 0.98, 0.8 and 0.62 of a unit to either side.
    for (int feather = 0; feather < 3; ++feather) {
      const double reach = unit * (0.98 - feather * 0.18), y = unit * (0.28 + feather * 0.17);
      painter.line({{middle.x - reach, y}, {middle.x + reach, y}}, unit * 0.11, kCoal);
    }
    // The cast gives enumerator 0 for even slots and 3 for odd ones, so reordering LensShape would
    // change these shields.
    painter.figure(stretched(lens_outline(static_cast<LensShape>(slot % 2 * 3), 0.9), Vec2(unit)), middle, color)
        .icon(emblem(slot), middle, unit * 0.62, ink);
  } else {
    // The emblems shrink from 0.95 to 0.68 to 0.41 of the height while moving right and slightly
    // down, like a trail.
    for (int i = 0; i < 3; ++i)
      painter.icon(emblem(slot), {unit * nth(i, {0.45, 1.2, 1.75}), unit * (0.5 + i * 0.08)}, unit * (0.95 - i * 0.27),
                   color);
  }
}

Fitting door_sticker(int slot) {
  const Model art = sticker(
      fmt::format("door sticker {}", slot), 1.24, 0.62, [slot](Painter& painter) { paint_door_sticker(painter, slot); },
      128);
  return on_both_sides(placed(art, kForward * -0.008), anchor(Anchor::kFrontDoor).z, -0.42, true);
}

// Slots 1 to 4 go with the door stickers of the same number, as both take their colour from
// first_sticker_color. The strokes of slot 3 cover 10 * 0.22 + 0.1 = 2.3, close to the 2.4 of the
// other trims.
Fitting door_sticker_trim(int slot) {
  const Shape trim =
      nth<Shape>(slot - 1, {patch(rectangle(2.4, 0.08)), patch(rectangle(2.4, 0.03)).spread(2, {0, 0.07, 0}),
                            stroke({-0.05, -0.05}, {0.05, 0.05}, 0.08).spread(11, {0.22, 0, 0}),
                            patch({{-1.2, -0.05}, {1.2, -0.05}, {-1.2, 0.08}})});
  return on_both_sides({trim, paint(first_sticker_color(slot))}, 0.65, -0.79);
}

Fitting side_graphics(int slot) {
  // Slot 2 is pattern 0. Slots 3 and 4 have fixed main colours, coal and red, and the rest go
  // through the bright colours by remainder.
  const int index = slot - 2;
  const Color color = index == 1 ? rgb(kCoal) : index == 2 ? rgb(kRed) : bright(index % 8);
  const auto paint = [=](Painter& painter) {
    paint_pattern(painter, pattern(index), color, index == 2 ? rgb(kYellow) : bright(index % 8 + 2));
  };
  return on_both_sides(sticker(fmt::format("side graphics {}", slot), 5.7, 0.62, paint, 100), 0.4, -0.28);
}

Fitting wing_logo(int slot) {
  return on_both_sides(
      placed(emblem_sticker(emblem(slot + 3), 0.4, slot % 3 ? bright(slot % 8) : rgb(kCoal)), kForward * -0.008), -2.15,
      -0.06);
}

Fitting bumper_sticker(int slot) {
  const Color ground = slot % 3 ? bright(slot % 8) : rgb(kCoal);
  // Slot 12 has wording and colours of its own and ignores the ground chosen above. Among the
  // rest, odd slots carry an emblem and no border, and even slots a border and no emblem.
  const Model strip = slot == 12 ? sign_board("راننده تازه کار", 1.7, 0.26,
                                              {.background = kYellow, .ink = kCoal, .icon = "alert", .lit = false})
                                 : sign_board(saying(slot), 1.7, 0.26,
                                              {.background = ground,
                                               .ink = ink_on(ground),
                                               .icon = slot % 2 ? std::string(emblem(slot)) : "",
                                               .border = slot % 2 == 0,
                                               .lit = false});
  return {wrapped(strip, kFromBehind, on_rear(0, -0.58)), Mount::kRearBumper};
}

/// Slot 9 is the plain hood's washer jets. 2 to 4 are pictures, 6 to 8 their captions, and 5 and 10 their frame.
Fitting hood_graphic(int slot) {
  // The pictures, frame bars and captions are all placed from these two sizes and the same middle,
  // so they still fit together if a size changes.
  constexpr double kWidth = 1.5, kHeight = 1.1;
  const Vec3 middle = on_top(0, 2.85);
  const Shape& hood = saloon_skin(CarPart::kHood);
  const auto on_hood = [&](const Model& flat) {
    return Fitting(wrapped(flat, kFromAbove, middle, hood), Mount::kHood);
  };
  const auto picture = [&](std::string_view name, std::function<void(Painter&)> paint) {
    return on_hood(painted_panel(name, quad(kWidth, kHeight), std::move(paint), {.pixels = 160}));
  };
  switch (slot) {
    case 2:
      return picture("hood carpet", [](Painter& painter) { paint_carpet(painter, rgb(0x9c1c24), rgb(0x1b2a5c)); });
    // This takes the picture's rectangle out of the hood's own surface instead of wrapping a
    // panel, moved to middle.z so that it covers the same place.
    case 3:
      return own_picture(Region::from_above(moved(rectangle(kWidth, kHeight), {0, middle.z})).of(hood), kFromAbove,
                         Mount::kHood);
    case 4:
      return picture("hood sunrise", [](Painter& painter) {
        paint_pattern(painter.fill(kOrange), Pattern::kSunburst, rgb(kYellow), rgb(kRed));
        painter.icon("owl", painter.whole().center(), painter.whole().height * 0.8, kCoal);
      });
    // The upright bars start at the picture's edge, x 0.75, and end at 0.8. They are 0.1 taller
    // than the picture, so they also close the corners beside the bars of slot 10, which are just
    // as wide as the picture.
    case 5: return on_hood({patch(rectangle(0.05, kHeight + 0.1), kWidth / 2 + 0.025).mirror_x(), gold()});
    case 10: return on_hood({patch(rectangle(kWidth, 0.05), 0, kHeight / 2 + 0.025).mirror_y(), gold()});
    case 9:
      return Fitting({box(0.05, 0.03, 0.04).at(on_top(0.45, 2.32)).mirror_x(), kCoal}, Mount::kHood).pictured_as({});
    default:
      // The caption's middle is at -0.55 - 0.18 = -0.73, and half its height of 0.24 brings its
      // top to -0.61, just below the frame's outer edge at -0.6.
      return on_hood(placed(lettering(nth(slot - 6, {"ایران", "یادگاری", "شبگرد"}), 0.8, 0.24, kCoal),
                            {0, -kHeight / 2 - 0.18, 0}));
  }
}

Fitting roof_graphic(int slot) {
  const Vec3 middle = anchor(Anchor::kRoof);
  // Seen from above, the rectangle takes in whatever lies beneath it, so the height limit keeps
  // just the skin within 0.4 below the roof anchor.
  const Shape roof =
      Region::from_above(moved(rectangle(1.7, 1.7), {0, middle.z})).above(middle.y - 0.4).of(saloon_skin());
  if (slot == 1) return {};
  if (slot == 3) return own_picture(roof, kFromAbove, Mount::kRoof);
  // A check is an eighth of the width, about 0.21 on this 1.7 wide panel.
  const auto paint = [](Painter& painter) { painter.fill(Brush::checks(kCoal, kIvory, painter.whole().width / 8)); };
  return {wrapped(painted_panel("roof checks", quad(1.7, 1.7), paint, {.pixels = 128}), kFromAbove, middle, roof),
          Mount::kRoof};
}

/// Patches of rust that creep up from the sills, or have eaten most of the paint.
Fitting rust(int slot) {
  // The name holds the slot and width but not the height or rise. That is enough while a width of
  // 2.1 always comes with 1.8 and 0; a call that differed in those alone would reuse the name for
  // another picture.
  const auto stains = [slot](double width, double height, double rise) {
    return sticker(
        fmt::format("rust {} {}", slot, width), width, height,
        [=](Painter& painter) {
          // Blotches run from black to white, so their red channel serves as a plain level from 0
          // to 1. They are seeded with the slot, while the rust tone is the same for all slots.
          const Brush blotches = Brush::mottled(kBlack, kWhite, 22, 1024, slot),
                      tone = Brush::mottled(0x4d2410, 0xb8622a, 6, 1024);
          const double height = painter.whole().height;
          // Rust shows where the level, raised towards the foot, passes 0.62 on slot 2 or 0.36 on
          // the others. With rise 0.5 on slot 2, a level of 0.6 gives 0.23 at the foot, fully
          // opaque, and -0.27 at the top, clear. The 0.08 softens the edges. The brush refers to
          // locals here, so it must not outlive this call.
          painter.fill(Brush([&](Vec2 at) {
            return tone.at(at).with_alpha(
                smooth_step(0, 0.08, blotches.at(at).r + rise * (at.y / height - 0.5) - (slot == 2 ? 0.62 : 0.36)));
          }));
        },
        120);
  };
  Fitting fitting = on_both_sides(stains(6.2, 1.2, 0.5), 0.4, -0.4);
  // These panels lie flat, so they get no rise. Each is mounted with its own panel of the car, the
  // roof piece being taken from the body's skin.
  for (const auto& [part, mount, z] : {std::tuple(CarPart::kHood, Mount::kHood, 2.95),
                                       {CarPart::kTrunk, Mount::kTrunk, -2.6},
                                       {CarPart::kBody, Mount::kRoof, -0.05}}) {
    // The limit of 0.9 keeps the body's piece to the high part round the roof; without it the rust
    // would also land on lower surfaces under the sticker.
    fitting.add(wrapped(stains(2.1, 1.8, 0), kFromAbove, on_top(0, z),
                        Region().above(part == CarPart::kBody ? 0.9 : -1).of(saloon_skin(part))),
                mount);
  }
  return fitting;
}

}  // namespace

void register_body_stickers() {
  set_slot_builder("Doorbarchasbs", door_sticker);
  set_slot_builder("Lip", door_sticker_trim);
  set_slot_builder("Baraaz", side_graphics);
  set_slot_builder("Logoart", wing_logo);
  set_slot_builder("Backbarchasbs", bumper_sticker);
  set_slot_builder("Caposd", hood_graphic);
  set_slot_builder("Barefu", roof_graphic);
  set_slot_builder("Rustyyy", rust);
}

}  // namespace content
