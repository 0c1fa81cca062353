#pragma once

#include "content/kit/screen/screen.h"

namespace game {
class Mavik_CarControllerV3;
}

namespace content {

/// Where a button of a driving screen lives. All but `kQuick` fold away, so that the road stays in view.
enum class Tray { kDoors, kWindows, kLamps, kBoosts, kCabin, kSettings, kOptions, kQuick };

/// A driving screen while it is built: what each feature adds its buttons to.
struct DrivingScreen {
  screen::Node root;
  bool main_car;
  std::map<Tray, screen::Nodes> buttons;

  void add(Tray tray, screen::Node button) { buttons[tray].push_back(button); }
  /// The button shows only for a car that `suits` it.
  void offer(Tray tray, screen::Node button, std::function<bool(Mavik_CarControllerV3&)> suits);
  /// A hidden panel with a close button, at the right so that the car stays in view, beside the buttons there.
  screen::Node add_side_box(std::string_view icon, std::string_view title, screen::Node content) const;
  /// Has a click of that button fold the options tray away, for a panel that opens where the tray unfolds.
  void folds_options(const screen::Node& button) const;
  /// For a button with a place of its own, which an open tray may cover.
  void add_under_trays(screen::Node button) const { button.into(root.object().descendant("Trays")); }
};

/// An inactive canvas, with the pedals, the dials and every button.
Object& add_driving_screen(bool main_car);

/// The list of what features add.
void add_driving_buttons(DrivingScreen& screen);

/// For a car that only stands, as in the photo scene: the trays of what opens and shines.
void add_posing_trays(screen::Node root);
void add_posing_buttons(DrivingScreen& screen);

/// Has the screen's car perform that action. It is named after it.
screen::Node action_button(std::string_view icon, std::string_view label, std::string action, std::string value = {});
/// One action on the press and another on the release.
screen::Node held_action_button(std::string_view icon, std::string_view label, std::string down, std::string up);
/// The same, for one action with two values.
screen::Node held_action_button(std::string_view icon, std::string_view label, std::string action,
                                std::string down_value, std::string up_value);

}  // namespace content
