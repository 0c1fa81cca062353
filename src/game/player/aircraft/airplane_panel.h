#pragma once

#include "game/player/boarding/craft.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class AircraftPhysics;

/// The airplane's screen: it passes the buttons on to the airplane that was offered last.
class ControlAirplane final : public CraftHolder {
 public:
  Ref<ui::Text> displayText;  ///< speed and altitude
  Ref<Object> Btn_Shelik_airplane;
  Ref<ui::Slider> power;

  void Btn_GetOff_AirPlane_Click();
  /// A button that does the pilot's action `down` when pressed and `up` when let go.
  void hold(const char* down, const char* up, bool held);
  void Value_Change_Power_Engine_slider(double vol);
  void Shelic_AirPlane_Click();
  void hold_smoke(bool held);

 private:
  void on_boarded() override;
  void on_frame() override;
  AircraftPhysics* Selected_Airplane_Physics() const;
};

}  // namespace game
