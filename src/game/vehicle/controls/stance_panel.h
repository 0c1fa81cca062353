#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace engine::ui {
class Slider;
}

namespace game {

/// The camber and ride-height sliders, for the car in hand. They show its values whenever the panel opens.
class Mavik_CustomizerExample final : public Component {
 public:
  Ref<ui::Slider> frontCamber, rearCamber, frontSuspensionDistances, rearSuspensionDistances;

  Ref<Object> wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu;  ///< any may be missing

  /// Shows that menu alone, or none if it was shown.
  void OpenMenu(Object& menu);
  void CloseAllMenus();
  // These act on the player's car.
  static void SetCustomizationMode(bool state);
  static void ChangeWheelsBySlider(double number);
  static void SetFrontSuspensionTargetsBySlider(double target);
  static void SetRearSuspensionTargetsBySlider(double target);
  static void SetAllSuspensionTargetsByButton(double strength);
  /// Has the player's car smooth its dents out.
  static void RepairCar();
  void load_ui_value_Camber_ertefah();

 private:
  void on_create() override;
  void on_enable() override { load_ui_value_Camber_ertefah(); }
};

}  // namespace game
