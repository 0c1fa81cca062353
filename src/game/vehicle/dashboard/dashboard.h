#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace engine::ui {
class Button;
class Icon;
class Text;
}  // namespace engine::ui

namespace game {

class Mavik_CarControllerV3;

/// Miles an hour in a kilometre an hour: the seat's own display always reads in miles.
constexpr double kMilesPerKilometre = 0.62;

/// The car's speed in the unit that the dashboard shows.
double shown_speed(const Mavik_CarControllerV3& car);

/// Turns the needles of the driving screen, clockwise from where they were built, and shows only the gauges of what
/// the player's car has.
class Mavik_DashboardInputs final : public Component {
 public:
  static constexpr double kRpmPerDegree = 50;

  Ref<Object> RPMNeedle, KMHNeedle;  ///< the speed needle turns a degree for each unit shown
  Ref<Object> turboGauge, turboNeedle, NOSGauge, NoSNeedle, heatGauge, heatNeedle, fuelGauge, fuelNeedle;

 private:
  void on_frame() override;
};

enum class DisplayType { Full, Customization, TopButtonsOnly, Off };

/// The driving screen's groups, figures and warning lamps. Any of them may be missing.
class Mavik_UIDashboardDisplay final : public Component {
 public:
  DisplayType displayType = DisplayType::Full;
  Ref<Object> topButtons, controllerButtons, gauges, customizationMenu;
  Ref<ui::Text> RPMLabel, KMHLabel, unit_label, GearLabel, recordingLabel;
  Ref<ui::Icon> ABS, ESP, Park, Headlights, leftIndicator, rightIndicator, heatIndicator, fuelIndicator, rpmIndicator;
  Ref<ui::Button> mobileControllers;  ///< picks the steering style

  void SetDisplayType(DisplayType type) { displayType = type; }

 private:
  void on_frame() override;
  void after_frame() override;
};

}  // namespace game
