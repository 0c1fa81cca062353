/*
 * Assembles a driving screen and the buttons that act on its car. The canvas first gets its car
 * panel, dials, pedals and an empty layer for the trays; then the features sort their buttons into
 * lists by tray, and last those lists become trays that fold out. A pressed action button climbs
 * to the panel above it and hands over its action and value as text.
 */
#include "content/screens/driving/driving_screen.h"

#include "content/screens/driving/dials.h"
#include "content/screens/driving/pedals.h"
#include "game/vehicle/controls/driving_buttons.h"
#include "game/vehicle/dashboard/dashboard.h"
#include "game/vehicle_features/buttons/car_panels.h"
#include "game/vehicle_features/buttons/option_buttons.h"

namespace content {
namespace {

using namespace screen;

struct TrayLook {
  Tray tray;
  const char *name, *icon, *label;
  int columns;
};

// The trays stand in this order from left to right. The number is the most columns a tray may
// have, and the names are searched for elsewhere, as "LampsTray" is below.
constexpr TrayLook kTopTrays[] = {
    {Tray::kSettings, "DrivingTray", "tune", "رانندگی", 7},
    {Tray::kCabin, "CabinTray", "seat-recline-normal", "کابین", 3},
    {Tray::kWindows, "WindowsTray", "window-open", "شیشه‌ها", 4},
    {Tray::kDoors, "DoorsTray", "car", "درها", 4},
    {Tray::kLamps, "LampsTray", "lightbulb", "چراغ‌ها", 4},
    {Tray::kBoosts, "BoostsTray", "fire", "شتاب", 5},
};

// The panel is looked up at each press because a button is made before it has a parent. An empty
// reference, or no panel above the button, makes the press do nothing.
void press(const Ref<Object>& button, std::string_view action, std::string_view value) {
  if (auto* panel = button ? button->get_in_parents<CarButtonPanel>() : nullptr) panel->press(action, value);
}

Node fold_out(const TrayLook& look, Vec2 toward, const Nodes& buttons) {
  // A short list gets no empty columns: 3 buttons in the settings tray make 3 columns, while 9
  // make 7 and a second row.
  return tray(look.icon, look.label, toward, std::min<int>(look.columns, buttons.size()), buttons).named(look.name);
}

Node trays_of(DrivingScreen& screen) {
  const Node top = row().left_to_right().gap(8).at(kTopLeft);
  for (const TrayLook& look : kTopTrays) {
    // `contains` is asked first because `[]` would add an empty list for a tray that no feature
    // used.
    if (screen.buttons.contains(look.tray)) top.add({fold_out(look, kBottomRight, screen.buttons[look.tray])});
  }
  if (Object* lamps = top.object().find_child("LampsTray")) lamps->add<Pnl_Light_Buttons_Script>();
  // Under the trays, which fold out over them.
  const Node quick =
      grid(2, screen.buttons[Tray::kQuick]).left_to_right().gap(8).at(kBottomLeft, {theme::kMargin, 260});
  const Node all = layer("Buttons", {quick, top});
  if (screen.buttons.contains(Tray::kOptions)) {
    const TrayLook look{Tray::kOptions, "OptionsTray", "apps", "آپشن‌های ماشین", 4};
    all.add(
        {fold_out(look, kLeftEdge, screen.buttons[Tray::kOptions]).width(132).at(kTopRight, {theme::kMargin, 200})});
  }
  return all;
}

}  // namespace

// The button starts hidden, and its test joins the panel's list of offers. The panel has to be on
// the root already, so the screen adds it before any buttons.
void DrivingScreen::offer(Tray tray, Node button, std::function<bool(Mavik_CarControllerV3&)> suits) {
  add(tray, button.hidden());
  root.object().require<CarButtonPanel>().offers.push_back({button.object(), std::move(suits)});
}

// The tray is searched for at the click, since it does not exist yet while features are still
// adding their buttons.
void DrivingScreen::folds_options(const Node& button) const {
  button.on_click(
      [root = Ref(root.object())] { root->descendant("OptionsTray").descendant("Tray").set_active(false); });
}

Node DrivingScreen::add_side_box(std::string_view icon, std::string_view title, Node content) const {
  // Clear of the column of pedals, the gear lever, the way out and the options, and of the car in the middle.
  const Node box = panel().named("Side box").width(360).at(kTopRight, {kPedalColumn + theme::kGap, 104});
  box.hidden().into(root.object());
  return box.add({header(icon, title, [box] { box.hidden(); }), content});
}

Object& add_driving_screen(bool main_car) {
  DrivingScreen screen{canvas(main_car ? "Main car screen" : "City car screen", theme::kHudOrder).hidden(), main_car};
  Object& root = screen.root.object();
  // One of two car panels goes on the root, the object where `offer` looks for it and which
  // `press` reaches by climbing from a button.
  if (main_car) {
    root.add<Ui_CarMain_Controler>();
  } else {
    root.add<Ui_CarTafice_Maniger>();
  }
  auto& display = root.add<Mavik_UIDashboardDisplay>();
  // The drag layer is added first, so the dials and the pedals lie over it.
  screen.root.add({layer("Look around").with<Mavik_MobileUIDrag>(), dials(display).ref(display.gauges),
                   pedals().ref(display.controllerButtons)});

  // What features put straight onto the screen lies over the trays.
  const Node buttons = layer("Trays").into(root).ref(display.topButtons);
  // The empty layer has to exist before this call, because `add_under_trays` searches for it by
  // name. The trays are made after it, when the lists are complete.
  add_driving_buttons(screen);
  buttons.add({trays_of(screen)});
  return root;
}

void add_posing_trays(Node root) {
  DrivingScreen screen{root, true};
  add_posing_buttons(screen);
  root.add({trays_of(screen)});
}

Node action_button(std::string_view icon, std::string_view label, std::string action, std::string value) {
  // The texts are copied into the click, so the caller's may go. With no value the name is the
  // action alone, such as "open_hood".
  const Node button = round_button(icon, label).named(action + value);
  return button.on_click([=, self = Ref(button.object())] { press(self, action, value); });
}

Node held_action_button(std::string_view icon, std::string_view label, std::string down, std::string up) {
  const Node button = round_button(icon, label).named(down);
  // The nitro button sends "Down_Nitrojen" when pressed and "Up_Nitrojen" when let go, each with
  // an empty value.
  return button.on_hold([=, self = Ref(button.object())](bool held) { press(self, held ? down : up, {}); });
}

Node held_action_button(std::string_view icon, std::string_view label, std::string action, std::string down_value,
                        std::string up_value) {
  // The down value is part of the name: "Start_Dodza_1" with "down" gives "Start_Dodza_1down".
  const Node button = round_button(icon, label).named(action + down_value);
  return button.on_hold(
      [=, self = Ref(button.object())](bool held) { press(self, action, held ? down_value : up_value); });
}

}  // namespace content
