/*
 * Gathers the registration of the look panels, and holds two pieces of menu that others use: the
 * button that resets everything and the choices for a colour show. The choices take their settings
 * and actions from the caller, so the same layout can serve different shows.
 */
#include "content/garage/panels/look_panels.h"

#include "content/garage/menu/menu_pages.h"
#include "content/garage/panels/swatches.h"
#include "game/vehicle_features/reset_all.h"

namespace content {

using namespace screen;

// Tiles within a category follow the order of registration, so the order of these calls shows
// wherever two groups add to the same category.
void register_look_panels() {
  register_paint_panels();
  register_lamp_panels();
  register_plate_panels();
  register_picture_panels();
  register_rim_panels();
}

// The customise page must exist already, since the button is put at its foot. The component that
// asks sits on the button itself.
void add_reset_button(Object& car) {
  const Node red =
      button("delete-sweep", "برداشتن همه شخصی‌سازی‌ها").named("ResetAll").danger().height(56);
  ResetAll& reset = red.object().add<ResetAll>();
  reset.car = car;
  add_customise_button(red.on_click(calls(reset, &ResetAll::ask)));
}

Node show_choices(const ShowSettings& settings, Action off, Action random, void (*choose_pair)(Color, Color)) {
  // Static, so the callbacks can still read it after this function returns. A pair's place here is
  // its index among the chips.
  static constexpr std::pair<Color, Color> kPairs[] = {{rgb(0xff2418), rgb(0x2850ff)}, {kWhite, kBlack},
                                                       {rgb(0xffe020), rgb(0xff2418)}, {rgb(0x20ff50), rgb(0x2850ff)},
                                                       {rgb(0xff4fa8), rgb(0x20f0f0)}, {rgb(0xb040ff), rgb(0xff8c14)},
                                                       {rgb(0x20ff50), kWhite},        {rgb(0xff2418), kBlack},
                                                       {rgb(0x20f0f0), kWhite},        {rgb(0xffe020), rgb(0xb040ff)},
                                                       {rgb(0xff8c14), kBlack},        {rgb(0x2850ff), kWhite}};
  Nodes pairs;
  for (const auto& [first, second] : kPairs) pairs.push_back(color_chip(first, second));
  // Holds the settings by reference, as `current_pair` does, so they must outlive the choices.
  const auto current_kind = [&settings] {
    const std::string state = settings.Get_Statuse_DanceColor();
    // Off marks the first button and random the second. A show between two colours marks neither.
    return state == TYPE_DANCECOLOR_OFF ? 0 : state == TYPE_DANCECOLOR_RANDOM_COLOR ? 1 : -1;
  };
  const auto current_pair = [&settings] {
    // Both colours must match in order, so a saved blue to red does not mark the chip for red to
    // blue.
    const auto is_saved = [&](const std::pair<Color, Color>& pair) {
      return to_rgba(pair.first) == to_rgba(settings.Get_Az_Color()) &&
             to_rgba(pair.second) == to_rgba(settings.Get_To_Color());
    };
    // Checked first, so that colours saved earlier do not mark a chip while the show is off or
    // random.
    const bool paired = settings.Get_Statuse_DanceColor() == TYPE_DANCECOLOR_AZCOLORTOCOLOR;
    return paired ? std::ranges::find_if(kPairs, is_saved) - kPairs : -1;
  };
  return column({choices(
                     "Show", 2, {button("power", "خاموش"), button("shuffle-variant", "تصادفی")},
                     [=](int kind) { kind == 0 ? off() : random(); }, current_kind),
                 note("رفت و برگشت بین دو رنگ"),
                 choices(
                     "Pair", 6, pairs, [=](int pair) { choose_pair(kPairs[pair].first, kPairs[pair].second); },
                     current_pair)})
      .gap(8);
}

}  // namespace content
