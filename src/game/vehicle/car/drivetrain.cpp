/*
 * Turns pedals and wheel speed into engine speed, gear, clutch, boost, fuel and heat. In a physics
 * step Engine runs first and sets speed and engineRPM, then GearBox and Clutch act if the car can
 * be controlled, and RevLimiter, Turbo, Fuel and EngineHeat follow. clutchInput, idleInput and
 * cutGas are set after Engine has run, so they reach the engine speed one step later. Code that
 * needs the pedals reads them through _gasInput and _brakeInput, which apply gear changes, fuel
 * and reverse.
 */
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

double mean_wheel_speed(const Mavik_WheelCollider& left, const Mavik_WheelCollider& right) {
  return (left.wheelRPMToSpeed + right.wheelRPMToSpeed) / 2;
}

}  // namespace

double Car::_fuelInput() {
  // Reading the fuel input has a side effect: on an empty tank it stops the engine. Engine reads
  // it in each step, so a dry car dies there.
  if (fuelTank <= 0) KillEngine();
  return fuelInput;
}

double Car::_gasInput() const {
  if (fuelTank <= 0 || fuelInput <= 0 || changingGear || cutGas) return 0;
  // A fully automatic car swaps its pedals when not in a forward gear: in reverse, a brakeInput of
  // 0.8 is 0.8 of gas, and _brakeInput takes gasInput instead.
  return clamp01(fully_automatic() && direction != 1 ? brakeInput : gasInput);
}

double Car::_brakeInput() const {
  if (!fully_automatic()) return clamp01(brakeInput);
  return cutGas ? 0 : clamp01(direction != 1 ? gasInput : brakeInput);
}

double Car::_boostInput() const { return useNOS && NoS > 5 && _gasInput() >= 0.5 ? boostInput : 0; }

double Car::forward_speed() const { return dot(rigid->velocity(), object().forward()); }

void Car::StartEngine(bool instantStart) {
  if (instantStart) {
    engineRunning = true;
    fuelInput = 1;
  } else if (!engineRunning) {
    start(crank());
  }
}

void Car::KillEngine() {
  engineRunning = false;
  fuelInput = 0;
}

Routine Car::crank() {
  play_once("Engine Start AudioSource", engineStartClip, 1, 10, 1);
  co_await seconds(1);
  StartEngine(true);
}

void Car::rebuild_gears() {
  // At least one gear is built, because Engine and Clutch index the list without checking.
  // currentGear returns to 0 since the new list may be shorter, and the saved values let on_step
  // notice the next change.
  gears = build_gears(std::max(totalGears, 1), maxspeed, gearShiftingThreshold);
  currentGear = 0;
  orgMaxSpeed = maxspeed;
  orgGearShiftingThreshold = gearShiftingThreshold;
}

void Car::Engine() {
  speed = length(rigid->velocity()) * kKmhPerUnitSpeed;
  steerAngle = lerp(orgSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);

  const double driven_speed = wheelTypeChoise == WheelType::FWD
                                  ? mean_wheel_speed(*FrontLeftWheelCollider, *FrontRightWheelCollider)
                                  : mean_wheel_speed(*RearLeftWheelCollider, *RearRightWheelCollider);
  // With the clutch closed, 60 km/h in a gear that tops out at 120 is a load of 0.5. At 7000
  // maxEngineRPM that alone aims for 3850; the factor 1.1 lets the engine climb past its maximum,
  // where RevLimiter can catch it.
  const double load = clamp01((1 - clutchInput) * driven_speed * direction / std::max(gears[currentGear].maxSpeed, 1));
  const double target = maxEngineRPM * 1.1 * clamp01(load + _gasInput() * clutchInput + idleInput);
  rawEngineRPM = move_towards(rawEngineRPM, target, engineInertia * 100) * _fuelInput();
  engineRPM = lerp(engineRPM, rawEngineRPM, lerp(5, 50, rawEngineRPM / maxEngineRPM) * kStepTime);

  // Without autoReverse, braking to a stop does not run straight on into reverse: the brake must
  // first be eased below 0.5 at under 5 km/h.
  if (externalController || vehicle_settings().autoReverse || (_brakeInput() < 0.5 && speed < 5)) {
    canGoReverseNow = true;
  } else if (_brakeInput() > 0 && forward_speed() > 1) {
    canGoReverseNow = false;
  }
}

void Car::Clutch() {
  idleInput = engineRunning ? lerp(1, 0, engineRPM / minEngineRPM) : 0;

  double target = changingGear ? 1 : 0;
  if (currentGear == 0 && useClutchMarginAtFirstGear && launched < 0.25) {
    // Pulling away, the clutch closes as the car gathers speed: the target is 1 up to 1 km/h and
    // 0.25 at 4 km/h.
    target = 1 / std::max(speed, 0.001);
  } else if (currentGear == 0) {
    const double rolling = mean_wheel_speed(*RearLeftWheelCollider, *RearRightWheelCollider);
    // Without gas the clutch stays open. On full gas it goes from clutchInertia to 0 as the rear
    // wheels near the shift speed.
    target = lerp(1, lerp(clutchInertia, 0, rolling / std::max(gears[0].targetSpeedForNextGear, 1)), _gasInput());
  }
  clutchInput = clamp01(lerp(clutchInput, target, 5 * kStepTime));
  if (cutGas || handbrakeInput >= 0.1 || NGear) clutchInput = 1;
}

