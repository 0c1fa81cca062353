/*
 * Passes the helicopter screen's buttons to the craft held by the panel, and points the camera at
 * that craft when it is boarded. Getting off goes through the boarding object instead of the
 * craft.
 */
#include "game/player/aircraft/helicopter_panel.h"

#include "game/player/aircraft/flight_cameras.h"
#include "game/player/aircraft/helicopter.h"
#include "game/player/boarding/craft_boarding.h"
#include "game/player/craft_extras.h"

namespace game {

// Null when the craft is of another type or absent, so the button handlers test the result and
// then do nothing.
HelicopterController* ControlPanel::HelicopterModel() const { return dynamic_cast<HelicopterController*>(craft.get()); }

void ControlPanel::Get_on_Heli() {
  set_active(Btn_Shelik_Helicopter, has_gun(craft->object()));
  camera->follow(craft->object());
}

void ControlPanel::Get_Off_Helicopter_ClickUi() {
  if (CraftBoarding* door = CraftBoarding::held(PlayerTypeSelected::helecopter)) door->Getoff();
}

void ControlPanel::hold(RotorButton button, bool held) {
  HelicopterController* helicopter = HelicopterModel();
  if (!helicopter) return;
  helicopter->hold(button, held);
  helicopter->Change_Event_Moves();
}

void ControlPanel::Shelic_Helicopter_Click() {
  if (auto* helicopter = HelicopterModel()) helicopter->Shelike_bomb(false);
}

void ControlPanel::hold_smoke(bool held) {
  if (auto* helicopter = HelicopterModel()) helicopter->Start_Dodza_1(held ? "down" : "up", false);
}

}  // namespace game
