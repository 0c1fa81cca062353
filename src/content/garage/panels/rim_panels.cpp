/*
 * Builds the wheel panels: one picks a rim and its alloy, the other tries a free colour on the
 * rims. The first changes one part of the choice that the car's rim component reports and hands
 * the whole back to it, so the component remains the only holder of the state. The second shares a
 * single trial material between the picker, the button that matches the body and the wheels.
 */
#include <fmt/format.h>

#include "content/garage/menu/menu_map.h"
#include "content/garage/panels/look_panels.h"
#include "content/garage/panels/panel_parts.h"
#include "content/garage/panels/swatches.h"
#include "content/vehicles/models/car_parts.h"
#include "engine/render/capture.h"
#include "game/vehicle_features/paint/body_paint.h"
#include "game/vehicle_features/paint/part_materials.h"
#include "game/vehicle_features/rims/own_rims.h"

namespace content {
namespace {

using namespace screen;

// The wheel is modelled inside the callback, so the cost falls when the picture is made and not
// when the tile is. The name depends on the number alone, so the tile and the menu's button ask
// for rim 4 by the same name.
Node with_rim_picture(Node holder, int number) {
  return show_late_picture(holder, fmt::format("rim {}", number), [number] {
    const Model wheel = Model(car_parts(CarKind::kSaloon).tyre).add(alloy_rim(number));
    return picture_texture(wheel.parts(), {.width = 96, .height = 96, .yaw = 76, .pitch = 6});
  });
}

Node rim_panel(Object& car) {
  auto& rules = part_of<Car_rim_replacement>(car);
  // The first chip stands for the rim's own material and has no entry in Bady.
  Nodes rims, chips{color_chip(rules.own_material->color)};
  for (int number = 0; number < kRimCount; ++number) {
    const Node sample = showcase(tile("", "")).height(98).padding(4, 6).add({late_picture(kFill, kFill)});
    rims.push_back(with_rim_picture(sample, number));
  }
  // The second shade darkens with metal: 0 leaves the colour as it is, 0.8 multiplies it by 0.6.
  for (const MaterialPtr& each : rules.Bady)
    chips.push_back(color_chip(each->color, each->color.shaded(1 - each->metal / 2)).height(52));
  // Starts from the choice now shown, so a new rim keeps its alloy and a new alloy keeps its rim.
  // Material is the chip less one: chip 0 gives -1, the rim's own, and chip 3 gives entry 2 of
  // Bady.
  const auto change = [&rules](int RimChoice::* field, int value) {
    RimChoice choice = rules.shown();
    choice.*field = value;
    rules.Replace_Rim_Main(choice.text());
  };
  return column(
      {choices(
           "Rim", 4, rims, [=](int rim) { change(&RimChoice::rim, rim); }, [&rules] { return rules.shown().rim; }),
       choices(
           "Alloy", 5, chips, [=](int chip) { change(&RimChoice::material, chip - 1); },
           [&rules] { return rules.shown().material + 1; })});
}

/// Tries any colour on the rims; it is not stored.
Node fitting_room(Object& car) {
  const MaterialPtr trial = material_of(paint(kWhite));
  const Node picker = color_picker(rgb(0xd01418)).size(kFill, 280), page = column();
  auto& binder = page.object().add<Colorsh>();
  binder.Car = trial;
  picker.ref(binder.colorPicker);
  auto& copier = page.object().add<Refresh_Matrial_Color>();
  copier.M1 = part_of<fristcolorcar>(car).Car;
  copier.M2 = trial;
  // May run any number of times: get_or_add reuses the component from an earlier run instead of
  // stacking another on the rim. The trial is the sole entry of its list, so NextColor has nothing
  // else to choose.
  const auto wear = [trial, &rules = part_of<Car_rim_replacement>(car)] {
    for (const Ref<Object>& wheel : rules.wheels) {
      auto& rim = wheel->get_in_children<MeshRenderer>()->object().get_or_add<MatrealRim>();
      rim.Rim = {trial};
      rim.NextColor();
    }
  };
  binder.colorPicker->changed.connect([wear](Color) { wear(); });
  const Node match =
      button("format-color-fill", "همرنگ بدنه", calls(copier, &Refresh_Matrial_Color::RefreshColor_M1ToM2_Click));
  // The click has two handlers: the button's own copies from the body's material to the trial, and
  // wear then puts the trial on the wheels, which may not have it yet.
  return page.add({picker, match.on_click(wear).named("MatchBody"),
                   note("این رنگ فقط در گاراژ دیده می‌شود و ذخیره نمی‌شود.")});
}

}  // namespace

void register_rim_panels() {
  // The last function draws the menu button's picture, with rim 4 as the sample.
  add_tuning_panel({"Rims", "رینگ", "disk", TuningCategory::kWheels, CarView::kWheel, rim_panel,
                    [] { return with_rim_picture(late_picture(kFill, 78), 4); }});
  add_tuning_panel(
      {"RimTrial", "امتحان رنگ رینگ", "eyedropper", TuningCategory::kWheels, CarView::kWheel, fitting_room});
}

}  // namespace content
