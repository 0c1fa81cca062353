/*
 * Builds fittings that dress the whole car: police markings, lorry gear, off-road equipment,
 * animal costumes and rooms on the roof. Each builder takes a slot number and returns a new
 * fitting, empty for some slots, and they share no changing state. Places come mostly from on_top,
 * on_side, on_front and on_rear, with small offsets that sink a shape into the body or lift it
 * clear. Lettering and patterns are drawn by callbacks handed to painted panels and stickers.
 * register_whole_car_kits ties the builders to their names.
 */
#include <fmt/format.h>

#include "content/accessories/cargo/goods.h"
#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

Fitting livery(std::string_view name, Color color, bool checked) {
  // Captures by value and copies the name into a string of its own, so that the callback stays
  // valid however long the panel keeps it.
  const auto paint = [=, name = std::string(name)](Painter& painter) {
    // The door patch is the middle 40 % of the strip, from 0.3 to 0.7 of its width. It is painted
    // plain over the checks and before the text, or the name would be lost in the pattern.
    const Patch all = painter.whole(), doors{all.width * 0.3, 0, all.width * 0.4, all.height};
    painter.fill(checked ? Brush::checks(color, kYellow, all.height / 2) : Brush(color))
        .rect(doors, color)
        .text(name, doors, kIvory);
  };
  Fitting kit = on_both_sides(painted_panel(fmt::format("livery {}", name), quad(5.4, 0.44), paint), 0.5, -0.33, true);
  // The qualifier is needed because the local lambda `paint` hides the function of that name.
  return kit.add(
      wrapped({quad(1.1, 1.5), content::paint(color)}, kFromAbove, on_top(0, 3), saloon_skin(CarPart::kHood)),
      Mount::kHood);
}

/// Slot 3 adds to the first livery.
Fitting police_kit(int slot) {
  switch (slot) {
    case 2: return livery("پلیس", rgb(0x0d7a45), false);
    case 3:
      return Fitting(
                 wrapped(placed(emblem_sticker("security", 0.8, kYellow), kForward * -0.01), kFromAbove, on_top(0, 3)),
                 Mount::kHood)
          .add(placed(good("searchlight", rgb(kCoal)), on_top(1.3, 1.95), {}, 0.6).mirror_x());
    case 4: return livery("پلیس راه", rgb(kBlue), true);
    case 5:
      // The bars are one thin rod repeated nine times between x = -1 and 1. Its ends are raised by
      // 0.05 and 0.08 to keep it off the surface.
      return livery("یگان ویژه", rgb(kCoal), false)
          .add({dotted_along({{-1, 0, 0}, {1, 0, 0}},
                             rod(on_top(0, 1) + kUp * 0.05, on_top(0, 2.05) + kUp * 0.08, 0.015, 3), 9),
                plastic()});
    default: return {};
  }
}

/// The same face towards the front and the rear.
Model both_ways(const Model& face, Vec3 at) {
  // The second copy is turned round rather than shared, so that lettering reads correctly from
  // behind as well. The faces are 0.05 from the middle, which leaves 0.005 between them and the
  // 0.09 thick headboard of lorry_kit.
  return Model().add(face, at - kForward * 0.05).add(face, at + kForward * 0.05, 180);
}

