/*
 * Fills two shared tables: the vehicle settings, with the driving presets and common clips, and
 * the ground materials, with each ground's grip, drag, sound, spray and skid marks. Particle
 * effects are registered as templates, and the tables keep only the path that names them. Presets
 * and grounds are linked, because two of the presets scale down the road's grip.
 */
#include "content/vehicles/handling.h"

#include "content/kit/effects.h"
#include "content/sounds/car_equipment.h"
#include "content/sounds/car_noises.h"
#include "content/world/build/scenery.h"
#include "engine/scene/templates.h"
#include "game/vehicle/ground_materials.h"
#include "game/vehicle/vehicle_settings.h"

namespace content {
namespace {

/// The road grips much harder under the first preset than under the others, whose curves make up for some of that:
/// these are their shares of the road's grip in the ground table.
constexpr struct {
  // Asphalt has 1.75 forward and 2 sideways in `fill_grounds`, so these shares leave 1.75 × 4/7 =
  // 1 and 2 × 0.625 = 1.25. Changing the asphalt values therefore shifts every preset, while
  // changing these touches sport and drift only.
  double forward, sideways;
} kLooserRoad{4.0 / 7, 0.625};

BehaviorType grip_preset() {
  // Sets no road shares, so the defaults of `BehaviorType` apply. Designated initialisers must
  // follow the order in which the fields are declared.
  return {.behaviorName = "عادی",
          .ABS = true,
          .TCS = true,
          .highSpeedSteerAngleMaximum = 5,
          .highSpeedSteerAngleAtspeedMaximum = 150,
          .counterSteeringMaximum = 0.6,
          .antiRollFrontHorizontalMinimum = 2000,
          .antiRollRearHorizontalMinimum = 2000,
          .angularDrag = 0.5,
          .forwardExtremumSlip = 0.15,
          .forwardExtremumValue = 0.7,
          .forwardAsymptoteValue = 0.6,
          .sidewaysExtremumSlip = 0.14,
          .sidewaysAsymptoteValue = 0.9,
          .rear_grip = 1.2};
}

BehaviorType sport_preset() {
  // Starts from a copy, so a change to the grip preset, such as its anti-roll or angular drag,
  // also reaches sport unless it is overridden below.
  BehaviorType sport = grip_preset();
  sport.behaviorName = "اسپرت";
  sport.TCS = false;
  sport.highSpeedSteerAngleMaximum = 8;
  // Raised to offset the smaller road share. Multiplying curve by stiffness on asphalt, the peak
  // is 1.2 × 1 = 1.2 against grip's 0.7 × 1.75 = 1.225, and the tail is 1.05 in both.
  sport.forwardExtremumValue = 1.2;
  sport.forwardAsymptoteValue = 1.05;
  sport.sidewaysExtremumSlip = 0.2;
  sport.sidewaysExtremumValue = 1.3;
  sport.sidewaysAsymptoteValue = 1.15;
  sport.rear_grip = 1.1;
  sport.road_forward_grip = kLooserRoad.forward;
  sport.road_sideways_grip = kLooserRoad.sideways;
  return sport;
}

BehaviorType drift_preset() {
  // Built from scratch, not from the grip preset: whatever is not named here, including the
  // friction curves, has the default of `BehaviorType`.
  return {.behaviorName = "دریفت",
          .angularDragHelper = true,
          .ABS = true,
          .applyExternalWheelFrictions = true,
          .applyRelativeTorque = true,
          .highSpeedSteerAngleMaximum = 25,
          .highSpeedSteerAngleAtspeedMaximum = 120,
          .counterSteeringMaximum = 1.3,
          .steerHelperLinearVelStrengthMaximum = 0.6,
          .tractionHelperStrengthMaximum = 0.4,
          .rear_grip = 1.15,
          .road_forward_grip = kLooserRoad.forward,
          .road_sideways_grip = kLooserRoad.sideways};
}

std::string effect(std::string_view name, ParticleStyle style, std::optional<Color> color = {}) {
  // With no colour given, the style keeps its own, as the crash sparks do.
  style.color = color.value_or(style.color);
  const std::string path = fmt::format("Effects/{}", name);
  // The style is captured by value because the template is filled in later, after this function
  // has returned. The name must be unique, since it makes up the path.
  register_template(path, [style](Object& root) { root.add<ParticleSystem>(style); });
  return path;
}

/// Dust of that colour, or snow where snow covers the ground.
std::string spray(std::string_view name, Color dust) {
  ParticleStyle style = kDust, snowy = kDust;
  style.color = dust;
  snowy.color = kSnowSpray;
  const std::string path = fmt::format("Effects/{} spray", name);
  // Both styles are kept and the choice is made when the template is filled in, not when it is
  // registered, so the spray follows the snow cover at that time.
  register_template(path, [style, snowy](Object& root) { root.add<ParticleSystem>(is_snowed_over() ? snowy : style); });
  return path;
}

void fill_grounds() {
  // Loose grounds grip as shares of the road, and drag at the wheels: a car slows and slides on them.
  const auto loose = [](const char* name, double grip, double drag, Color dust, Color marks) {
    // One grip value serves both directions. The name is used twice, as the ground's own and in
    // the effect's path: "Sand" gives "Effects/Sand spray".
    return GroundMaterialFrictions{.groundMaterial = name,
                                   .forwardStiffness = grip,
                                   .sidewaysStiffness = grip,
                                   .slip = 0.12,
                                   .damp = drag,
                                   .volume = 0.8,
                                   .groundParticles = spray(name, dust),
                                   .groundSound = sounds::gravel_skid(),
                                   .skidmark = marks};
  };
  auto& grounds = ground_materials().frictions;
  grounds[kAsphalt] = {.groundMaterial = "Asphalt",
                       .forwardStiffness = 1.75,
                       .sidewaysStiffness = 2,
                       .slip = 0.2,
                       .groundParticles = effect("Tyre smoke", kTyreSmoke, rgb(0xf0f0f0, 0.2)),
                       .groundSound = sounds::tyre_squeal(),
                       .skidmark = rgb(0x0c0c0e, 0.85)};
  grounds[kGrass] = loose("Grass", 0.6, 10, rgb(0x8b9460, 0.35), rgb(0x3b3a1c, 0.8));
  grounds[kSand] = loose("Sand", 0.55, 14, rgb(0xdcc294, 0.45), rgb(0x8a6c3e, 0.7));
  grounds[kDirt] = loose("Dirt", 0.7, 7, rgb(0xb0906a, 0.45), rgb(0x46321e, 0.75));
  grounds[kSnow] = loose("Snow", 0.45, 10, kSnowSpray, rgb(0x8c9cb4, 0.7));
  // The least grip but also the least drag, so a car slides on with little to slow it; sand, at
  // 0.55 and 14, holds it back instead.
  grounds[kIce] = loose("Ice", 0.25, 1, rgb(0xe4f2ff, 0.3), rgb(0xffffff, 0.5));
}

}  // namespace

void register_handling() {
  ParticleStyle sparks = kSparks, thick_smoke = kTyreSmoke;
  // Neither repeats nor starts by itself, so the burst of 50 comes only when the effect is played.
  sparks.looping = sparks.play_on_enable = false;
  sparks.duration = 0.2;
  sparks.burst = 50;
  sparks.spread = 180;
  thick_smoke.size = 2;
  thick_smoke.lifetime = 2;

  // Assigns the whole structure, so any field not listed goes back to its default and earlier
  // changes are lost. The presets' places in the list are their indices: 0 grip, 1 sport, 2 drift.
  vehicle_settings() = {.behaviorTypes = {grip_preset(), sport_preset(), drift_preset()},
                        .units = Units::KMH,
                        .controllerType = ControllerType::Mobile,
                        .contactParticles = effect("Crash sparks", sparks),
                        .Smook_Full_Tire = effect("Thick tyre smoke", thick_smoke, rgb(0xffffff, 0.7)),
                        .gearShiftingClips = {sounds::gear_shift(0), sounds::gear_shift(1)},
                        .crashClips = {sounds::crash(0), sounds::crash(1), sounds::crash(2)},
                        .blowoutClip = {sounds::blow_off(0), sounds::blow_off(1)},
                        .exhaustFlameClips = {sounds::backfire(0), sounds::backfire(1), sounds::backfire(2)},
                        .reversingClip = sounds::reverse_whine(),
                        .windClip = sounds::wind_rush(),
                        .brakeClip = sounds::brake_squeal(),
                        .indicatorClip = sounds::indicator_tick(),
                        .NOSClip = sounds::nitro_hiss(),
                        .turboClip = sounds::turbo_whistle(),
                        .maxGearShiftingSoundVolume = 0.6,
                        .maxWindSoundVolume = 1,
                        .maxBrakeSoundVolume = 0.6};
  fill_grounds();
}

}  // namespace content
