#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/net/pose_sync.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace content {

/// Makes `root` the body of an aircraft, a bike or a mount.
Rigidbody& add_craft_body(Object& root, double mass, net::PoseSync::Mode sync);
/// A new object for one of its solid colliders, where the city's zones look for them.
Object& add_solid_part(Object& root);
/// A sound that comes from the craft, on a child of its own.
AudioSource& add_craft_sound(Object& craft, AudioClipPtr clip = {}, bool loop = false);
/// A shadow that stays on the ground under the craft.
void add_flight_shadow(Object& craft, double width, double length);

void register_smoke_trail();

}  // namespace content