/// A rack behind the cabin (1), stacks (12), tanks (13) and a headboard (14). The rest are plates and pictures for
/// them.
Fitting lorry_kit(int slot) {
  // The rack's place along the car and the height of its top bar. The plates, headboard and stacks
  // are measured from these, so that they still meet the rack if it moves.
  constexpr double kRack = -2.2, kTop = 1.45;
  const Vec3 foot = on_top(1.12, kRack), board{0, kTop + 0.4, kRack};
  const Color color = bright(slot % 8);
  switch (slot) {
    // One tube goes up from a foot, across and down to the mirrored foot. The seven uprights are
    // 0.5 tall about y = 1.2, so they fill the space from the lower bar at 0.95 to the top bar at
    // 1.45.
    case 1:
      return Model(bent_tube({foot, {1, kTop, kRack}, {-1, kTop, kRack}, foot * Vec3{-1, 1, 1}}, 0.05) +
                       box(2.15, 0.05, 0.05).at(0, 0.95, kRack) +
                       box(0.04, 0.5, 0.04).at(0, 1.2, kRack).spread(7, {0.27, 0, 0}),
                   paint(kRed));
    case 12:
      return Fitting().pair(placed(Model(tube({{0, 0, 0}, {0, 1.7, 0}, {0.05, 1.95, -0.22}}, 0.075, 6), chrome())
                                       .add(cylinder(0.12, 0.8, 7).at(0, 0.5, 0), metal(0x70757f)),
                                   on_top(1.34, kRack + 0.3)));
    case 13: {
      // Short of the rear wheel arch's lip, which its front end would stand through.
      const Vec3 tank = on_side(-2.65, -0.6) + kRight * 0.12;
      return Fitting().pair(Model(cylinder(0.2, 0.65, 8).along_z().at(tank), chrome(0xc9d0da))
                                .add(cylinder(0.21, 0.05, 8).along_z().at(tank).spread(2, {0, 0, 0.36}), kCoal));
    }
    // The board is 0.8 tall about y = 1.85, so it stands on the rack's top bar at 1.45. The lamps
    // are at 2.29, just over its upper edge.
    case 14:
      return Model(box(2.2, 0.8, 0.09).at(board), wood())
          .add(bead(0.06).at(board + kUp * 0.44).spread(7, {0.35, 0, 0}), lamp(kOrange));
    default: break;
  }
  // Slots 1, 12 and 13 have returned by now, so this takes 2 to 11, the number plates. Anything
  // above 14 goes on to the headboard pictures.
  if (slot < 14) {
    const Outline shape = nth<Outline>(
        slot, {rounded_rect(1.1, 0.5, 0.08, 1), ellipse(1.1, 0.62, 12), stretched(regular_polygon(6, 0.36), {1.6, 1})});
    const auto paint = [=](Painter& painter) {
      painter.fill(color).text(nth(slot, {"۱۹۲۱", "۲۶۲۴", "۹۱۱", "۳۶۰", "۱۲", "۴۴۰", "۸۸", "۵۰۰", "۷۷۷"}),
                               painter.whole().shrunk(painter.whole().height * 0.14), ink_on(color));
    };
    return both_ways(painted_panel(fmt::format("lorry code {}", slot), sheet(shape), paint), {0, kTop + 0.24, kRack});
  }
  // The dark middle goes over the pattern to keep the text readable. Odd slots take a saying and
  // even ones a nickname, both by half the slot: 16 gives nickname(8) and 17 saying(8).
  const auto paint = [=](Painter& painter) {
    const Patch middle = painter.whole().shrunk(painter.whole().height * 0.2);
    paint_pattern(painter.fill(color), pattern(slot), ink_on(color), bright(slot + 3));
    painter.rect(middle, kCoal, 8).text(slot % 2 ? saying(slot / 2) : nickname(slot / 2), middle, kIvory);
  };
  // At 2.1 by 0.7 the picture leaves a 0.05 rim of the 2.2 by 0.8 board showing all round.
  return both_ways(painted_panel(fmt::format("headboard {}", slot), quad(2.1, 0.7), paint, {.pixels = 96, .lit = true}),
                   board);
}

