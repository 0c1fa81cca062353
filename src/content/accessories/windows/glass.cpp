/*
 * Dresses the car's glass: films for the side windows, writing and patterns for the rear one,
 * labels for the windscreen, and wipers front and back. Films and rear-window art take the same
 * path: a paint function draws on a flat panel, wrapped() lays that panel on the window's own
 * shape, and pictured_with adds dark glass for the item's picture. The wipers are plain geometry.
 * Slot 1 is an empty fitting for both wiper builders but a real design for the film and the rear
 * glass.
 */
#include <fmt/format.h>

#include "content/accessories/families/families.h"
#include "content/accessories/families/pieces.h"

namespace content {
namespace {

constexpr int kTints = 8;

/// Plain tints, then each pattern over the whole glass, as a band and on a dark ground, and last some emblems.
void paint_film(Painter& painter, int index) {
  const Patch all = painter.whole();
  if (index < kTints) {
    // Indices 0 and 1 are near-black at 0.6 and 0.96 opacity; 2 to 7 take bright(0) to bright(5)
    // at 0.6.
    painter.fill(index < 2 ? rgb(0x05060a, index == 0 ? 0.6 : 0.96) : bright(index - 2).with_alpha(0.6));
    return;
  }
  // A series is one run through the patterns, so the bands start at index 8 + kPatternCount. Past
  // the fourth series nothing is drawn.
  const int design = index - kTints, series = design / kPatternCount;
  const Color color = bright(design);
  if (series == 0) paint_pattern(painter, pattern(design), color, ink_on(color));
  if (series == 1) {
    // The band has a canvas of its own, so the pattern is laid out for the band's height. It then
    // covers 55 to 95 percent of the panel's height, and the rest stays unpainted.
    Painter band(all.width, all.height * 0.4, ink_on(color));
    paint_pattern(band, pattern(design), color, bright(design + 2));
    painter.picture(band.image(), {0, all.height * 0.55, all.width, all.height * 0.4});
  }
  if (series == 2) {
    painter.fill(color);
    paint_pattern(painter, pattern(design), ink_on(color), bright(design + 4));
    // One emblem for each window: on a panel 3.2 wide, centred on the middle pillar, these shares
    // lie about 0.61 to either side of the pillar.
    for (const double x : {0.31, 0.69})
      painter.circle({all.width * x, all.height * 0.5}, all.height * 0.42, kCoal)
          .icon(emblem(design), {all.width * x, all.height * 0.5}, all.height * 0.7, color);
  }
  if (series == 3) {
    for (const double x : {0.31, 0.69})
      painter.icon(emblem(design), {all.width * x, all.height * 0.5}, all.height, color);
  }
}

Fitting window_film(int slot) {
  // `slot > kTints` is paint_film's pattern case, as its index is slot - 1, so the two tests must
  // change together. A tint is one flat colour, for which 16 pixels are enough.
  const Model film = painted_panel(fmt::format("window film {}", slot), quad(3.2, 0.72),
                                   [slot](Painter& painter) { paint_film(painter, slot - 1); },
                                   {.pixels = slot > kTints ? 100 : 16, .see_through = true, .cut_out = slot > kTints});
  // Both windows share this centre, so they show neighbouring parts of one picture, not two copies
  // of it.
  const Vec3 center = on_side(anchor(Anchor::kMiddlePillar).z, 0.55);
  Fitting fitting;
  for (const auto& [window, mount] :
       {std::pair(CarWindow::kFrontRight, Mount::kFrontGlass), {CarWindow::kBackRight, Mount::kBackGlass}}) {
    fitting.pair(wrapped(film, kFromRight, center, saloon_window(window)), mount);
    fitting.pictured_with({saloon_window(window), dark_glass(0x50657a)});
  }
  return fitting;
}

/// Words of faith and of the road, and a few ornaments.
void paint_rear_glass(Painter& painter, int slot) {
  const Patch all = painter.whole();
  const double unit = all.height;
  const Color ink = rgb(nth(slot, {kIvory, kYellow, 0x5fe08au, kIvory, 0x7fdcffu}));
  // Slots 18 to 21 come here; 22 and 23 have already been dealt with in rear_glass_decoration.
  if (slot > 17)
    return paint_pattern(painter, nth(slot, {Pattern::kTiles, Pattern::kPaisley, Pattern::kSunburst, Pattern::kStars}),
                         ink, rgb(kTeal));
  const std::string_view words =
      slot > 10 ? saying(slot)
                : nth(slot - 1, {"یا علی", "یا حسین", "یا ابوالفضل", "یا زهرا", "یا مهدی", "یا امام رضا", "ماشاءالله",
                                 "توکل بر خدا", "الهی به امید تو", "خدایا شکرت"});
  // Half a unit stays free at either end for the ornaments. A star centred at 0.32 with a radius
  // of 0.17 ends at 0.49, just short of the words.
  painter.text(words, {unit * 0.5, unit * 0.12, all.width - unit, unit * 0.76}, ink);
  if (slot % 3 == 0) painter.frame(all.shrunk(unit * 0.08), unit * 0.03, ink, unit * 0.2);
  for (const double x : {unit * 0.32, all.width - unit * 0.32}) {
    if (slot % 3 == 1) painter.figure(star(8, unit * 0.17, unit * 0.11), {x, unit / 2}, ink);
    if (slot % 3 == 2) painter.icon("flower", {x, unit / 2}, unit * 0.4, kRed);
  }
}

Fitting rear_glass_decoration(int slot) {
  const Shape& glass = saloon_window(CarWindow::kRear);
  if (slot == 22) return {};
  if (slot == 23) return own_picture(glass, kOntoRearWindow, Mount::kRearGlass);
  const Model art =
      painted_panel(fmt::format("rear glass {}", slot), quad(1.85, 0.66),
                    [slot](Painter& painter) { paint_rear_glass(painter, slot); }, {.pixels = 120, .cut_out = true});
  return Fitting(wrapped(art, kOntoRearWindow, on_top(0, glass.bounds().center().z), glass), Mount::kRearGlass)
      .pictured_with({glass, dark_glass()});
}

Fitting windscreen_label(int slot) {
  const Model label = slot == 2
                          ? sign_board("معاینه فنی", 0.46, 0.24, {.background = kGreen, .icon = "check", .lit = false})
                          : sign_board("فروشی", 0.62, 0.34, {.background = kYellow, .ink = kCoal, .lit = false});
  return wrapped(label, kOntoWindscreen, on_front(0.68, 0.48), saloon_window(CarWindow::kWindscreen));
}

/// The stock blades, sports blades, and the wind fins that go on those.
Fitting wipers(int slot) {
  if (slot == 1) return {};
  if (slot == 3)
    return {{box(0.2, 0.13, 0.015).turned(-40, 0, 0).at(0.55, 0.06, 0.06).spread(2, {0.28, 0, 0}), paint(kYellow)},
            Mount::kWipers};
  // The arm starts at the pivot, x = 0, and reaches 0.86. The fins above use the same origin, so
  // their 0.55 falls along the blades.
  const Shape blades =
      box(0.86, 0.03, 0.03).at(0.43, 0, 0.03) + box(0.62, 0.025, 0.03).at(0.6, 0, 0.02).spread(2, {0, 0.11, 0});
  return {{blades + cylinder(0.05, 0.09, 6).along_z(), paint(kRed)}, Mount::kWipers};
}

Fitting rear_wiper(int slot) {
  if (slot == 1) return {};
  // The glass's smallest z is its rear edge. The pivot lies 0.04 behind it and the tip 0.36 in
  // front, with on_top giving the body's height at both.
  const double foot = saloon_window(CarWindow::kRear).bounds().min.z;
  const Vec3 pivot = on_top(0, foot - 0.04) + kUp * 0.08, tip = on_top(0.65, foot + 0.36) + kUp * 0.04;
  // The chrome rod is thicker than the arm, so it encloses the arm's outer 65 percent.
  return {Model(rod(pivot, tip, 0.02, 4) + sphere(0.06, 6).at(pivot), plastic())
              .add(rod(lerp(pivot, tip, 0.35), tip, 0.03, 4), chrome()),
          Mount::kRearGlass};
}

}  // namespace

void register_glass_dressing() {
  set_slot_builder("Windo", window_film);
  set_slot_builder("Religious", rear_glass_decoration);
  set_slot_builder("Labelglasss", windscreen_label);
  set_slot_builder("Wiper", wipers);
  set_slot_builder("Difd", rear_wiper);
}

}  // namespace content
