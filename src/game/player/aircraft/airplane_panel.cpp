/*
 * Passes the airplane screen's widgets on to the craft now held, which is cast afresh on each use
 * rather than cached. Power runs both ways: the slider writes thrustPercent, and each frame the
 * airplane's own value is written back to the slider.
 */
#include "game/player/aircraft/airplane_panel.h"

#include "engine/ui/ui.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/boarding/craft_boarding.h"
#include "game/player/craft_extras.h"

namespace game {

AircraftPhysics* ControlAirplane::Selected_Airplane_Physics() const {
  // The cast yields null for a craft of another kind, so callers test the result before using it.
  return dynamic_cast<AircraftPhysics*>(craft.get());
}

void ControlAirplane::on_boarded() { set_active(Btn_Shelik_airplane, has_gun(craft->object())); }

void ControlAirplane::on_frame() {
  if (const auto* airplane = Selected_Airplane_Physics()) power->set_value_silently(airplane->thrustPercent);
}

void ControlAirplane::Btn_GetOff_AirPlane_Click() {
  if (CraftBoarding* door = CraftBoarding::held(PlayerTypeSelected::airplane)) door->Getoff();
}

void ControlAirplane::hold(const char* down, const char* up, bool held) {
  // Leaving lets go of every button, after the airplane has been parked.
  auto* airplane = Selected_Airplane_Physics();
  if (airplane && airplane->running()) airplane->act(held ? down : up);
}

void ControlAirplane::Value_Change_Power_Engine_slider(double vol) {
  if (auto* airplane = Selected_Airplane_Physics()) airplane->thrustPercent = vol;
}

void ControlAirplane::Shelic_AirPlane_Click() {
  auto* airplane = Selected_Airplane_Physics();
  // Unlike the held buttons, this asks only that the airplane has not exploded, not that it is
  // running.
  if (airplane && !airplane->Thisis_Kill) airplane->act("Shelike_bomb");
}

void ControlAirplane::hold_smoke(bool held) {
  if (auto* airplane = Selected_Airplane_Physics()) airplane->Start_Dodza_1(held ? "down" : "up", false);
}

}  // namespace game
