/*
 * Swaps a resting networked vehicle for a plain mesh while no player is near, and offers the local
 * walker a ride in somebody else's vehicle. Optimize_Multiplayer polls the surroundings and passes
 * the verdict to Set_Statuse_op, which records the vehicle's state when reducing it and puts that
 * state back later. Detect_PVH is a trigger sphere built by of(), and its enter, exit and disable
 * events drive one ride button on the shared mode controller.
 */
#include "game/multiplayer/proximity.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walking_camera.h"

namespace game {
namespace {

struct Detector {
  std::string_view name;
  double radius;  ///< units
};

Detector detector_of(PlayerTypeSelected mode) {
  switch (mode) {
    case PlayerTypeSelected::motorcycle: return {"obj_Detect_PVH_Motor", 2.5};
    case PlayerTypeSelected::helecopter: return {"obj_Detect_PVH_Helicopter", 6};
    case PlayerTypeSelected::airplane: return {"obj_Detect_PVH_AirPlane", 12};
    default: return {"obj_Detect_PVH_Car", 6};
  }
}

bool is_own_walker(const Collider& collider) {
  return is_player(collider) && ManagePlayercontroler::IS_Human(collider);
}

// Walkers count by their own body, players by their vehicle; a null vehicle is not near. The limit
// is exclusive: a body at 219 units is near, one at exactly 220 is not.
bool is_any_player_near(Vec3 place) {
  const auto is_near = [&](const Object* body) {
    return body && distance(body->position(), place) < Optimize_Multiplayer::kNearZone;
  };
  return std::ranges::any_of(find_all<ThirdPersonUserControl>(),
                             [&](const auto* walker) { return is_near(&walker->object()); }) ||
         std::ranges::any_of(find_all<Local_Player_Scene>(),
                             [&](const auto* player) { return is_near(player->vehicle()); });
}

}  // namespace

void Optimize_Multiplayer::look_around() {
  // When the group breaks up, the players and the vehicle's own parts all go in this frame.
  if (object().being_destroyed()) return;
  // One that is still rolling or falling would be left hanging.
  const bool at_rest = length(object().parent()->require<Rigidbody>().velocity()) < 0.1;
  Set_Statuse_op(at_rest && !is_any_player_near(object().position()));
}

// With the polling cancelled nothing here would restore the vehicle later, so it is brought back
// to full now.
void Optimize_Multiplayer::on_disable() {
  cancel_calls();
  if (!object().being_destroyed()) Set_Statuse_op(false);
}

void Optimize_Multiplayer::Set_Statuse_op(bool reduced) {
  // An unchanged state stops here. Otherwise a second reduction in a row would record the frozen
  // body as the state to restore.
  if (std::exchange(Is_Statuse_op, reduced) == reduced) return;
  Object& vehicle = *object().parent();
  auto& body = vehicle.require<Rigidbody>();
  if (reduced) {
    // The mesh copies the present look, so this comes before the children are switched off.
    dress_proxy(object());
    freeze_before_ = body.freeze();
    gravity_before_ = body.uses_gravity();
    Chileds_Player.clear();
    for (Object* child : vehicle.children()) {
      // Only children that are on are listed, so a part that was already hidden stays hidden after
      // the restore. This object is left out because it carries the mesh and the polling.
      if (child != &object() && child->active_self()) Chileds_Player.emplace_back(child);
    }
  }
  // A body that had no gravity before gets none back, as gravity_before_ is false then.
  body.set_gravity(!reduced && gravity_before_).set_freeze(reduced ? kFreezeAll : freeze_before_);
  object().require<MeshRenderer>().set_enabled(reduced);
  for (const Ref<Object>& child : Chileds_Player) set_active(child, !reduced);
}

Detect_PVH& Detect_PVH::of(BoardingTrigger& trigger) {
  // The zone is created inactive, so the search must include inactive objects, or each call would
  // add another one.
  if (auto* made = trigger.object().get_in_children<Detect_PVH>(Inactive::kInclude)) return *made;
  const Detector kind = detector_of(trigger.mode());
  Object& zone = trigger.object().add_child(kind.name).set_active(false);
  // Dividing by the scale cancels the zone's own scaling: radius 6 at scale 2 is stored as 3.
  zone.add<SphereCollider>(kind.radius / zone.scale().y).set_trigger();
  return zone.add<Detect_PVH>();
}

BoardingTrigger& Detect_PVH::boarding() const { return object().parent()->require<BoardingTrigger>(); }

void Detect_PVH::on_trigger_enter(Collider& other) {
  // The driver's own walker is on its way out or in.
  const Local_Player_Scene* me = Local_Player_Scene::local();
  if (is_own_walker(other) && me && me->vehicle() != &boarding().vehicle()) ShowBtn();
}

void Detect_PVH::on_trigger_exit(Collider& other) {
  if (is_own_walker(other)) hidebtn();
}

void Detect_PVH::ShowBtn() {
  const Ref modes = Tools_projects::_Get_ManagePlayercontroler();
  if (modes->PVH_Get_Off_Btn->active_self()) return;
  modes->Camera_person->_Mosafer_Target = boarding().vehicle();
  modes->PVH_Btn->set_active(true);
}

void Detect_PVH::hidebtn() {
  // This also runs from on_disable, when the controller may be null.
  if (const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler())
    set_active(modes->PVH_Btn, false);
}

}  // namespace game