void Car::GearBox() {
  if (!externalController && fully_automatic() && !changingGear) {
    if (brakeInput > 0.9 && forward_speed() < 1 && canGoReverseNow && direction != -1) {
      ChangeGear(kReverseGear);
    } else if (brakeInput < 0.1 && forward_speed() > -1 && direction == -1) {
      ChangeGear(0);
    }
  }
  if (automaticGear && !changingGear && direction != -1) {
    // The gap between 0.9 and 0.7 stops the box from hunting. If gear 0 has a target of 40 km/h,
    // it shifts up at 36 and comes back below 28.
    if (currentGear + 1 < std::ssize(gears) && speed >= 0.9 * gears[currentGear].targetSpeedForNextGear &&
        FrontLeftWheelCollider->rpm() > 0) {
      ChangeGear(currentGear + 1);
    } else if (currentGear > 0 && speed < 0.7 * gears[currentGear - 1].targetSpeedForNextGear) {
      ChangeGear(currentGear - 1);
    }
  }
  reversing_sound();
}

void Car::ChangeGear(int gear) {
  const Mavik_Settings& settings = vehicle_settings();
  changingGear = true;
  if (settings.useTelemetry) log_info("Shifted to: {}", gear);
  play_one_of("Gear Shifting AudioSource", settings.gearShiftingClips, 1, 5, settings.maxGearShiftingSoundVolume);
  // A delayed call, not a routine: a car that is hidden in mid-shift must still come out of it.
  call_after("ChangeGear", gearShiftingDelay, [this, gear] {
    // Until this runs, changingGear holds the gas at 0. The clamp keeps currentGear a valid index
    // whatever gear was asked for, and NGear is read now, not when the shift began.
    currentGear = std::clamp<int>(gear, 0, gears.size() - 1);
    direction = NGear ? 0 : gear == kReverseGear ? -1 : 1;
    changingGear = false;
  });
}

void Car::GearShiftUp() {
  if (currentGear + 1 < std::ssize(gears) && !changingGear) ChangeGear(direction == -1 ? 0 : currentGear + 1);
}

void Car::GearShiftDown() {
  if (ISAwakeRun) ChangeGear(currentGear - 1);
}

void Car::RevLimiter() {
  const bool top_gear = currentGear + 1 >= totalGears;
  // At 7000 maxEngineRPM the gas is cut at 7000 and returns below 6650, or below 6860 in top gear,
  // where the cut also waits for maxspeed.
  if (useRevLimiter && engineRPM >= maxEngineRPM && (!top_gear || speed >= maxspeed)) {
    cutGas = true;
  } else if (engineRPM < maxEngineRPM * (top_gear ? 0.98 : 0.95)) {
    cutGas = false;
  }
}

void Car::Turbo() {
  // The tenth power leaves little until near the limit: 0.8 of gas counts for about 0.11. Full gas
  // or full revs alone is enough for full boost.
  const double demand = std::pow(_gasInput(), 10) + std::pow(engineRPM / maxEngineRPM, 10);
  turboBoost = lerp(turboBoost, useTurbo ? clamp01(demand) * kFullTurboBoost : 0, 10 * kStepTime);
  turbo_sound();
}

void Car::NOS1() {
  constexpr double NoSConsumption = 25;  // per cent a second
  if (!useNOS) return;
  const bool flowing = boostInput >= 0.8 && _gasInput() >= 0.8 && NoS > 5;
  if (flowing) NoS -= NoSConsumption * kStepTime;
  // A full bottle lasts 3.8 seconds, down to the 5 per cent that is held back. It refills after
  // more than 3 seconds of rest, at two thirds of the rate of use.
  if (!flowing && NoSRegenerateTime > 3) NoS = move_towards(NoS, 100, NoSConsumption / 1.5 * kStepTime);
  NoSRegenerateTime = flowing ? 0 : NoSRegenerateTime + kStepTime;
  nitrous_sound(flowing);
}

void Car::Fuel() {
  fuelTank = clamp(fuelTank - engineRPM / 10000 * fuelConsumptionRate * kStepTime, 0, fuelTankCapacity);
}

void Car::EngineHeat() {
  // With 5000 rpm, a heat rate of 1 and a cool rate of 1.5, the engine gains 0.35 a second below
  // the threshold and loses 1.15 above it, so it hovers there.
  engineHeat += engineRPM / 10000 * engineHeatRate * kStepTime;
  if (engineHeat > engineCoolingWaterThreshold) engineHeat -= engineCoolRate * kStepTime;
  engineHeat = clamp(engineHeat - engineCoolRate / 10 * kStepTime, 15, 120);
}

}  // namespace game
