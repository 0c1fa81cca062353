#pragma once

#include "game/player/aircraft/rotor_flight.h"

namespace engine::ui {
class Text;
}

namespace game {

class HelicopterController;

/// The helicopter's screen: passes the buttons on to the helicopter that was offered last.
class ControlPanel final : public Component {
 public:
  Ref<ui::Text> EngineText_needcanovas;
  Ref<HelicopterController> HelicopterModel;
  Ref<Object> Btn_Shelik_Helicopter;

  void Get_on_Heli();
  void Get_Off_Helicopter_ClickUi();

  void hold_speed(SpeedHeli button, bool held);
  void hold_move(MoveTargetHeli button, bool held);
  void hold_turn(DoorHeli button, bool held);
  void Shelic_Helicopter_Click();
  void hold_smoke(bool held);
};

}  // namespace game
