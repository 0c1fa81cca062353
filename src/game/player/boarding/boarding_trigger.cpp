/*
 * Offers a vehicle to the walker who enters its trigger volume and starts boarding when the button
 * is pressed. Entering shows the button of the vehicle's mode and calls offer(), by which a
 * subclass records the vehicle; is_on_offer() later compares that record with this vehicle's
 * controller. Gettingon() takes the controls directly in single player and otherwise passes a
 * request to the local player's scene. When a networked vehicle spawns, the scene's vehicle of the
 * same name is looked up and removed.
 */
#include "game/player/boarding/boarding_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/city/props/culling.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/aircraft/helicopter.h"
#include "game/player/bikes/bike.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

bool is_walker(const Collider& collider) { return is_player(collider) && ManagePlayercontroler::IS_Human(collider); }

// Inactive triggers are searched too. A spawned vehicle and the scene's own can share a name for a
// moment, so `spawned` decides between them.
BoardingTrigger* with_name(std::string_view name, bool spawned) {
  for (BoardingTrigger* trigger : find_all<BoardingTrigger>(Inactive::kInclude)) {
    if (trigger->Prefab_Name_obj == name && trigger->is_spawned() == spawned) return trigger;
  }
  return nullptr;
}

}  // namespace

std::string_view vehicle_folder(PlayerTypeSelected mode) {
  const auto in_resources = [](std::string_view folder) {
    // Only the prefix's length is used, so 17 characters are cut without a comparison: each
    // constant passed in has to begin with that prefix.
    return folder.substr(std::string_view("Assets/Resources/").size());
  };
  switch (mode) {
    case PlayerTypeSelected::helecopter: return in_resources(HelicopterController::PATCH_HeliCOPTER_PREFAB);
    case PlayerTypeSelected::airplane: return in_resources(AircraftPhysics::PATCH_AirPlane_PREFAB);
    case PlayerTypeSelected::motorcycle: return in_resources(BikeControl::PATCH_Motor_PREFAB);
    default: return "Prefab_Multi_player/Vehicles/Car Trafice/";
  }
}

BoardingTrigger* BoardingTrigger::spawned_with_name(std::string_view name) { return with_name(name, true); }

BoardingTrigger* BoardingTrigger::in_scene_with_name(std::string_view name) {
  // The search sees only triggers that exist when it runs, so a placeholder of that name is
  // prepared first.
  if (optimizecar* placeholder = optimizecar::named(name)) placeholder->prepare();
  return with_name(name, false);
}

std::string BoardingTrigger::template_path() const { return std::string(vehicle_folder(mode())) + Prefab_Name_obj; }

bool BoardingTrigger::is_on_offer() const {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  const Object* button = modes ? modes->boarding_button(mode()) : nullptr;
  // Both tests are needed: walking away hides the button but leaves the record made by offer() in
  // place.
  return button && button->active() && on_offer() == &controller();
}

void BoardingTrigger::Gettingon() {
  if (!SaveRuntTime::MultiPlayer_Is) return take_controls();
  if (Local_Player_Scene* me = Local_Player_Scene::local()) me->Cerate_Vehicle(Prefab_Name_obj, mode());
}

void BoardingTrigger::Check_And_Off_Show_Btn_GetonCar(std::string_view name_car) const {
  const Component* offered = on_offer();
  // The button is hidden when nothing is on offer as well; it stays only while a vehicle of
  // another name is offered.
  if (!offered || offered->object().name() == name_car) show_button(false);
}

void BoardingTrigger::show_button(bool shown) const {
  if (const auto* modes = Tools_projects::_Get_ManagePlayercontroler())
    set_active(modes->boarding_button(mode()), shown);
}

// The networked copy stands where the scene's does, which must be gone before the next physics step.
void BoardingTrigger::on_spawned() {
  const BoardingTrigger* replaced = in_scene_with_name(Prefab_Name_obj);
  if (!replaced) return;
  // This comes before the removal because it compares the old vehicle's name with that of the one
  // on offer.
  Check_And_Off_Show_Btn_GetonCar(replaced->vehicle().name());
  replaced->vehicle().set_active(false).destroy();
}

void BoardingTrigger::on_trigger_enter(Collider& other) {
  const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler();
  if (!modes || !is_walker(other)) return;
  const Object* button = modes->boarding_button(mode());
  const bool rides_along = modes->PVH_Get_Off_Btn && modes->PVH_Get_Off_Btn->active_self();
  // While the button is shown, a second volume of the same mode does not take over the offer. A
  // visible get-off button counts as riding along, and blocks a new offer too.
  if (!button || button->active_self() || rides_along) return;
  show_button(true);
  offer();
}

void BoardingTrigger::on_trigger_exit(Collider& other) {
  if (is_walker(other)) show_button(false);
}

}  // namespace game