Fitting off_road_kit(int slot) {
  // Slot 1 stays bare; any other number gets the same full kit.
  if (slot == 1) return {};
  // `intake` and `head` are the two ends of the air pipe, and `winch` is the drum's axis. The
  // other shapes are placed from these three points, so each group moves as one.
  const Vec3 intake = on_side(2.2, -0.05) + kRight * 0.05, head = on_side(0.95, 0.95) + Vec3{0.14, 0.38, 0},
             winch = on_front(0, -0.5) + kForward * 0.2;
  // The point 0.35 below `head` makes the last stretch of pipe upright. The winch's tray is 0.06
  // thick and centred 0.14 below the axis, so its top is at 0.11, just where the drum of radius
  // 0.11 rests.
  return Model(bent_tube({intake, intake + Vec3{0, 0.25, -0.3}, head - kUp * 0.35, head}, 0.07) +
                   box(0.18, 0.2, 0.3).at(head + kForward * 0.06) + box(1.1, 0.06, 0.4).at(winch - kUp * 0.14),
               plastic())
      .add(cylinder(0.11, 0.5, 7).along_x().at(winch), metal())
      .add(box(0.2, 0.26, 0.26).at(winch + kRight * 0.35).mirror_x() +
               torus(0.07, 0.025, 6, 3).along_x().at(winch + Vec3{0, -0.1, 0.2}),
           paint(kRed))
      .add(spare_wheel(0.52, 0.34), on_rear(0.72, 0) + Vec3{0, 0.2, -0.25}, 90)
      .add(good("jerrycan", rgb(kOlive)), on_rear(-0.85, 0) + Vec3{0, -0.1, -0.18}, 90);
}

