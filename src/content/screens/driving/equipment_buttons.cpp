/*
 * Makes the buttons for a car's equipment and adds them to the trays of a driving screen. They
 * work in three ways: many send a named action to the car's panel, some flip a flag of the car
 * through a switch component, and others call a game class directly, such as the horn or the
 * refuelling. Tables hold the texts and action names of the doors and the looks of the option
 * buttons. The functions only add to the screen they are given, so the caller's order decides
 * where a button stands.
 */
#include "content/screens/driving/equipment_buttons.h"

#include "content/kit/screen/choices.h"
#include "content/kit/screen/keys.h"
#include "content/sounds/car_equipment.h"
#include "engine/ui/text/unicode.h"
#include "game/vehicle/car.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle_features/aids/cruise_control.h"
#include "game/vehicle_features/aids/speed_warning.h"
#include "game/vehicle_features/boosts/fuel.h"
#include "game/vehicle_features/buttons/option_buttons.h"
#include "game/vehicle_features/buttons/option_panel.h"
#include "game/vehicle_features/rotating/rotators.h"
#include "game/vehicle_features/sounds/horn.h"

namespace content {
namespace {

using namespace screen;

// One row serves both the door and its window, so the two trays list the doors in the same order.
struct DoorControls {
  const char *label, *door, *window_down, *window_up;
};

/// From the right, as a grid fills.
constexpr DoorControls kDoors[] = {{"جلو راست", "oc-fr-door", "FRO_Glass", "FRC_Glass"},
                                   {"عقب راست", "oc-br-door", "BRO_Glass", "BRC_Glass"},
                                   {"عقب چپ", "oc-bl-door", "BLO_Glass", "BLC_Glass"},
                                   {"جلو چپ", "oc-fl-door", "FLO_Glass", "FLC_Glass"}};

// The second pair stays empty for an option that has a single action, such as the siren of the
// ambulance.
struct OptionLook {
  std::string_view tag;
  const char *icon, *label, *second_icon = "", *second_label = "";
};

constexpr OptionLook kOptionLooks[] = {
    {kPopUpLampsOption, "eye", "چراغ مخفی", "flashlight", "نور"},
    {kAmbulanceOption, "bell-ring", "آژیر"},
    {kFireEngineOption, "bell-ring", "آژیر"},
    {kExtraLightsOption, "spotlight", "پروژکتور"},
    {kAnimationsOption, "logout", "در راست", "login", "در چپ"},
    {kShownAnimationsOption, "logout", "در راست", "login", "در چپ"},
};

// Only the look changes; the button keeps its name and its click. It must have both an icon and a
// text.
void relabel(const Node& button, std::string_view icon, std::string_view label) {
  button.get<ui::Icon>().set_name(icon);
  button.get<ui::Text>().text = label;
}

// `flag` points to a member, so one function serves any `bool` of `Car`: `&Car::useTurbo` makes
// the turbo switch. The component on the button does the switching, and the click is bound to that
// same component.
Node flag_switch(std::string_view name, std::string_view icon, std::string_view label, bool Car::* flag) {
  const Node button = round_button(icon, label).named(name);
  auto& rules = button.object().add<CarFlagSwitch>();
  rules.flag = flag;
  rules.lit = theme::kAccent;
  return button.on_click(calls(rules, &CarFlagSwitch::Change_value_Toggle));
}

Node refuel_button() {
  const Node left = label("").font_size(13).ink(theme::kAccent).at(kTop, {0, 0});
  const Node button = round_button("gas-station", "بنزین", Benzin::Click_Fullsharjebenzin).named("Refuel");
  // The figure starts empty and is written by this callback, which reads the fuel afresh on each
  // run and turns it into Persian digits.
  return button.add({kept_up(left, [left] { left.get<ui::Text>().text = persian_digits(Benzin::left()); })});
}

}  // namespace

Nodes door_buttons() {
  Nodes buttons;
  for (const DoorControls& door : kDoors) buttons.push_back(action_button("logout", door.label, door.door));
  buttons.push_back(action_button("engine-outline", "کاپوت", "open_hood"));
  buttons.push_back(action_button("briefcase", "صندوق", "open_sandoq"));
  return buttons;
}

void add_door_buttons(DrivingScreen& screen) {
  for (const Node& button : door_buttons()) screen.add(Tray::kDoors, button);
  screen.add(Tray::kDoors, action_button("stairs", "رکاب", "CloseOrOpen_doorbar"));
  // The ramp is offered only for a car with a `Rotate_Click_Id` somewhere among its children; for
  // other cars the button stays hidden.
  screen.offer(Tray::kDoors, action_button("elevation-decline", "رمپ", "CloseOrOpen_RamperCar"),
               [](Car& car) { return car.object().get_in_children<Rotate_Click_Id>() != nullptr; });
}

void add_window_buttons(DrivingScreen& screen) {
  // All four upward buttons come before the downward ones. The tray has four columns, so each
  // window's down button lands below its up button; mixing the two loops would break the pairs.
  for (const DoorControls& door : kDoors) {
    // "Up_Glass" belongs to the release of the button, not to a direction, so both loops send it.
    // For the front right window, pressing sends "FRC_Glass" here and "FRO_Glass" in the loop
    // below.
    screen.add(Tray::kWindows, held_action_button("arrow-up-bold", door.label, door.window_up, "Up_Glass"));
  }
  for (const DoorControls& door : kDoors) {
    screen.add(Tray::kWindows, held_action_button("arrow-down-bold", door.label, door.window_down, "Up_Glass"));
  }
}

void add_cabin_buttons(DrivingScreen& screen) {
  screen.add(Tray::kCabin, action_button("weather-pouring", "برف پاک کن", "ChangeStateWiper"));
  screen.add(Tray::kCabin, action_button("flip-to-front", "آینه‌ها", "CloseOrOpen_Miror"));
}

void add_boost_buttons(DrivingScreen& screen) {
  screen.add(Tray::kQuick,
             held_by_keys(KeyRole::kOption2, held_action_button("rocket", "نیترو", "Down_Nitrojen", "Up_Nitrojen")));
  screen.add(Tray::kBoosts, held_action_button("fire", "بک فایر", "Down_Backfire", "Up_BackFire"));
  screen.add(Tray::kBoosts, held_action_button("weather-windy", "دودزا", "Down_Dodza", "Up_Dodza"));
}

void add_speed_warning(DrivingScreen& screen) {
  const Node warning = chip({icon("alert", 30), label("سرعت غیر مجاز").bold()}).color(theme::kDanger);
  // The warning goes straight onto the root instead of into a tray, so folding a tray never covers
  // or removes it. It starts hidden, with its component on the chip itself.
  screen.root.add({warning.at(kTop, {0, 116}).hidden().with<pnl_AlarmSpeed_warning_ui>()});
}

void add_smoke_button(DrivingScreen& screen) {
  // The nitro button answers to the same key role. The two do not meet, because nitro is added for
  // the main car and this one for city cars; a screen with both would have one key for two
  // buttons.
  screen.add(Tray::kQuick, held_by_keys(KeyRole::kOption2,
                                        held_action_button("weather-windy", "دودزا", "Start_Dodza_1", "down", "up")));
}

void add_horn_button(DrivingScreen& screen) {
  const Node button = round_button("bullhorn", "بوق").named("Horn").on_hold(Horn_Maniger::hold);
  // `hold` is a static function and is not told which button was pressed. The clips are therefore
  // set on this component, which lives on the horn button.
  auto& horns = button.object().add<Horn_Maniger>();
  horns._Horns_clips = sounds::clips_of(sounds::horns());
  horns._Booq_Aval_CityCar = sounds::city_car_horn();
  screen.add(Tray::kQuick, held_by_keys(KeyRole::kOption1, button));
}

void add_cruise_button(DrivingScreen& screen) {
  const Node button = round_button("av-timer", "کروز").named("Cruise");
  // The component is created while the click is being bound, so the click reaches the
  // `Crose_Controler` of this very button.
  screen.add(Tray::kQuick,
             button.on_click(calls(button.object().add<Crose_Controler>(), &Crose_Controler::Set_Crose_Ui_Click)));
}

void add_engine_switches(DrivingScreen& screen) {
  screen.add(Tray::kBoosts, flag_switch("Turbo", "fan", "توربو", &Car::useTurbo));
  screen.add(Tray::kBoosts, flag_switch("TyreSmoke", "weather-fog", "دود لاستیک", &Car::Is_On_SmokeTire));
  screen.add(Tray::kBoosts, flag_switch("GearPuffs", "spray", "فیس دنده", &Car::Is_Brevik_Feoosound));
  screen.add(Tray::kBoosts, refuel_button());
  // `Benzin` sits on the gas pedal, so the pedals must be on the screen before this call.
  screen.root.object().descendant(kGasPedalName).add<Benzin>();
}

void add_option_buttons(DrivingScreen& screen) {
  const Node first = round_button("bell-ring", "آپشن", btn_Trafic_caroption::Click_Btn1).named("Option1");
  const Node second = round_button("bell-ring", "آپشن", btn_Trafic_caroption::Click_Btn2).named("Option2");
  // The row stands at the height of the quick buttons and just right of their two columns: the
  // margin, then twice a button's width with its gap of 8. If the quick grid gets another column
  // or gap, change this too.
  const Node both = row({first, second})
                        .gap(8)
                        .hidden()
                        .left_to_right()
                        .at(kBottomLeft, {theme::kMargin + 2 * (theme::kRoundSize + 8), 260});
  auto& rules = both.object().add<btn_Trafic_caroption>();
  // The component gets both buttons, and both start with the same bell and text until an option's
  // tag arrives.
  rules.Btn1 = first.object();
  rules.Btn2 = second.object();
  rules.shown_for.connect([=](std::string_view tag) {
    const auto look = std::ranges::find(kOptionLooks, tag, &OptionLook::tag);
    // A tag that is not in the table leaves the icons and labels from the last option in place, so
    // a new kind of option needs a row there.
    if (look == std::end(kOptionLooks)) return;
    relabel(first, look->icon, look->label);
    relabel(second, look->second_icon, look->second_label);
  });
  // This needs the layer named "Trays". The buttons go in before the trays do, so an open tray may
  // cover them.
  screen.add_under_trays(both);
}

}  // namespace content
