#pragma once

#include "content/content.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"

// What the city's props, animals and hazards are wired from.
namespace content {

/// A sound that comes from the object: at full volume within `near`, and silent beyond `far`.
AudioSource& add_sound_at(Object& object, AudioClipPtr clip, double near = 20, double far = 250);
/// The same, looping for as long as it is enabled.
AudioSource& add_loop_at(Object& object, AudioClipPtr clip, double near = 20, double far = 250);

/// Makes the object a trigger of that size, standing on the ground at `middle`.
Object& make_zone(Object& object, Vec3 size, Vec3 middle = {});

/// Something that is built when the player first comes within `reach`, and is there only while the player stays.
void add_content_zone(std::string_view name, const Pose& pose, double reach, Builder build);

}  // namespace content
