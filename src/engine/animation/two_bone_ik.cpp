/*
 * Treats the limb as a triangle with known sides, places the middle joint on the hint's side, then
 * turns both joints to match.
 */
#include "engine/animation/two_bone_ik.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

void aim(Object& joint, Vec3 bone_end, Vec3 goal) {
  joint.set_rotation(from_to_rotation(bone_end - joint.position(), goal - joint.position()) * joint.rotation());
}

}  // namespace

void reach(Object& tip, Vec3 goal, Vec3 hint) {
  Object& middle = *Ref(tip.parent());
  Object& root = *Ref(middle.parent());
  const Vec3 origin = root.position(), along = normalized(goal - origin);
  const double upper = distance(origin, middle.position()), lower = distance(middle.position(), tip.position());
  const double span = clamp(distance(origin, goal), std::abs(upper - lower) + 1e-6, upper + lower);
  // Law of cosines: bones of 5 and a span of 8 put the middle joint 4 ahead and 3 aside.
  const double ahead = (upper * upper - lower * lower + span * span) / (2 * span);
  const Vec3 aside =
      normalized(project_on_plane(hint - origin, along)) * std::sqrt(std::max(0.0, upper * upper - ahead * ahead));
  aim(root, middle.position(), origin + along * ahead + aside);
  // Must come second: turning the root has moved the middle joint and tip.
  aim(middle, tip.position(), goal);
}

}  // namespace engine
