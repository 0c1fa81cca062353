/*
 * Adds the buttons for a car's working gear: towing, the gun, the loader and forklift, the missile
 * and the jump. Most of them only send a named action, so the names here must match those the
 * receivers listen for. The missile is the exception: it has a panel of its own, whose component
 * holds the target's fields and marker. On a city car the panel and its button are also handed to
 * that car's manager.
 */
#include "content/screens/driving/work_buttons.h"

#include "content/vehicles/weapons/guns.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/buttons/car_panels.h"
#include "game/vehicle_features/tools/tricks.h"
#include "game/vehicle_features/towing/tow_hitch.h"
#include "game/vehicle_features/weapons/missile_panel.h"
#include "game/vehicle_features/weapons/turret.h"

namespace content {
namespace {

using namespace screen;

void add_tow_buttons(DrivingScreen& driving) {
  const auto add = [&](std::string_view name, const char* icon, const char* text, const char* action) {
    const Node button = action_button(icon, text, action).named(name).key("T");
    // Both buttons take the same place and the same key, and both start hidden, so no more than
    // one should be visible at a time.
    driving.add_under_trays(button.width(110).hidden().at(kTopRight, {108, 112}));
  };
  add(kHitchButton, "link-variant", "وصل یدک", TowHitch::kConnect);
  add(kUnhitchButton, "link-variant-off", "قطع یدک", TowHitch::kCut);
}

void add_gun_buttons(DrivingScreen& driving) {
  const auto offer = [&](Node button) {
    // The gun is offered on the main car, and on another car only if Rotate_Tank::of finds
    // something on it.
    driving.offer(Tray::kOptions, button, [](Car& car) { return car.is_main_car() || Rotate_Tank::of(car); });
  };
  const auto aim = [&](const char* icon, const char* text, const char* way) {
    // One action serves all four directions, and the letter tells them apart.
    offer(held_action_button(icon, text, "Set_Tank_Rotate", way, ""));
  };
  offer(action_button("crosshairs", "شلیک", "Shoot_tank"));
  aim("rotate-right", "توپ راست", "r");
  aim("rotate-left", "توپ چپ", "l");
  aim("arrow-up", "توپ بالا", "u");
  aim("arrow-down", "توپ پایین", "d");
}

void add_tool_buttons(DrivingScreen& driving) {
  // Up and down end in the same action on release, so a tool needs three names: two to move it and
  // one to stop it. The forklift below follows the same pattern.
  driving.add(Tray::kOptions, held_action_button("arrow-up-bold", "لودر بالا", "Up_Loder", "None_Loder"));
  driving.add(Tray::kOptions, held_action_button("arrow-down-bold", "لودر پایین", "Down_Loder", "None_Loder"));
  driving.add(Tray::kOptions, held_action_button("upload", "لیفتراک بالا", "Up_LiftTrack", "None_LiftTrack"));
  driving.add(Tray::kOptions, held_action_button("download", "لیفتراک پایین", "Down_LiftTrack", "None_LiftTrack"));
}

Node coordinate_row(Ui_Moshak& panel, int axis) {
  // The axis must be 0, 1 or 2, which gives "x", "y" or "z". The step buttons add their sign to
  // it, so the plus of axis 1 passes "y+", and that text is all the handler has to know the field
  // and the direction by.
  const std::string name(1, static_cast<char>('x' + axis));
  const auto step = [&](const char* icon, const char* way) {
    return button(icon, "", calls(panel, &Ui_Moshak::Btn_InputField_inde, name + way)).named(name + way);
  };
  const Node field = text_field("", "", name, calls(panel, &Ui_Moshak::On_Value_Changed))
                         .named("Target " + name)
                         .ref(panel.fields[axis]);
  // The ref just above has filled this field, so the limit can be set only now.
  panel.fields[axis]->limit = 8;
  // The labels read east, height and north, so y is the height.
  return row({label(std::array{"شرق", "ارتفاع", "شمال"}[axis]).width(66), step("plus", "+"), field.grow(),
              step("minus", "-")});
}

void add_missile_panel(DrivingScreen& driving) {
  const Node sheet = panel().named("Missile panel").width(420).at(kTop, {90, 104}).hidden();
  auto& rules = sheet.object().add<Ui_Moshak>();
  // The marker is made inactive before its beam is attached, so no beam shows until the marker is
  // switched on.
  rules.Shelik_Locate_in_Map = create_object("Missile target").set_active(false);
  target_beam().attach(*rules.Shelik_Locate_in_Map);
  sheet.add(
      {header("rocket", "شلیک موشک", [self = Ref(sheet.object())] { set_active(self, false); }),
       button("crosshairs-gps", "یافتن مختصات من", calls(rules, &Ui_Moshak::Start_Locate_Find)).named("Find my place"),
       column(
           {coordinate_row(rules, 0), coordinate_row(rules, 1), coordinate_row(rules, 2),
            button("rocket", "شلیک به این نقطه", calls(rules, &Ui_Moshak::Shelik_Click_Ui)).named("Launch").danger()})
           .ref(rules.Panel_Shelik)});
  driving.root.add({sheet});

  const Node opener = round_button("rocket", "موشک").named("Missile").shows(sheet.object());
  driving.add(Tray::kOptions, opener);
  driving.folds_options(opener);
  // The manager is looked up on the screen's root, so it must be there before this runs. When it
  // is found, the button starts hidden and the manager gets both it and the sheet; when it is not,
  // the button stays as it was added.
  if (auto* city_car = driving.root.object().get<Ui_CarTafice_Maniger>()) {
    city_car->Btn_Rocket = opener.hidden().object();
    city_car->Ui_Moshak = sheet.object();
  }
}

}  // namespace

void add_work_buttons(DrivingScreen& driving) {
  add_tow_buttons(driving);
  add_gun_buttons(driving);
  if (driving.main_car) add_tool_buttons(driving);
  add_missile_panel(driving);
  const Node jump = round_button("arrow-up-bold-circle", "پرش").named("Jump");
  // The component is put on the button's own object, and the click is bound to that very one.
  driving.add(Tray::kBoosts, jump.on_click(calls(jump.object().add<Refsh>(), &Refsh::Refh)));
}

}  // namespace content
