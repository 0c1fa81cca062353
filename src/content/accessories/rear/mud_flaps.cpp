/*
 * Makes mud flaps for the rear and front wheels. Both kinds take their outline from flap_outline,
 * which scales one of six half shapes and mirrors it. The rear ones combine that outline with a
 * painted face, whose subject changes with every six slots, while the front ones are thick plain
 * rubber with bars.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

// This must equal the number of outlines in flap_outline. Dividing an index by it gives the
// series, which decides the artwork and the lamps.
constexpr int kCuts = 6;

/// Hangs from y = 0.
Outline flap_outline(int cut, double width, double drop) {
  // Points are fractions of half the width and of the drop, and they follow the right-hand edge
  // down from (1, 0). With a width of 0.72 and a drop of 0.4, (1, -1) becomes (0.36, -0.4).
  const Outline half = nth<Outline>(cut, {{{1, -1}},
                                          {{1, -0.6}, {0.8, -0.88}, {0.4, -1}},
                                          {{1, -0.68}, {0.02, -1.05}},
                                          {{1, -1}, {0.67, -0.8}, {0.33, -1}, {0.02, -0.8}},
                                          {{0.85, -0.3}, {1.15, -1}},
                                          {{1, -1.05}, {0.5, -0.8}, {0.02, -0.76}}});
  return mirrored(stretched(joined({{{1, 0}}, half}), {width / 2, drop}));
}

/// Emblems, names and patterns by turns.
void paint_flap(Painter& painter, int index, Color ground) {
  const Patch all = painter.whole();
  const Color ink = ground == rgb(kCoal) ? bright(index) : ink_on(ground);
  // Indices 0 to 5 carry emblems, 6 to 11 nicknames and 12 to 17 patterns, and then the round
  // starts again.
  const int series = index / kCuts;
  painter.fill(ground);
  if (series % 3 == 0) painter.icon(emblem(index), {all.width / 2, all.height * 0.44}, all.height * 0.72, ink);
  if (series % 3 == 1)
    painter.text(nickname(index), {all.width * 0.1, all.height * 0.08, all.width * 0.8, all.height * 0.66}, ink);
  if (series % 3 == 2) paint_pattern(painter, pattern(index), ink, bright(index + 3));
}

/// Pairs as lorries wear them, and last a few that span the whole tail.
Fitting rear_flaps(int slot) {
  const int index = slot - 1;
  // From slot 55 on, a single flap spans the tail.
  const bool spans = index >= kCuts * 9;
  const double width = spans ? 2.7 : 0.72;
  const Color ground = index % 4 == 0 ? rgb(kCoal) : bright(index);
  const Shape cloth = sheet(flap_outline(index, width, 0.4));
  Model flap = painted_panel(fmt::format("mud flap {}", slot), cloth, [=](Painter& painter) {
    if (!spans) return paint_flap(painter, index, ground);
    painter.fill(ground).text(saying(index), {0, 0, painter.whole().width, painter.whole().height * 0.8},
                              ink_on(ground));
  });
  // The painted cloth shows one face, so a reversed copy in rubber, 0.01 further forward, closes
  // the other side.
  flap.add(cloth.inside_out().at(0, 0, 0.01), rubber()).add(box(width, 0.1, 0.05).at(0, 0.04, 0), chrome());
  // Slots 19 to 36 get red beads at their sides, and slots 37 to 54 get orange bars.
  if (index / kCuts >= 3 && !spans) {
    const Shape ends =
        (index / kCuts < 6 ? bead(0.05) : box(0.05, 0.26, 0.02).at(0, -0.08, 0)).at(width / 2, -0.06, -0.02).mirror_x();
    flap.add(ends, lamp(index / kCuts < 6 ? kRed : kOrange));
  }
  const Vec3 hanger{spans ? 0 : 1.02, -0.95, -2.72};
  // The left flap is the same model at a mirrored place. Mirroring the model itself would turn its
  // lettering back to front.
  return spans ? Fitting(placed(flap, hanger))
               : Fitting().pair(placed(flap, hanger), placed(flap, hanger * Vec3{-1, 1, 1}));
}

Fitting front_flaps(int slot) {
  const Color color = nth(slot - 1, {rgb(kCoal), rgb(kRed), rgb(kBlue)});
  // It hangs from under the sill behind the tyre, clear of the road, rather than from inside the wing's lining.
  Model flap(extrude(flap_outline(slot - 1, 0.44 + slot * 0.07, 0.25 + slot * 0.02), 0.06), rubber(color));
  // Slot 1 has no bars, slot 2 has one and slot 3 has two. They are 0.08 deep against the flap's
  // 0.06, so they stand out from it.
  if (slot > 1) flap.add(box(0.44 + slot * 0.07, 0.05, 0.08).at(0, -0.12, 0).repeat(slot - 1, {0, -0.08, 0}), kIvory);
  return Fitting().pair(placed(flap, {1.22, -1.07, anchor(Anchor::kFrontArch).z - 0.7}, {10, 0, 0}));
}

}  // namespace

void register_mud_flaps() {
  set_slot_builder("Gelback", rear_flaps);
  set_slot_builder("Flopgir", front_flaps);
}

}  // namespace content
