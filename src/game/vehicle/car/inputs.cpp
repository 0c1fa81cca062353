/*
 * Fills the car's control fields once per frame and decides in each physics step whether the car
 * may sleep. take_inputs picks the source: a car driven elsewhere is fed by _carSynce, and a
 * single-player car without an externalController reads the key bindings through Inputs. The
 * drivetrain and the assists then work from those fields.
 */
#include "engine/physics/rigidbody.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/car.h"
#include "game/vehicle/controls/key_bindings.h"
#include "game/vehicle/input_sync.h"
#include "game/vehicle_features/towing/tow_hitch.h"

namespace game {
namespace {

void read_indicators(const KeyBindings& keys, Car& car) {
  if (keys.rightIndicatorKB.pressed()) car.toggle_indicators(IndicatorsOn::Right);
  if (keys.leftIndicatorKB.pressed()) car.toggle_indicators(IndicatorsOn::Left);
  if (keys.hazardIndicatorKB.pressed()) car.toggle_indicators(IndicatorsOn::All);
  // Without a name here the toggles above stand. With one, the axes set the indicators outright in
  // each frame, hazards first, and a turn between -0.5 and 0.5 means off.
  if (keys.Xbox_indicatorKB.name.empty()) return;
  const double turn = keys.Xbox_indicatorKB.value();
  car.indicatorsOn = keys.Xbox_hazardIndicatorKB.value() >= 0.5 ? IndicatorsOn::All
                     : turn >= 0.5                              ? IndicatorsOn::Right
                     : turn <= -0.5                             ? IndicatorsOn::Left
                                                                : IndicatorsOn::Off;
}

}  // namespace

/// On-screen controls have written theirs earlier in the frame.
void Car::take_inputs() {
  if (!driven_here()) {
    if (_carSynce) _carSynce->feed(*this);
    return;
  }
  if (!SaveRuntTime::MultiPlayer_Is && !externalController) {
    if (canControl) {
      Inputs();
    } else {
      // A car nobody may control is held on its handbrake with the pedals released; its steering
      // stays as it was.
      gasInput = brakeInput = boostInput = 0;
      handbrakeInput = 1;
    }
  }
  // Comes last so that it overrides the gas set above, even the 0 of a car without control.
  if (Gaz_pressed || permanentGas) gasInput = 1;
}

void Car::Inputs() {
  const KeyBindings& keys = key_bindings();
  if (keys.gas.name.empty()) return;
  gasInput = clamp01(keys.gas.value());
  brakeInput = clamp01(keys.brake.value());
  steerInput = keys.horizontalInput.value();
  handbrakeInput = keys.handbrakeKB.held();
  boostInput = keys.boostKB.held();

  if (keys.lowBeamHeadlightsKB.pressed()) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
  // Written at the press and the release alone, so between them a value set elsewhere is kept.
  if (keys.highBeamHeadlightsKB.pressed() || keys.highBeamHeadlightsKB.released())
    highBeamHeadLightsOn = keys.highBeamHeadlightsKB.held();
  if (keys.NGear.pressed() || keys.NGear.released()) NGear = keys.NGear.held();
  if (keys.startEngineKB.pressed()) KillOrStartEngine();
  if (!automaticGear && keys.shiftGearUp.pressed()) GearShiftUp();
  if (!automaticGear && keys.shiftGearDown.pressed()) GearShiftDown();
  if (keys.trailerAttachDetach.pressed()) object().require<TowHitch>().DetachTrailer();
  read_indicators(keys, *this);
}

void Car::toggle_indicators(IndicatorsOn which) {
  // Asking for the side that is already on turns it off. The change is made before the sync call.
  indicatorsOn = indicatorsOn == which ? IndicatorsOn::Off : which;
  Synce_propertis_Car_ToAll_Client();
}

void Car::PreviewSmokeParticle(bool state) {
  canControl = permanentGas = state;
  // A kinematic body ignores forces, so the engine can rev at full gas without the car driving
  // off.
  rigid->set_kinematic(state);
}

Routine Car::HandbrakeTimerRoutine(double duration) {
  // Written anew in each frame, because Inputs sets the same field from the key.
  for (const double end = now() + duration; now() < end; co_await next_frame()) handbrakeInput = 1;
  handbrakeInput = 0;
}

void Car::alocate_issleeping() {
  constexpr double kStill = 0.01;
  const bool idle = std::abs(_steerInput()) < kStill && _gasInput() < kStill;
  // A guest takes the host's word for it, but its own driver's inputs wake the car without waiting for the answer.
  if (SaveRuntTime::MultiPlayer_Is && !is_server()) {
    // Without a _carSynce a guest's car stays awake.
    isSleeping = idle && _carSynce && _carSynce->_Is_sleeping;
  } else {
    isSleeping = idle && length(rigid->velocity()) < kStill && length(rigid->angular_velocity()) < kStill;
  }
}

}  // namespace game
