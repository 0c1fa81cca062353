#pragma once

#include "game/player/aircraft/rotor_flight.h"

namespace engine::ui {
class Text;
}

namespace game {

class FollowTargetCamera;
class HelicopterController;

/// The helicopter's screen: it passes the buttons on to the helicopter that was offered last.
class ControlPanel final : public CraftHolder {
 public:
  Ref<ui::Text> EngineText_needcanovas;
  Ref<Object> Btn_Shelik_Helicopter;
  Ref<FollowTargetCamera> camera;

  void Get_Off_Helicopter_ClickUi();
  void hold(RotorButton button, bool held);
  void Shelic_Helicopter_Click();
  void hold_smoke(bool held);

 private:
  void on_boarded() override { Get_on_Heli(); }
  void Get_on_Heli();
  HelicopterController* HelicopterModel() const;
};

}  // namespace game
