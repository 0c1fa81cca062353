#pragma once

#include "game/player/aircraft/winged_flight.h"

namespace game {

class Mavik_CarControllerV3;

/// Lets the own car fly on its pedals if it wears a wing kit: gas climbs, the brake dives and steering banks. It starts
/// disabled.
class car_airplane final : public WingedFlight {
 public:
  enum class Typeairplane { JET, PAREH };

  Typeairplane _Typeairplane = Typeairplane::JET;
  AeroEngineSounds jet_sounds, propeller_sounds;
  Ref<Mavik_CarControllerV3> _Car;

 private:
  void on_create() override { call_after("Awake_late", 1.5, &car_airplane::Awake_late); }
  void on_enable() override { switch_on(true); }
  void on_disable() override { switch_on(false); }
  void on_step() override;

  void Awake_late();
  void Set_Type_AIRPLANE(Typeairplane type);
  void set_throttle(bool open);
};

}  // namespace game
