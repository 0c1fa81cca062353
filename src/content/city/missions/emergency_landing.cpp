/*
 * Stages an airliner landing without its nose gear, with the emergency services driving up
 * afterwards. Position, height, pitch and camera are pure functions of the scene's time, and the
 * Choreography's callback applies them together with the sounds, sparks, smoke and water. The
 * moments at the top tie these together and must stay in their order: touchdown, nose down,
 * standstill, hoses on. The scene is returned switched off.
 */
#include "content/city/missions/film_set.h"
#include "content/city/missions/props.h"
#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/sounds/aircraft.h"
#include "content/vehicles/aircraft/airplanes.h"
#include "content/vehicles/craft_parts.h"
#include "content/vehicles/models/car_model.h"
#include "content/world/plan/area.h"
#include "engine/audio/audio_source.h"

namespace content {
namespace {

constexpr Vec3 kStop{-2814, kGroundLevel, -1900};
// Seconds into the scene.
constexpr double kTouchdown = 13, kNoseDown = 21, kStandstill = 36, kHosesOn = 44;
constexpr double kApproachSpeed = 75;  // units/s

/// How far the airliner still has to go.
double left_at(double time) {
  const double braking = kStandstill - kTouchdown, rolling = clamp(kStandstill - time, 0, braking);
  return kApproachSpeed * (rolling * rolling / (2 * braking) + std::max(0.0, kTouchdown - time));
}

Pose airliner_at(double time) {
  // Sinks at nearly 7 units a second far out and ever more gently near the ground: 69.6 up at the
  // start, and no sinking speed left at touchdown.
  const double flare = std::max(0.0, kTouchdown - time), height = 7 * flare * flare / (flare + 4);
  // A positive pitch is nose down. The nose is held up at -6 until 18 s and has dropped to 8.5 by
  // 21 s, when the scrape starts.
  const double pitch = lerp(-6, 8.5, smooth_step(kNoseDown - 3, kNoseDown, time));
  return {kStop + Vec3{0, airplane_height(AirplaneKind::kAirliner) - 0.3 + height, -left_at(time)}, euler(pitch, 0, 0)};
}

/// Beside the runway for the approach, alongside for the slide, and then slowly round the airliner.
Vec3 camera_at(double time) {
  // The camera stands still here, at a spot worked out from where the airliner will be at 16 s,
  // and then cuts to the moving view.
  if (time < kTouchdown + 3) return kStop + Vec3{70, 6, -left_at(kTouchdown + 3) + 60};
  const double round = std::max(0.0, time - kStandstill);
  // Follows the airliner while it slides. From standstill it circles by 3 degrees a second while
  // rising and drawing back: after 8 s it is at 26 degrees, 12.4 up and 88 away.
  return kStop - kForward * left_at(time) + euler(0, 50 - 3 * round, 0) * Vec3{0, 6 + 0.8 * round, 80 + round};
}

Object& add_scrape(Object& airliner) {
  // Starts hidden. Sparks, fire and sound hang on this one object, so switching it on starts them
  // together.
  Object& scrape = airliner.add_child("Scrape", {0, -2.4, 20}).set_active(false);
  ParticleStyle sparks = kSparks;
  sparks.rate = 260;
  sparks.size = 0.3;
  sparks.speed = 24;
  add_particles(scrape, "Sparks", sparks, {}, {0, 0.4, -1});
  add_fire(scrape, 3);
  const AudioClipPtr grinding = synth::clip("scraping metal", [] {
    return synth::noise(2).band_pass(2400, 5).mix(synth::noise(2, 2).low_pass(300), 1.5).drive(4).looped();
  });
  AudioSource& sound = add_craft_sound(scrape, grinding, true);
  sound.play_on_enable = true;
  sound.min_distance = 80;
  return scrape;
}

// Points at objects that belong to the scene; it does not own them.
struct Responder {
  Object *car, *hose;
  Vec3 from, to;
};

Responder add_responder(Object& scene, CarKind kind, Vec3 offset) {
  Object& car = simple_car_model(kind, usual_color(kind)).attach_child(scene, "Responder");
  // The start lies 170 further out on the line from the airliner's nose through the stopping
  // place, so the car drives straight at the nose. For the offset {32, 0, 34} that is about 156
  // further in x and 68 in z. The offset must not fall on the nose itself, where there is no
  // direction.
  const Vec3 to = kStop + offset, nose = kStop + kForward * 20, from = to + normalized(to - nose) * 170;
  car.set_rotation(look_rotation(to - from));
  Object& hose = car.add_child("Hose").set_active(false);
  ParticleStyle water = kWaterJet;
  water.size = 1;
  // Other cars keep an empty hose object, so that the choreography can treat all responders alike.
  if (kind == CarKind::kFireEngine) add_particles(hose, "Water", water, {0, 5.5, 3}, {0, 0.35, 1});
  return {&car, &hose, from, to};
}

}  // namespace

Object& add_emergency_landing() {
  Object& scene = create_object("Emergency landing").set_active(false);
  Object& airliner = scene.add_child("Airliner");
  add_airplane_looks(airliner, AirplaneKind::kAirliner, rgb(0x0f8a5f));
  add_flight_shadow(airliner, 36, 50);
  airliner.descendant("Nose gear").set_active(false);
  AudioSource& engines = add_craft_sound(airliner, sounds::jet_engine().Work_Engin_Sound, true);
  engines.play_on_enable = true;
  engines.min_distance = 150;
  engines.max_distance = 2000;
  Object& tyre_smoke =
      add_particles(airliner, "Tyre smoke",
                    {.rate = 40, .size = 4, .area = {12, 1, 1}, .color = rgb(0xffffff, 0.6), .growth = 3},
                    {0, -5.5, -2})
          .object();
  Object& scrape = add_scrape(airliner);
  Object& smoulder = add_particles(airliner, "Smoulder", kBlackSmoke, {2, -1, 21}).object();
  const std::array responders{
      add_responder(scene, CarKind::kFireEngine, {32, 0, 34}), add_responder(scene, CarKind::kFireEngine, {-32, 0, 36}),
      add_responder(scene, CarKind::kAmbulance, {44, 0, 12}), add_responder(scene, CarKind::kPolice, {-46, 0, 14})};

  auto& view = add_film_camera(scene, camera_at(0), "فرود اضطراری بدون چرخ جلو", {{airliner}});
  view.framing = 62;
  // The responders are copied because their array ends with this function. The other names are
  // references to objects of the scene, which live on.
  scene.add<Choreography>().arrange = [&, responders](double time) {
    airliner.set_pose(airliner_at(time));
    view.Camera_Iner->set_position(camera_at(time));
    engines.volume = 1 - inverse_lerp(kNoseDown, kHosesOn, time);
    tyre_smoke.require<ParticleSystem>().emitting = time > kTouchdown && time < kTouchdown + 1.5;
    scrape.set_active(time > kNoseDown && time < kStandstill);
    // Smoke starts 2 s before standstill, so that it overlaps the end of the scraping, and lasts
    // until 8 s after the water comes on.
    smoulder.require<ParticleSystem>().emitting = time > kStandstill - 2 && time < kHosesOn + 8;
    for (const Responder& each : responders) {
      // The cars set off at 34 s, just before the airliner is at rest, and arrive at 44 s, the
      // moment after which the hoses are switched on.
      each.car->set_position(lerp(each.from, each.to, smooth_step(kStandstill - 2, kHosesOn, time)));
      each.hose->set_active(time > kHosesOn);
    }
  };
  return scene;
}

}  // namespace content
