/*
 * Turns a car's state into lamp brightness. On each step a lamp picks a target for its type,
 * `Lighting` eases the stored intensity towards it, and `show` passes a changed value on to the
 * light, flares and lenses. Lamps on one car depend on each other: they share the car's indicator
 * timer and one tick sound, and head and brake lamps stand in for high-beam and park lamps the car
 * lacks.
 */
#include "game/vehicle/parts/lamp.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_audio.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

constexpr double kDark = 0.05;
constexpr double kAfterglow = 0.2;  ///< below this a lens looks dark
constexpr double kReach = 2;        ///< the world is drawn about twice life size, and beams reach that much further

// The name is the key for sharing: the first indicator to start creates the source on the car, and
// later ones find it there.
AudioSource& tick_of(Object& car) {
  constexpr std::string_view kName = "Indicator Sound AudioSource";
  if (const Object* shared = car.find_descendant(kName)) return shared->require<AudioSource>();
  return Mavik_CreateAudioSource::NewAudioSource(car, {kName, vehicle_settings().indicatorClip, 1, 3});
}

}  // namespace

void Mavik_Light::on_start() {
  _light = object().get<Light>();
  show(0);
  if (!carController) carController = object().get_in_parents<Car>();
  if (!carController) return;
  if (lightType == LightType::Indicator) indicatorSound = tick_of(carController->object());
  // The search runs once, at start, so park or high-beam lamps added later do not change which
  // lamps stand in for them.
  for (const Mavik_Light* lamp : carController->object().all_in_children<Mavik_Light>()) {
    parkLightFound |= lamp->lightType == LightType::ParkLight;
    highBeamLightFound |= lamp->lightType == LightType::HighBeamHeadLight;
  }
  CheckRotation();
}

/// Points the lamp away from the car.
void Mavik_Light::CheckRotation() {
  const bool in_front = carController->object().to_local(object().position()).z > 0;
  // For a pure yaw the quaternion's y is the sine of half the angle, so this means turned by more
  // than 60 degrees. A lamp already facing the right way keeps its authored angles.
  const bool faces_back = std::abs(object().local_rotation().y) > 0.5;
  if (in_front == faces_back) object().set_local_euler({0, in_front ? 0 : 180, 0});
}

void Mavik_Light::on_step() {
  if (!carController || !carController->enabled()) return;
  const Car& car = *carController;
  const bool tail_light = car.lowBeamHeadLightsOn && !parkLightFound;
  switch (lightType) {
    case LightType::HeadLight: return head_light();
    // With dipped beams on and no park lamp on the car, the brake lamp doubles as a tail light at
    // 0.25; braking from 0.1 up overrides that with 1.
    case LightType::BrakeLight: return Lighting(car._brakeInput() >= 0.1 ? 1 : tail_light ? 0.25 : 0);
    case LightType::ReverseLight: return Lighting(car.direction == -1 ? 1 : 0);
    case LightType::Indicator: return Indicators();
    case LightType::ParkLight: return Lighting(car.lowBeamHeadLightsOn ? 0.5 : 0);
    case LightType::HighBeamHeadLight: return Lighting(car.highBeamHeadLightsOn ? 1 : 0, 200, 45);
    case LightType::External: return;
  }
}

void Mavik_Light::head_light() {
  const bool high = carController->highBeamHeadLightsOn && !highBeamLightFound;
  Lighting(high || carController->lowBeamHeadLightsOn ? 0.5 : 0, high ? 100 : 50, high ? 45 : 90);
  // The tilt changes only while the lamp is lit, so switching off does not swing the fading beam's
  // last setting.
  if (intensity_ > 0 && !highBeamLightFound) object().set_local_euler({high ? 0 : 10, 0, 0});
}

void Mavik_Light::Indicators() {
  double& timer = carController->indicatorTimer;
  const IndicatorsOn state = carController->indicatorsOn;
  // The timer belongs to the car, so its indicators blink in step. It is only reset here, not
  // advanced: lit below 0.5, dark up to 1, then round again.
  if (state == IndicatorsOn::Off || timer >= 1) timer = 0;
  const bool on_right = carController->object().to_local(object().position()).x > 0;
  const bool blinks = state == IndicatorsOn::All || state == (on_right ? IndicatorsOn::Right : IndicatorsOn::Left);
  Lighting(blinks && timer < 0.5 ? 1 : 0);
  // The `playing` test keeps several lamps in the same blink from restarting the shared tick.
  if (blinks && timer <= 0.05 && !indicatorSound->playing()) indicatorSound->play();
}

void Mavik_Light::Lighting(double input) {
  // Easing alone would approach zero without landing on it, and `show` disables the light only at
  // exactly 0, so two values under `kDark` snap to 0.
  const double eased = input < kDark && intensity_ < kDark ? 0 : lerp(intensity_, input, kStepTime * inertia * 20);
  if (eased != intensity_) show(eased);
}

void Mavik_Light::Lighting(double input, double range, double spotAngle) {
  Lighting(input);
  if (!_light) return;
  _light->range = range * kReach;
  _light->spot_angle = spotAngle;
}

void Mavik_Light::show(double intensity) {
  const bool was_lit = std::exchange(intensity_, intensity) > 0;
  if (_light) {
    _light->color = color;
    _light->intensity = intensity * power;
    _light->set_enabled(intensity > 0);
  }
  for (Flare* flare : object().all_in_children<Flare>()) {
    flare->color = color;
    flare->brightness = intensity;
  }
  // The step from lit to 0 still goes through, to switch the lenses off; only dark to dark skips
  // them.
  if (!was_lit && intensity == 0) return;
  for (const Ref<MeshRenderer>& lens : lenses) {
    if (!lens) continue;
    lens->object().set_active(intensity > kAfterglow);
    lens->own_material().emission = color;
  }
}

}  // namespace game