/// Dresses the car as an animal.
Fitting costume(int slot) {
  // The ears stand on the roof inboard of where it falls away to the sides.
  const Vec3 nose = on_front(0, -0.12), brow = on_top(0.66, 0.55) + Vec3{0, 0.03, 0}, rump = on_top(0, -2.85);
  // The inner ear is the same outline at 0.7 of the size. The ear is 0.1 thick, so its front is at
  // 0.05 and the lining at 0.056 lies just before it. Both get the same tilt, and mirroring comes
  // last so that the other ear leans the opposite way.
  const auto ears = [&](const Outline& outline, Tint fur, Tint inside) {
    return Model(extrude(outline, 0.1).turned(0, 0, -14).at(brow).mirror_x(), fur)
        .add(
            sheet(outline).scaled(0.7).facing(kForward).turned(0, 0, -14).at(brow + Vec3{0.02, 0.08, 0.056}).mirror_x(),
            inside);
  };
  // The whiskers of one side fan out in steps of 24 degrees about the nose. They are mirrored only
  // after they have been moved there.
  const auto snout = [&](Tint color) {
    return Model(ellipsoid(0.44, 0.3, 0.3, 6).at(nose), color)
        .add(rod({0.25, 0, 0}, {1.25, 0, 0}, 0.016, 3)
                 .turned(0, 0, -12)
                 .ring(3, kForward, 24)
                 .at(nose + kForward * 0.12)
                 .mirror_x(),
             kCoal);
  };
  // Starts 0.1 below the rump so that no gap shows at the root, and thins to half its thickness at
  // the tip.
  const auto tail = [&](Tint color, double thickness) {
    return Model(tapered_tube(spline({{0, -0.1, 0}, {0, 0.5, -0.5}, {0.2, 1.3, -0.3}, {0.4, 1.7, -0.7}}, 2), thickness,
                              thickness * 0.5, 5)
                     .at(rump),
                 color);
  };
  // The balls sit at the tube's last point, {0.3, 1, 0.6}, so the two have to be changed together.
  const auto feelers = [&] {
    return Model(tube({{0, 0, 0}, {0.1, 0.7, 0.2}, {0.3, 1, 0.6}}, 0.03, 3).at(brow).mirror_x() +
                     sphere(0.14, 6).at(brow + Vec3{0.3, 1, 0.6}).mirror_x(),
                 kCoal);
  };
  // The same callback paints the long sides (5.4 by 0.9) and the hood (2 by 1.7), so it has to
  // suit both proportions. The two callers fill the whole patch with a repeating pattern.
  const auto coat = [&](std::string_view name, std::function<void(Painter&)> paint) {
    // As long as the liveries, which end where the rear skin turns in to the tail.
    return on_both_sides(sticker(name, 5.4, 0.9, paint), 0.5, -0.32)
        .add(wrapped(sticker(name, 2, 1.7, paint), kFromAbove, on_top(0, 2.95), saloon_skin(CarPart::kHood)),
             Mount::kHood);
  };
  const Shape fangs =
      dotted_along(round_the_nose(-0.55, 1.2, 0.08), cone(0.11, 0.3, 3).turned(180, 0, 0).at(0, -0.1, 0), 9);
  // A spine's profile goes from 0.01 below the surface to 0.5 above it.
  Model spines;
  // Each leans with the panel that it stands on and is set into it less than the roof is thick, so that none comes
  // through the ceiling; none stands where the roof breaks into the rear glass.
  for (const double z : {-2.7, -2.1, -0.7, 0.0, 0.7, 2.7, 3.4})
    spines.add(stood_on_top({extrude_x({{0.3, -0.01}, {-0.3, -0.01}, {-0.2, 0.5}}, 0.08), kGreen}, 0, z));
  // Slot 1 and numbers above 8 have no case and get the spined costume at the end.
  switch (slot) {
    case 2:
      return ears({{-0.35, -0.1}, {0.35, -0.1}, {0.05, 0.7}}, kOrange, 0xf7b8d0)
          .add(snout(kPink))
          .add(tail(kOrange, 0.14));
    case 3:
      // The 1.7 tall ellipse is moved up by 0.7 and so runs from -0.15 to 1.55. Its foot is then
      // sunk into the roof, and the tilt in `ears` turns it about a point near the foot instead of
      // its middle.
      return ears(moved(ellipse(0.46, 1.7, 8), {0, 0.7}), kIvory, 0xf7b8d0)
          .add(snout(kPink))
          // The teeth hang from the snout in front of the grille, clear of the bumper and the plate below.
          .add(box(0.2, 0.3, 0.05).at(nose + Vec3{0.11, -0.25, 0.2}).mirror_x() +
                   sphere(0.36, 6).at(rump - kForward * 0.3),
               kIvory);
    case 4:
      return ears(moved(circle(0.42, 10), {0.15, 0.3}), 0x8d8c90, 0xf7b8d0).add(snout(kCoal)).add(tail(0xf7b8d0, 0.05));
    case 5:
      return Model(
                 extrude_x({{0.6, -0.1}, {-0.5, -0.1}, {-0.7, 1.1}, {0, 0.75}}, 0.14, 0.05).at(anchor(Anchor::kRoof)) +
                     extrude_x({{0.2, 0}, {-0.9, 1.1}, {-0.6, 0.1}, {-0.9, -0.6}}, 0.1).at(rump) +
                     extrude_up({{1.4, 1}, {2.4, -0.2}, {1.4, 0.2}}, 0.06).at(0, -0.7, 0).mirror_x(),
                 paint(0x5d7fa3))
          .add(fangs, kIvory)
          .add(tube(round_the_nose(-0.5, 1.25, 0.06), 0.06, 4), kRed);
    case 6:
      return Model(tapered_tube(spline({{0, -0.1, 0}, {0.7, 0.2, 0}, {0.95, 0.8, 0.5}}, 3), 0.17, 0.02, 5)
                       .at(brow)
                       .mirror_x(),
                   kSand)
          .add(torus(0.26, 0.05, 10, 4).along_z().at(nose + Vec3{0, -0.35, 0.2}), gold())
          .add(tail(0x5a3018, 0.06));
    case 7:
      return coat("ladybird",
                  [](Painter& painter) { paint_pattern(painter.fill(kRed), Pattern::kDots, rgb(kCoal), rgb(kCoal)); })
          .add(feelers());
    case 8:
      // The wing's ellipse is 2 long and moved by 1, so its inner end is at the origin and the
      // turn swings it about its root.
      return coat("bee", [](Painter& painter) { painter.fill(Brush::stripes(kYellow, kCoal, 22)); })
          .add(feelers()
                   .add(extrude_up(moved(ellipse(2, 0.9, 8), {1, 0}), 0.02)
                            .turned(0, 25, 28)
                            .at(on_top(0.3, -0.5))
                            .mirror_x(),
                        glass(0xbfe4ff, 0.6))
                   .add(cone(0.16, 0.8, 5).along(-kForward).at(rump - kForward * 0.5), kCoal));
    default:
      return spines.add(tail(kGreen, 0.24))
          .add(fangs, kIvory)
          .add(sheet({{0, 0}, {0.9, 0.2}, {1.1, 0.6}, {1.7, 0.7}, {1.9, 1.5}, {0.6, 1.1}})
                   .two_sided()
                   .turned(0, 25, 0)
                   .at(on_top(0.9, -0.3))
                   .mirror_x(),
               kPurple);
  }
}

