/*
 * Moves riders by the same shift and turn as their parent, frame by frame. The carriage's trigger
 * adds and removes them, and the parent's pose from the last update is the base from which the
 * next movement is measured.
 */
#include "game/city/metro/riders.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/mode_controller.h"

namespace game {

void ParentFollow::Add_child_work(Object& rider) {
  // While nobody rides, the stored pose is not renewed; without this a newcomer would be moved by
  // all that the parent has travelled since.
  mq();
  if (std::ranges::find(children, Ref(rider)) == children.end()) children.emplace_back(rider);
}

void ParentFollow::mq() {
  if (!parent)
    return log_error("Parent reference is missing! in script ParentFollow in gameobject: {}", object().name());
  last_ = parent->pose();
}

void ParentFollow::after_frame() {
  std::erase_if(children, [](const Ref<Object>& rider) { return !rider || !rider->active(); });
  if (children.empty() || !parent || (parent->position() == last_.position && parent->rotation() == last_.rotation))
    return;
  const Quat turn = parent->rotation() * inverse(last_.rotation);
  for (const Ref<Object>& rider : children) {
    // A body's object shows where it was a moment ago; starting from there would undo its own steps.
    const auto* body = rider->get<Rigidbody>();
    const Pose pose = body ? body->pose() : rider->pose();
    // The rider keeps its offset, turned with the parent. If the parent goes from 10 to 12 without
    // turning, a rider at 11 lands on 12 + (11 - 10) = 13.
    rider->set_pose({parent->position() + turn * (pose.position - last_.position), turn * pose.rotation});
  }
  mq();
}

void Manage_pyadehshodan_savar::on_trigger_enter(Collider& other) {
  if (is_player(other) && other.body()) _parentFollow->Add_child_work(other.body()->object());
}

void Manage_pyadehshodan_savar::on_trigger_exit(Collider& other) {
  if (is_player(other) && other.body()) _parentFollow->Remove_child_work(other.body()->object());
}

}  // namespace game
