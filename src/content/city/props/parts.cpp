/*
 * Small helpers that give an object a sound, a trigger or content that is built on demand; the
 * looping sound is the placed sound with two flags set.
 */
#include "content/city/props/parts.h"

#include "engine/physics/collider.h"
#include "game/city/props/culling.h"

namespace content {

AudioSource& add_sound_at(Object& object, AudioClipPtr clip, double near, double far) {
  auto& source = object.add<AudioSource>(std::move(clip));
  source.spatial_blend = 1;
  source.min_distance = near;
  source.max_distance = far;
  return source;
}

AudioSource& add_loop_at(Object& object, AudioClipPtr clip, double near, double far) {
  AudioSource& source = add_sound_at(object, std::move(clip), near, far);
  source.loop = source.play_on_enable = true;
  return source;
}

Object& make_zone(Object& object, Vec3 size, Vec3 middle) {
  // A collider is placed by its centre, so it is raised by half its height: 4 high, it spans 0 to
  // 4 above `middle`.
  object.add<BoxCollider>(size, middle + kUp * (size.y / 2)).set_trigger();
  return object;
}

void add_content_zone(std::string_view name, const Pose& pose, double reach, Builder build) {
  Object& zone = create_object(name, pose);
  zone.add<SphereCollider>(reach).set_trigger();
  zone.add<OptimzeObj>();
  // Switched off before the builder is attached, so that making the zone does not already build
  // the content.
  zone.add_child("Content").set_active(false).add<BuildWhenShown>(std::move(build));
}

}  // namespace content
