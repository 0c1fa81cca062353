/*
 * Builds two sights: a crash site that stands only while someone is near, and a loudspeaker that
 * is created at once and carries three synthesized tunes. Models and collision boxes are made
 * separately, the boxes by hand at the same spots. The traffic cone is one shared model, which
 * other scenery borrows as well.
 */
#include "content/city/missions/props.h"
#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/vehicles/models/car_model.h"
#include "content/world/places/parts.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/phone_media/zones.h"

namespace content {
namespace {

void build_wreck(Object& site) {
  // On its roof, and shorter than it was.
  Model wreck;
  wreck
      .add(simple_car_model(CarKind::kSaloon, rgb(0xb02424)), Pose{{0, 2.05, 0}, euler(7, 65, 171)}, {1, 0.8, 0.88},
           rgb(0xb8b0a8))
      .add(blob_shadow(8, 9, 0.8))
      .add(tyre_model(0.55, 0.4), Pose{{-5.5, 0.2, -4}, euler(0, 0, 90)})
      .add(tube({{4.6, 0, 1.6}, {4.4, 1.5, 1.6}, {3, 6, 2.6}, {-1, 8, 3}}, 0.22, 6), metal())
      .add(ribbon(spline({{-30, 0, -22}, {-16, 0, -12}, {-4, 0, -2}}), 0.5).repeat(2, {0, 0, 2.6}),
           marking(0x18181a, 2))
      .add(simple_car_model(CarKind::kAmbulance, usual_color(CarKind::kAmbulance)), {-14, 0, 7}, 75)
      .add(simple_car_model(CarKind::kPolice, usual_color(CarKind::kPolice)), {15, 0, 6}, -50);
  // A fixed seed, so the debris lies the same way whenever the site is rebuilt.
  Random random(4);
  for (int i = 0; i < 24; ++i) {
    const Shape shard = box(random.real(0.2, 0.9), 0.08, random.real(0.2, 0.6)).turned(0, random.real(0, 180), 0);
    wreck.add(shard.at(random.real(-8, 8), 0.05, random.real(-8, 3)), i % 2 ? 0xb02424 : 0xa8d0e0);
  }
  for (double x = -12; x <= 12; x += 6) wreck.add(traffic_cone(), {x, 0, -11});
  wreck.attach(site);
  // Each of these boxes repeats the spot and heading of its model and is raised by half its height
  // to stand on the ground: by 2 for the ambulance, which is 4 high.
  site.add_child("Wreck", kUp, {0, 65, 0}).add<BoxCollider>(Vec3{3, 2, 6.4});
  site.add_child("Ambulance", {-14, 2, 7}, {0, 75, 0}).add<BoxCollider>(Vec3{3.4, 4, 9});
  site.add_child("Police", {15, 1.2, 6}, {0, -50, 0}).add<BoxCollider>(Vec3{3, 2.4, 7});
  Object& clutter = site.add_child("Pole and cones");
  clutter.add<BoxCollider>(Vec3{0.6, 3, 0.6}, Vec3{4.5, 1.5, 1.6});
  // The same five steps as the drawn cones, from -12 to 12; change both loops together.
  for (double x = -12; x <= 12; x += 6) clutter.add<BoxCollider>(Vec3{1, 1.6, 1}, Vec3{x, 0.8, -11});
  add_particles(site, "Smoke", kBlackSmoke, {2, 2, 1});
}

/// A slow air on a reed flute, as from a horn high over a courtyard.
AudioClipPtr evening_air(std::string_view name, const char* notes) {
  // The lambda keeps the pointer and not the text, so notes should be a string that lives on, such
  // as a literal.
  return synth::clip(name, [notes] {
    const auto reed = [](double pitch, double length) {
      const auto wavering = [pitch](double time) {
        // A vibrato that grows over the first second to 0.8 percent of the pitch, at 33 / (2 pi),
        // or about 5 swings a second.
        return pitch * (1 + 0.008 * std::min(time, 1.0) * std::sin(time * 33));
      };
      return synth::harmonics(wavering, {1, 0.5, 0.35, 0.12}, length)
          .mix(synth::noise(length).band_pass(pitch * 2, 6), 0.5)
          .fade(0.08, 0.15);
    };
    return synth::melody(notes, 66, reed).echo(0.38, 0.3).reverb(1.5);
  });
}

}  // namespace

const Model& traffic_cone() {
  return shared_model("traffic cone", [] {
    return Model(frustum(0.5, 0.1, 1.6, 8).standing() + slab(1.2, 0.1, 1.2), 0xff6414)
        .add(frustum(0.34, 0.25, 0.36, 8).at(0, 0.9, 0), kWhite);
  });
}

void add_wreck() { add_while_near("Crash site", place("crash site").pose(), 500, build_wreck); }

Object& add_loudspeaker() {
  constexpr double kHeight = 20;
  const Shape horn = lathe({{0, 0}, {0.4, 0}, {0.45, 1.2}, {1.4, 2.6}, {0, 1.6}}, 10).along_z().at(0, kHeight - 1, 0.3);
  Object& speaker = create_object("Loudspeaker", place("grand mosque").pose_at({22, 0, -78}, 0));
  Model(post(0.35, kHeight), Color(kDarkSteel)).add(horn.ring(4), Color(kMarble)).attach(speaker);
  // The solid pole is a child of its own, apart from the trigger of radius 70 on the speaker
  // itself.
  speaker.add_child("Pole", kUp * kHeight / 2).add<BoxCollider>(Vec3{0.7, kHeight, 0.7});
  speaker.add<SphereCollider>(70).set_trigger();
  auto& source = speaker.add<AudioSource>();
  source.spatial_blend = 1;
  // Fading starts at 120 and runs evenly to 1100, so the whole trigger lies where the sound is
  // still at its loudest.
  source.min_distance = 120;
  source.max_distance = 1100;
  source.rolloff = Rolloff::kLinear;
  speaker.add<PlayAudioMulti>()._AudioClips = {
      evening_air("loudspeaker, morning", "G4 Ap4 Bb4:2 Ap4:0.5 G4:0.5 F4 G4:3 -"),
      evening_air("loudspeaker, noon", "D4 G4:2 F4:0.5 Ep4:0.5 F4 Ep4 D4:3 -"),
      evening_air("loudspeaker, evening",
                  "D4 A4:3 G4:0.5 A4:0.5 Bb4 A4:2 - G4 A4:0.5 G4:0.5 F4 Ep4:2 F4:0.5 G4:0.5 F4 Ep4 D4:3 -:2")};
  return speaker;
}

}  // namespace content
