/*
 * Builds the bars that stand ahead of the nose and the pieces that lie on the grille, the
 * headlamps and the nose itself. Both kinds of bar treat the slot as a grid: less one, it is split
 * by % 6 into a layout and by / 6 into an extra, while the finish goes round a list of its own.
 * Flat pieces are drawn about their own middle and then wrapped or placed at an anchor.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

// Seven finishes against six layouts: the two lists drift apart by one on each round, so a layout
// comes back in another finish. Bull bar layout 0, at index 0, 6 and 12, gets chrome, yellow and
// plastic. A list of six would tie each layout to one finish.
Finish tubing(int index) {
  return nth(index, {chrome(0xd5dae2), plastic(), paint(kRed), gold(), paint(kBlue), plastic(), paint(kYellow)});
}

/// A hoop that stands on y = 0.
Shape hoop(double foot, double top, double height, double radius = 0.05) {
  return bent_tube({{-foot, 0, -0.1}, {-top, height, 0}, {top, height, 0}, {foot, 0, -0.1}}, radius, 0.2, 4);
}

/// The frame of a bull bar, about 1 high.
Shape guard_frame(int design) {
  // Both ends come back to x = 0.6, where they run into the uprights of the hoop in design 1.
  const Shape lamp_hoop =
      bent_tube({{0.6, 0.9, 0}, {1.4, 0.85, -0.35}, {1.4, 0.45, -0.35}, {0.6, 0.45, 0}}, 0.04, 0.15, 4).mirror_x();
  switch (design) {
    case 0: return hoop(0.7, 0.5, 0.95);
    case 1: return hoop(0.62, 0.62, 1) + lamp_hoop;
    case 2: return box(0.07, 1.1, 0.2).at(0.6, 0.55, -0.02).mirror_x() + rod({-0.6, 1, 0}, {0.6, 1, 0}, 0.05, 4);
    case 3:
      // The hoop is swept back with the square of x to follow the nose: nothing in the middle,
      // 0.15 * 1.25 * 1.25 = 0.23 at the feet. The uprights are not deformed, so their tops are
      // set at z = -0.05 by hand to meet the hoop, which has moved back 0.15 * 0.36 = 0.054 there.
      return hoop(1.25, 1.1, 0.98, 0.06).deform([](Vec3 p) { return p - kForward * 0.15 * p.x * p.x; }) +
             rod({0.6, 0, -0.1}, {0.6, 0.98, -0.05}, 0.04, 4).mirror_x();
    case 4: return hoop(0.95, 0.35, 1.25) + hoop(0.6, 0.25, 0.98, 0.035);
    default:
      return hoop(0.7, 0.7, 0.9) +
             tapered_tube({{0.7, 0.7, 0}, {1.1, 0.85, 0.05}, {1.2, 1.35, 0.15}}, 0.07, 0.01, 4).mirror_x();
  }
}

Shape guard_infill(int design) {
  const Shape rail = rod({-0.6, 0.5, 0}, {0.6, 0.5, 0}, 0.035, 4);
  switch (design) {
    case 0: return rail;
    // The bars are 0.42 high about 0.72, from 0.51 to 0.93, which fills the space between the rail
    // and the top of the frame.
    case 1: return rail + box(0.04, 0.42, 0.04).at(0, 0.72, 0).spread(5, {0.2, 0, 0});
    case 2: return rail + rod({-0.52, 0.5, 0}, {0.52, 0.92, 0}, 0.03, 4).mirror_x();
    case 3: return rail.repeat(3, kUp * 0.14) + box(1.2, 0.04, 0.4).turned(-35, 0, 0).at(0, 0, -0.1);
    default:
      return rail + torus(0.2, 0.03, 8, 3).along_z().at(0, 0.73, 0) +
             sheet(star(5, 0.19, 0.08)).two_sided().at(0, 0.73, 0);
  }
}

Fitting bull_bar(int slot) {
  // Slot 8 is index 7: frame 1 with infill 1. The 30 pairs end at slot 30; after that the infill
  // stays at its last design.
  const int index = slot - 1;
  // The stays reach back to z = -0.45 and the bar stands 0.42 ahead of the nose, so they end 0.03
  // inside the bodywork.
  const Shape stays = box(0.07, 0.07, 0.4).at(0.62, 0.05, -0.25).mirror_x();
  return Model((guard_frame(index % 6) + guard_infill(index / 6) + stays).at(on_front(0, -1) + kForward * 0.42),
               tubing(index));
}

/// Low bars: six layouts, bare or with one of four kinds of trinket.
Fitting low_bar(int slot) {
  const int index = slot - 1;
  constexpr double kHeight = -1.1, kOut = 0.5;
  const auto rail = [](double half, double y, double radius) {
    return tube(round_the_nose(kHeight, half, kOut, 6), radius, 5).at(0, y, 0);
  };
  // The trinkets are strung along this line, so it must be as wide as the layout's own rail:
  // layout 1 has a short one of 0.7. Layouts 4 and 5 also grow their uprights from its end.
  const Path line = round_the_nose(kHeight, index % 6 == 1 ? 0.7 : 1.2, kOut, 6);
  const Vec3 end = line.back();
  // All six shapes are built on each call and one is kept.
  const Shape bars = nth<Shape>(
      index, {rail(1.2, 0, 0.055), rail(0.7, 0, 0.09), rail(1.2, 0, 0.045) + rail(0.9, -0.14, 0.045),
              sweep(rectangle(0.08, 0.2), line),
              rail(1.2, 0, 0.05) + bent_tube({end, end + Vec3{0.1, 0.45, -0.1}, end + Vec3{-0.35, 0.45, 0.05},
                                              end + Vec3{-0.4, 0, 0.12}},
                                             0.04, 0.1, 4)
                                       .mirror_x(),
              rail(1.2, 0, 0.05) + (rod(end, end + kUp * 1.3, 0.022, 4) + bead(0.08).at(end + kUp * 1.33)).mirror_x()});
  // The stays are 0.7 long about z = 0.15: from 0.2 inside the nose out to the rail at kOut.
  Model bar(bars + box(0.06, 0.06, kOut + 0.2).at(on_front(0.5, kHeight) + kForward * (kOut / 2 - 0.1)).mirror_x(),
            tubing(index + 2));
  // Slot 10 is index 9: layout 3 with orange beads. The first six slots are the bare bars.
  switch (index / 6) {
    case 1: bar.add(dotted_along(line, bead(0.085).at(0, 0.03, 0.08), 6), lamp(kOrange)); break;
    case 2: bar.add(dotted_along(line, cone(0.06, 0.34, 4).along_z().at(0, 0, 0.2), 7), chrome()); break;
    case 3: bar.add(dotted_along(line, tassel(0.22).at(0, -0.02, 0.08), 10), cloth(bright(index % 8))); break;
    case 4:
      bar.add(dotted_along(line, sheet(star(5, 0.15, 0.06)).two_sided().at(0, 0.03, 0.1), 5), paint(bright(index % 8)));
      break;
    default: break;
  }
  return bar;
}

Fitting grille(int slot) {
  if (slot == 1) return {};
  const int index = slot - 2;
  const Color bars = nth(index, {rgb(0xd5dae2), rgb(kYellow), rgb(kRed)}), ground = rgb(0x0c0d10);
  // Four mouths against three bar colours, so a pair of the two comes back after 12 slots. The
  // stripe widths and angles below also have four entries and thus stay tied to their mouth.
  const Outline mouth =
      nth<Outline>(index, {mirrored({{0.5, -0.16}, {0.66, 0.14}}), rectangle(1.24, 0.32),
                           mirrored({{0.5, -0.17}, {0.68, 0}, {0.55, 0.17}}), rounded_rect(1.3, 0.34, 0.16, 2)});
  // This lambda hides the function `paint` for the rest of the builder.
  const auto paint = [=](Painter& painter) {
    const Patch all = painter.fill(ground).whole();
    if (index < kPatternCount) paint_pattern(painter, pattern(index), bars, kWhite);
    if (index >= kPatternCount)
      painter.fill(
          Brush::stripes(bars, ground, nth(index, {4.0, 5.0, 14.0, 7.0}), nth(index, {0.0, 90.0, 0.0, -45.0})));
    // Scales the mouth from car units to the size of the painting, so the border follows the
    // panel's cut edge. The minus turns y over, as the painting counts it the other way.
    const Outline edge =
        moved(stretched(mouth, Vec2(all.width, -all.height) / Vec2(sheet(mouth).bounds().size())), all.center());
    // An outline does not repeat its first point, so it is added again to close the border.
    painter.line(joined({edge, {edge.front()}}), 7, bars);
  };
  return wrapped(painted_panel(fmt::format("grille {}", slot), patch(mouth, 0, 0, 6), paint), kFromFront,
                 anchor(Anchor::kGrille));
}

Fitting grille_badge(int slot) {
  const Outline outline = nth<Outline>(
      slot - 1, {circle(0.16, 10), mirrored({{0.01, -0.2}, {0.16, -0.04}, {0.16, 0.16}}), star(8, 0.2, 0.15)});
  // Built with its front towards -z. The coloured sheet lies just ahead of the gold face and the
  // emblem ahead of that, so the layers do not flicker; the 0.84 leaves a gold rim.
  const Model badge = Model(extrude(outline, 0.06), gold())
                          .add(sheet(outline).scaled(0.84).at(0, 0, -0.033), paint(bright(slot == 3 ? 3 : slot - 1)))
                          .add(emblem_sticker(nth(slot - 1, {"crown", "flash", "white-balance-sunny"}), 0.21, kIvory),
                               kForward * -0.04);
  // The half turn brings the front round to face forward.
  return placed(badge, anchor(Anchor::kGrille) + kForward * 0.05, {0, 180, 0});
}

Fitting moustache(int slot) {
  const Outline half = nth<Outline>(
      slot - 1,
      {{{0, 0.03}, {0.18, 0.1}, {0.45, 0}, {0.66, 0.16}, {0.56, -0.08}, {0.25, -0.1}},
       {{0, 0.08}, {0.35, 0.09}, {0.62, -0.08}, {0.66, -0.42}, {0.48, -0.12}, {0.02, -0.07}},
       {{0, 0.02}, {0.4, 0.03}, {0.8, 0.1}, {0.95, 0.42}, {0.86, 0.02}, {0.4, -0.05}},
       {{0, 0.1}, {0.4, 0.08}, {0.6, -0.12}, {0.4, -0.1}, {0.25, -0.17}, {0.02, -0.12}},
       {{0, 0.02}, {0.25, 0.09}, {0.6, -0.02}, {0.72, 0.12}, {0.56, 0.2}, {0.8, 0.2}, {0.7, -0.12}, {0.2, -0.08}}});
  // Mirrored before it is bent, so both tips curve back round the nose alike.
  return Model(extrude(curve(half, 2, true), 0.06).mirror_x().bent(-7).at(on_front(0, -0.52) + kForward * 0.1),
               nth(slot - 1, {matte(kCoal), matte(0x5a3018), paint(kRed), matte(0x8b9098), gold()}));
}

Fitting headlamp_brows(int slot) {
  if (slot == 1) return {};
  const Model brow(patch({{-0.52, -0.06}, {0.33, 0.13}, {0.33, 0.22}, {-0.45, 0.15}}, 0, 0, 7), body_paint());
  return Fitting().pair(wrapped(Model(brow).add(stroke({-0.52, -0.06}, {0.33, 0.13}, 0.03, 8), kCoal), kFromFront,
                                anchor(Anchor::kHeadlamp)));
}

}  // namespace

void register_guards_and_grilles() {
  set_slot_builder("Frontbarl", bull_bar);
  set_slot_builder("Frontbarrrr", low_bar);
  set_slot_builder("Scks", grille);
  set_slot_builder("Armmnue", grille_badge);
  set_slot_builder("Sybilyu", moustache);
  set_slot_builder("Abro", headlamp_brows);
}

}  // namespace content
