#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Text;
}

namespace game {

class AircraftPhysics;

/// The airplane's screen: gets in and out, and passes the buttons on to the airplane that was offered last.
class ControlAirplane final : public Component {
 public:
  Ref<ui::Text> displayText;  ///< speed and altitude
  Ref<Object> Btn_Getat_Airplane, Btn_Shelik_airplane;
  Ref<AircraftPhysics> Selected_Airplane_Physics;

  void BtnGetIn_Airplane_Click();
  /// Takes the controls, once the airplane is this player's.
  void take_controls();
  void Btn_GetOff_AirPlane_Click();

  /// A button that does the pilot's action `down` when pressed and `up` when let go.
  void hold(const char* down, const char* up, bool held);
  void Value_Change_Power_Engine_slider(double vol);
  void Shelic_AirPlane_Click();
  void hold_smoke(bool held);
};

}  // namespace game
