/*
 * Builds flags for a car's wings, roof and bonnet, one design to a slot number, and registers the
 * three builders under their selector names. The wing and roof builders take a cut from
 * flag_outline, let paint_flag colour it and hang the cloth from a pole; the hood builder wraps a
 * painted panel over the bonnet's skin instead. Wing slots 15 to 18 bring no pole, so their height
 * depends on the standard that slot 1 builds.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

/// Hangs from y = 0 and flies towards +x.
Outline flag_outline(int cut) {
  return nth<Outline>(cut, {{{0, 0}, {0.6, 0}, {0.6, -0.38}, {0, -0.38}},
                            {{0, 0}, {0.75, -0.21}, {0, -0.42}},
                            {{0, 0}, {0.68, 0}, {0.48, -0.19}, {0.68, -0.38}, {0, -0.38}},
                            {{0, 0}, {0.2, -0.03}, {0.33, -0.2}, {0.33, -0.55}, {0, -0.7}},
                            {{0, 0}, {0.45, 0}, {0.66, -0.19}, {0.45, -0.38}, {0, -0.38}}});
}

void paint_flag(Painter& painter, int slot) {
  const Patch all = painter.whole();
  const Color ground = bright(slot % 8), ink = ink_on(ground);
  if (slot == 2) return paint_tricolour(painter);
  if (slot == 3) return paint_pattern(painter.fill(kWhite), Pattern::kChecks, rgb(kCoal), kWhite);
  painter.fill(ground);
  // The remainder by 3 chooses the design: 0 is a pattern and ends here, 1 gets two bars and an
  // emblem, 2 the emblem alone.
  if (slot % 3 == 0) return paint_pattern(painter, pattern(slot / 3), ink, bright(slot + 3));
  if (slot % 3 == 1)
    painter.rect({0, 0, all.width, all.height * 0.14}, ink).rect({0, all.height * 0.86, all.width, all.height}, ink);
  // On long cloth the emblem moves towards x = 0: a 200 by 100 patch gives a size of 70 and a
  // centre at 56, not 100.
  const double size = std::min(all.width, all.height) * 0.7;
  painter.icon(emblem(slot), {std::min(all.width / 2, size * 0.8), all.height / 2}, size, ink);
}

Model pole(double height, const Finish& finish) {
  return {rod({0, -0.06, 0}, kUp * height, 0.016, 4) + bead(0.04).at(0, height + 0.02, 0) + cone(0.05, 0.12, 5),
          finish};
}

/// Slot 1 is the gilded standard from which 15 to 18 hang as banners.
Fitting wing_flags(int slot) {
  constexpr double kStandard = 1.05;
  Model flag;
  if (slot == 1) {
    flag.add(pole(kStandard, gold()))
        .add(box(0.48, 0.025, 0.025).at(0, kStandard - 0.08, 0.02) +
                 tassel(0.16).at(0.24, kStandard - 0.08, 0.02).mirror_x(),
             gold());
  } else if (slot >= 15 && slot <= 18) {
    // Only the right half of the foot is listed; mirrored() supplies the left.
    const Outline foot = nth<Outline>(
        slot,
        {{{0.2, -0.6}}, {{0.2, -0.45}, {0.01, -0.68}}, {{0.2, -0.68}, {0.01, -0.48}}, {{0.2, -0.5}, {0.1, -0.64}}});
    const Shape cloth = sheet(mirrored(joined({{{0.2, 0}}, foot}))).two_sided();
    // The cloth's top, at 0.96, lies just below the middle of slot 1's crossbar, at 0.97.
    flag.add(
        painted_panel(fmt::format("banner {}", slot), cloth, [slot](Painter& painter) { paint_flag(painter, slot); }),
        {0, kStandard - 0.09, 0.03}, 180);
  } else {
    // Slots 2 and 3 keep the plain rectangle. A remainder of 3, as for slot 8, is the outline that
    // hangs 0.7 deep, so it gets the taller pole.
    const int cut = slot < 4 ? 0 : slot;
    const double height = cut % 5 == 3 ? 1.05 : 0.78;
    flag.add(pole(height, chrome()))
        .add(flag_cloth(fmt::format("wing flag {}", slot), flag_outline(cut),
                        [slot](Painter& painter) { paint_flag(painter, slot); }),
             kUp * height, 35);
  }
  return Fitting().pair(placed(flag, on_top(1.28, 3.55)));
}

Fitting roof_flags(int slot) {
  // Painting starts at slot + 1, so roof slot 1 is the tricolour and slot 2 the checks.
  const Model cloth = flag_cloth(fmt::format("roof flag {}", slot), stretched(flag_outline(slot == 1 ? 0 : 2), Vec2(2)),
                                 [slot](Painter& painter) { paint_flag(painter, slot + 1); });
  return Fitting().pair(placed(pole(1.7, chrome()).add(cloth, kUp * 1.7, 95), on_top(1, -0.9), {-8, 0, -10}),
                        Mount::kRoof);
}

Fitting hood_flag(int) {
  const Model cloth = painted_panel("hood flag", quad(1.7, 1.2).at(0, 0, -0.02), paint_tricolour);
  return {wrapped(cloth, kFromAbove, on_top(0, 2.9), saloon_skin(CarPart::kHood)), Mount::kHood};
}

}  // namespace

void register_flags() {
  set_slot_builder("Flagfendrss", wing_flags);
  set_slot_builder("FlagRoof", roof_flags);
  set_slot_builder("FlagHood", hood_flag);
}

}  // namespace content
