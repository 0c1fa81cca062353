/*
 * Shows the state of the player's car on the driving screen without changing the car. One
 * component turns the needles, while the other picks the groups of controls that fit the display
 * type and fills in the labels and lamps. Both look the car up afresh every frame, so a change of
 * vehicle needs no notice, and parts that a layout leaves out are skipped.
 */
#include "game/vehicle/dashboard/dashboard.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/driverless/recorder.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

constexpr double kGaugeSweep = 270;  ///< degrees
constexpr Color kUnlit = kWhite.with_alpha(0.25);
constexpr Color kYellow = rgb(0xffd91a), kRed = rgb(0xff3b30), kGreen = rgb(0x3ddc6a), kAmber{1, 0.5, 0};

bool in_kilometres() { return vehicle_settings().units == Units::KMH; }

// Negated, so that a growing angle turns the needle clockwise.
void turn(const Ref<Object>& needle, double angle) {
  if (needle) needle->set_local_euler({0, 0, -angle});
}

// A share of 0.5 stands at 135 degrees. It is not clamped, so a share above 1 goes past the end of
// the sweep.
void show_gauge(const Ref<Object>& gauge, const Ref<Object>& needle, bool fitted, double share) {
  set_active(gauge, fitted);
  turn(needle, share * kGaugeSweep);
}

void write(const Ref<ui::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// An unlit lamp stays visible as faint white.
void light(const Ref<ui::Icon>& lamp, bool lit, Color color) {
  if (lamp) lamp->color = lit ? color : kUnlit;
}

// Neutral hides the label, so its empty text and green colour are never seen.
void show_record_mode(ui::Text& label) {
  const RecordMode mode = Mavik_SceneManager::Instance().recorder->mode();
  label.text = mode == RecordMode::Record ? "Recording" : mode == RecordMode::Play ? "Playing" : "";
  label.color = mode == RecordMode::Record ? kRed : kGreen;
  label.object().set_active(mode != RecordMode::Neutral);
}

std::string gear_name(const Car& car) {
  // Shows N during a shift too, until the new gear is in.
  if (car.NGear || car.changingGear) return "N";
  // Gears count from 0, so `currentGear` 0 reads "1". Any direction but 1 reads as reverse.
  return car.direction == 1 ? std::to_string(car.currentGear + 1) : "R";
}

}  // namespace

// The car's speed is in km/h: 100 shows as about 62 in miles.
double shown_speed(const Car& car) { return car.speed * (in_kilometres() ? 1 : kMilesPerKilometre); }

void Mavik_DashboardInputs::on_frame() {
  const Car* car = Mavik_SceneManager::player_vehicle();
  // The needles stay where they were while the driver has no control or something else drives the
  // car; the labels and lamps go on.
  if (!car || !car->canControl || car->externalController) return;
  turn(RPMNeedle, car->engineRPM / kRpmPerDegree);
  // One degree for each unit shown, so at 300 the needle rests at 270.
  turn(KMHNeedle, std::min(shown_speed(*car), kGaugeSweep));
  show_gauge(turboGauge, turboNeedle, car->useTurbo, car->turboBoost / Car::kFullTurboBoost);
  show_gauge(NOSGauge, NoSNeedle, car->useNOS, car->NoS / 100);
  // Full scale is 110, so the lamp's threshold of 100 stands at about 245 degrees.
  show_gauge(heatGauge, heatNeedle, car->useEngineHeat, car->engineHeat / 110);
  show_gauge(fuelGauge, fuelNeedle, car->useFuelConsumption, car->fuelTank / car->fuelTankCapacity);
}

void Mavik_UIDashboardDisplay::on_frame() {
  const bool full = displayType == DisplayType::Full;
  set_active(topButtons, full || displayType == DisplayType::TopButtonsOnly);
  set_active(controllerButtons, full);
  // From its seat the main car shows its own figures, which these would cover.
  set_active(gauges, full && !seen_from_the_seat(driven_car()));
  set_active(customizationMenu, displayType == DisplayType::Customization);
  // Only stops them from answering; it does not hide them.
  if (mobileControllers) mobileControllers->interactable = vehicle_settings().controllerType == ControllerType::Mobile;
}

void Mavik_UIDashboardDisplay::after_frame() {
  const Car* car = Mavik_SceneManager::player_vehicle();
  if (!car) return;
  write(RPMLabel, std::to_string(round_to_int(car->engineRPM)));
  write(KMHLabel, std::to_string(round_to_int(shown_speed(*car))));
  write(unit_label, in_kilometres() ? "KMH" : "MPH");
  write(GearLabel, gear_name(*car));
  if (recordingLabel) show_record_mode(*recordingLabel);

  const auto signals = [&](IndicatorsOn side) {
    // With all indicators on, both sides light.
    return car->indicatorsOn == side || car->indicatorsOn == IndicatorsOn::All;
  };
  light(ABS, car->ABSAct, kYellow);
  light(ESP, car->ESPAct, kYellow);
  // The input is analogue, so a slight touch does not light the lamp.
  light(Park, car->handbrakeInput > 0.1, kRed);
  light(Headlights, car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn, kGreen);
  light(leftIndicator, signals(IndicatorsOn::Left), kAmber);
  light(rightIndicator, signals(IndicatorsOn::Right), kAmber);
  light(heatIndicator, car->engineHeat >= 100, kRed);
  // An amount, not a share: the lamp lights below 10 whatever the tank holds when full.
  light(fuelIndicator, car->fuelTank < 10, kRed);
  // With a maximum of 7000, it lights from 6500.
  light(rpmIndicator, car->engineRPM >= car->maxEngineRPM - 500, kRed);
}

}  // namespace game