/// A room on the roof that reaches down to the trunk, and what makes it that kind of home.
Fitting mobile_home(int slot) {
  // These give a length of 4.15 and a middle at z = -0.975. The walls, roofs and trims are derived
  // from them.
  constexpr double kWidth = 2.6, kFloor = 1.2, kEaves = 2.35, kFront = 1.1, kBack = -3.05,
                   kMiddle = (kFront + kBack) / 2, kLength = kFront - kBack;
  // The profile seen from the side, as z and y, which is then extruded across the car. The floor
  // is level over the cabin, slopes down behind it and ends low at 0.3 over the trunk. The 0.08
  // drops the cabin floor to 1.12.
  const Outline side{{kBack, 0.3},     {-2.1, 0.3},    {-1.15, kFloor - 0.08}, {kFront, kFloor - 0.08},
                     {kFront, kEaves}, {kBack, kEaves}};
  // The windows are laid on in two layers: frames at 1.2 times the size, 0.008 off the wall, then
  // lit panes at 0.016. The smaller pane in front leaves the frame showing as a border, and the
  // gaps keep the layers from flickering.
  const auto room = [&](Tint walls, const Outline& window, Tint frames) {
    // Three windows on each side, at z = -2.225, -0.975 and 0.275, and two at the front. The
    // outline is scaled about its origin, so it has to be roughly centred there.
    const auto panes = [&](double size, double out) {
      const Shape pane = sheet(window).scaled(size);
      return pane.facing(kRight).at(kWidth / 2 + out, 1.75, kMiddle).spread(3, {0, 0, 1.25}).mirror_x() +
             pane.facing(kForward).at(0.55, 1.75, kFront + out).mirror_x();
    };
    return Model(extrude_x(side, kWidth), walls)
        .add(panes(1.2, 0.008) + quad(0.8, 1.7).at(0, 1.25, kBack - 0.01), frames)
        .add(panes(1, 0.016), night_lamp(0x27465f));
  };
  // Lets roofs be modelled with y = 0 at the eaves and z = 0 at the middle of the room. A block at
  // z = -1.2 ends up at -2.175 in the car.
  const auto on_top_of = [&](const Shape& shape) { return shape.at(0, kEaves, kMiddle); };
  // Overhangs the walls by 0.25 at the sides (1.55 against 1.3) and by 0.15 at either end, and
  // starts 0.05 below the eaves to close the joint.
  const auto gable = [&](double height) {
    return on_top_of(extrude({{-1.55, -0.05}, {1.55, -0.05}, {0, height}}, kLength + 0.3));
  };
  // The arch is moved down by 0.33 to bring its middle near the origin, as `room` needs for its
  // windows.
  const Outline square = rectangle(0.6, 0.5), arch = moved(pointed_arch(0.5, 0.7, 2), {0, -0.33});
  switch (slot) {
    case 2:
      return room(kIvory, rounded_rect(0.85, 0.45, 0.1, 1), kCoal)
          .add(box(kWidth + 0.02, 0.14, kLength + 0.02).at(0, 1.32, kMiddle), kOrange)
          .add(on_top_of(bevel_box(1, 0.3, 1.2, 0.08)), 0xb9bec6);
    case 3:
      // The trims are 0.01 larger than the room, so they stand 0.005 proud of the walls. They lie
      // at y = 1.3 and 2.18, clear of the window frames, which span 1.45 to 2.05.
      return room(0x9a6a3c, square, kIvory)
          .add(gable(1), 0xa82c22)
          .add(on_top_of(block(0.35, 1.2, 0.35).at(0.7, 0, -1)), 0x70757f)
          .add(box(kWidth + 0.01, 0.025, kLength + 0.01).at(0, 1.3, kMiddle).repeat(2, kUp * 0.88), 0x5a3018);
    case 4:
      // The slats are 0.92 deep in a tower of 0.9 and so show by 0.01 on two opposite sides. The
      // copy turned by 90 degrees does the other two.
      return room(0xd2a56d, arch, kTeal)
          .add(on_top_of(block(0.9, 1.4, 0.9).at(0, 0, -1.2) + dome(0.9, 8).at(0, 0, 0.8)), 0xd2a56d)
          .add(on_top_of((box(0.12, 0.7, 0.92).spread(3, {0.26, 0, 0})).ring(2, kUp, 90).at(0, 0.9, -1.2)), 0x4d2f16);
    case 5:
      return room(0x1f5fae, arch, kYellow)
          .add(on_top_of(lathe({{0.85, 0}, {0.85, 0.25}, {1.05, 0.6}, {0.75, 1.15}, {0, 1.7}}, 10, 70)), paint(kTeal))
          .add(on_top_of(cone(0.09, 0.6, 5).at(1.15, 0.3, 1.9).mirror_x().mirror_z() + bead(0.12).at(0, 1.78, 0)),
               gold());
    case 6:
      // A cylinder as wide as the room, flattened to half its height and centred on the eaves. The
      // lower half is hidden inside, and the upper one makes a vault 0.65 high.
      return room(0x8b9098, circle(0.25, 8), kRed)
          .add(on_top_of(cylinder(1.3, kLength, 10).along_z().scaled(1, 0.5, 1)), chrome(0xc9d0da));
    case 7:
      // The 0.8 high roof is centred at 1.4, so it starts at 1.0, the top of the block. The lit
      // boxes pass right through the block and show as windows on opposite sides.
      return room(0xf2d16b, square, kBlue)
          .add(on_top_of(block(2.2, 1, 2.2).at(0, 0, -0.9)), 0xf2d16b)
          .add(on_top_of(cone(1.8, 0.8, 4).turned(0, 45, 0).at(0, 1.4, -0.9)), kBlue)
          .add(on_top_of(box(2.22, 0.45, 0.6).at(0, 0.55, -0.9) + box(0.6, 0.8, 2.22).at(0, 0.4, -0.9)),
               night_lamp(0x27465f))
          .add(on_top_of(level_frame(2.5, 1.8, 0.05).at(0, 0.45, 1.1) +
                         block(0.05, 0.45, 0.05).at(1.22, 0, 1.1).spread(3, {0, 0, 0.87}).mirror_x()),
               kIvory);
    default: {
      // Strips 0.4 wide repeat every 0.8, so each colour leaves gaps of its own width. Shifts of
      // 0.2 and -0.2 set the two colours 0.4 apart, and together they close into a striped awning
      // 4 long.
      const auto strips = [&](double shift) {
        return box(0.75, 0.03, 0.4)
            .turned(0, 0, -24)
            .at(kWidth / 2 + 0.33, 2.2, kMiddle + shift)
            .spread(5, {0, 0, 0.8})
            .mirror_x();
      };
      return room(kGreen, rectangle(0.95, 0.55), kIvory)
          .add(strips(0.2), kRed)
          .add(strips(-0.2), kIvory)
          .add(both_ways(sign_board("چایخانه", 2.2, 0.65, {.background = kRed, .icon = "coffee"}),
                         {0, kEaves + 0.33, kFront - 0.2}))
          .add(good("samovar", kWhite), {0, kEaves, -1.5}, 90, 1.3);
    }
  }
}

}  // namespace

// The builders are local to this file, so these names are the only way to reach them from
// elsewhere.
void register_whole_car_kits() {
  set_slot_builder("Policesa", police_kit);
  set_slot_builder("TruckCode", lorry_kit);
  set_slot_builder("Offroad", off_road_kit);
  set_slot_builder("McQueen", costume);
  set_slot_builder("Homecars", mobile_home);
}

}  // namespace content
