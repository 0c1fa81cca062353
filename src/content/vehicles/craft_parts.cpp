/*
 * Supplies the pieces that flying craft, bikes and mounts share: a physics body, solid parts,
 * sounds, a ground shadow and a smoke trail. add_craft_body has to come before add_solid_part,
 * which looks up the "Colliders" child that it makes.
 */
#include "content/vehicles/craft_parts.h"

#include "content/kit/effects.h"
#include "content/kit/model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/craft_extras.h"

namespace content {

Rigidbody& add_craft_body(Object& root, double mass, net::PoseSync::Mode sync) {
  root.set_tag(game::kPlayerTag).set_layer(game::kVehicleLayer);
  root.add_child("Colliders");
  auto& body = root.add<Rigidbody>(mass);
  root.add<net::PoseSync>(sync);
  return body;
}

Object& add_solid_part(Object& root) {
  return root.descendant("Colliders").add_child("Solid").set_tag(game::kPlayerTag);
}

// Fully spatial, with distances wide enough for a craft heard from far off. The caller can still
// adjust the source it gets back.
AudioSource& add_craft_sound(Object& craft, AudioClipPtr clip, bool loop) {
  auto& source = craft.add_child("Sound").add<AudioSource>(std::move(clip));
  source.loop = loop;
  source.spatial_blend = 1;
  source.min_distance = 60;
  source.max_distance = 1200;
  return source;
}

void add_flight_shadow(Object& craft, double width, double length) {
  Object& shadow = craft.add_child("Shadow");
  // The shadow starts hidden; the FlightShadow beside it is added either way.
  blob_shadow(width, length, 0.5).attach(shadow).set_enabled(false);
  shadow.add<game::FlightShadow>();
}

void register_smoke_trail() {
  register_template(game::kSmokeTrailTemplate, [](Object& trail) {
    // 30 particles a second that live 5 seconds make 150 at once, so the cap of 160 never cuts the
    // trail short.
    constexpr ParticleStyle kTrail{.rate = 30,
                                   .max_particles = 160,
                                   .lifetime = 5,
                                   .speed = 3,
                                   .size = 3,
                                   .color = rgb(0xffffff, 0.6),
                                   .growth = 3.5};
    // Stopped at once, so a new trail gives no smoke until it is played.
    add_particles(trail, "Smoke", kTrail, {0, -0.6, -3}, -kForward).stop();
  });
}

}  // namespace content
