/*
 * Takes a player from walking to driving and back in a shared game. The player's phone asks by
 * name, the host checks the request, reuses or spawns the vehicle and records it in vehicle_, and
 * then each phone sets it up for its driver or for an onlooker. Leaving releases it on the host
 * and parks it on the phones. The host's vehicle_ settles who drives what: taking ownership and
 * releasing are both checked against it.
 */
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text/unicode.h"
#include "game/city/props/culling.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/player_name.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/multiplayer/name_tag.h"
#include "game/multiplayer/proximity.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/boarding/craft.h"
#include "game/player/set_down.h"
#include "game/vehicle/car.h"

// Boarding and leaving in a shared game.
namespace game {
namespace {

constexpr double kBoardingDelay = 0.3;  ///< seconds
constexpr double kTagAboveRoof = 0.6;   ///< units to the middle of the driver's name

bool is_car(PlayerTypeSelected mode) {
  return mode == PlayerTypeSelected::carasli || mode == PlayerTypeSelected::cartrafic;
}

// Retags only the parts that already carry one of the two player tags, so other tags in the
// vehicle survive; matching both lets a reused vehicle change from one driver's view to another's.
void Set_Tag_Player_Vehicle(Object& vehicle, bool own) {
  const std::string_view tag = own ? kPlayerTag : kOtherPlayerTag;
  vehicle.set_tag(tag);
  vehicle.for_each_in_subtree([&](Object& part) {
    if (part.tag() == kPlayerTag || part.tag() == kOtherPlayerTag) part.set_tag(tag);
  });
}

/// Just above the roof, over the middle of the vehicle: the boarding zone reaches past the body.
void show_name_tag(const BoardingTrigger& trigger, std::string_view name) {
  Object& vehicle = trigger.vehicle();
  Bounds body;
  for (const Collider* part : vehicle.all_in_children<Collider>()) {
    // Triggers and disabled colliders are left out, so that only the solid body sets the roof
    // height. With a roof at 1.5 the name stands at 2.1; with no such collider it falls back to
    // the middle of the boarding zone.
    if (!part->is_trigger() && part->enabled()) body.add(part->bounds());
  }
  const Vec3 middle = trigger.object().to_world(trigger.object().require<BoxCollider>().center());
  const Vec3 above = body.empty() ? middle : Vec3(middle.x, body.max.y + kTagAboveRoof, middle.z);
  instantiate(Vhicle_Player_Text_Name::kTemplate, vehicle, {vehicle.to_local(above)})
      .require<TextMesh>()
      .set_text(name);
}

/// A vehicle that has a driver cannot be boarded, but takes passengers.
void set_driven(BoardingTrigger& trigger, bool driven) {
  trigger.object().require<Collider>().set_enabled(!driven);
  Detect_PVH::of(trigger).object().set_active(driven);
}

}  // namespace

void Local_Player_Scene::Cerate_Vehicle(const std::string& name, PlayerTypeSelected mode) {
  const bool Is_Crated = BoardingTrigger::spawned_with_name(name);
  // The path is left empty for a vehicle that is already spawned under this name.
  const Text path = Is_Crated ? "" : Text(vehicle_folder(mode)) + name;
  if (is_car(mode)) return Cmd_Crate_Cartrafice_1(Is_Crated, path, name, Get_Name_Player(), id_text());
  Cmd_Crate_Vehicle_1(Is_Crated, path, name, Get_Name_Player(), id_text(), mode);
}

// Requests that cannot be right throw, while a vehicle already taken or without a template only
// brings a toast. Nothing changes until all these checks have passed.
void Local_Player_Scene::grant_vehicle(const Text& name, Mode mode) {
  const BoardingTrigger* shared = BoardingTrigger::spawned_with_name(name);
  const BoardingTrigger* trigger = shared ? shared : BoardingTrigger::in_scene_with_name(name);
  // The two car modes stand for each other here; any other mode must match exactly.
  const bool of_that_kind = trigger && (is_car(mode) ? is_car(trigger->mode()) : trigger->mode() == mode);
  if (!of_that_kind || !(trigger->vehicle().active_self() || optimizecar::named(name)))
    throw net::BadMessage("no such vehicle");
  const auto has_it = [&](const Self* player) { return player->vehicle_ == &trigger->vehicle(); };
  // One vehicle per player and one player per vehicle: either side being taken refuses the
  // request.
  if (vehicle_ || std::ranges::any_of(find_all<Self>(), has_it)) {
    log_info("No Acces Cmd_Crate {}", name);
    return Tools_projects::Show_ToastMessage("(((:");
  }
  if (!shared && !has_template(trigger->template_path())) {
    return Tools_projects::Show_ToastMessage(fmt::format(
        "این {} برای حالت چند نفره تنظیم نشده است.چون در پوشه پیدا نشد.", is_car(mode) ? "ماشین" : "وسیله"));
  }
  // Removed only now, so that a refused player keeps its walker.
  remove_walker(walker_);
  // A spawned vehicle belongs to the player from the start; a shared one gets its owner later,
  // through hand_over.
  vehicle_ = shared ? shared->vehicle() : net::spawn(trigger->template_path(), trigger->vehicle().pose(), owner());
  if (is_car(mode)) return Rpc_Set_Setting_TraficeCar(shared, name, vehicle_, known_name(), id_text());
  Rpc_Set_Setting_Vehicle(shared, name, vehicle_, known_name(), id_text(), mode);
}

void Local_Player_Scene::set_up_vehicle(bool Is_Crated, const Thing& vehicle, const Text& driver) {
  auto* trigger = vehicle ? vehicle->get_in_children<BoardingTrigger>(Inactive::kInclude) : nullptr;
  if (!trigger) throw net::BadMessage("not a vehicle");
  // The host knows already, and may know more by now.
  if (!is_server()) vehicle_ = vehicle;
  if (auto* culling = vehicle->get_in_children<Optimize_Multiplayer>()) culling->Set_Statuse_op(false);
  set_driven(*trigger, true);
  Set_Tag_Player_Vehicle(*vehicle, is_owned());
  if (!is_owned()) {
    trigger->controller().set_enabled(true);
    if (is_car(trigger->mode()) && SaveRuntTime::Is_Show_Nameplayer_Multiplayer) show_name_tag(*trigger, driver);
    return trigger->Check_And_Off_Show_Btn_GetonCar(vehicle->name());
  }
  // Ownership has to be asked for only when the vehicle stood there before.
  if (Is_Crated) CmdPickupItem(vehicle);
  // The walker goes at once but the controls come after the delay, so park_vehicle cancels the
  // trigger's pending calls.
  trigger->call_after("take_controls", kBoardingDelay, &BoardingTrigger::take_controls);
  Destroy_Human();
}

void Local_Player_Scene::hand_over(const Thing& vehicle) {
  if (!vehicle || vehicle != vehicle_) throw net::BadMessage("a vehicle that was not granted");
  net::set_owner(*vehicle, owner());
}

// Gives the vehicle up and puts the walker beside it. The offsets follow the world's axes, not the
// vehicle's heading: leaving a helicopter at (100, 0, 50) aims for (82, 9, 50).
void Local_Player_Scene::Destroy_Vehicle(Object& vehicle, PlayerTypeSelected mode) {
  Cmd_Destroy_Vehicle_0(vehicle, mode);
  const Vec3 beside = mode == Mode::helecopter ? Vec3(-18, 9, 0) : Vec3(-10, 5, 0);
  Create_Human(room_for_walker(mode == Mode::airplane ? airplane_exit(vehicle) : vehicle.position() + beside, vehicle));
}

void Local_Player_Scene::Destroy_Car_trafic(Mavik_CarControllerV3& car) {
  Cmd_Destroy_Car_trafic_0(car.object());
  const Vec3 door = car.DOOR_GETOFF_POS ? car.DOOR_GETOFF_POS->position() : car.object().position() + Vec3(-6, 3, 0);
  Create_Human(room_for_walker(door, car.object()));
  car.set_enabled(false);
}

void Local_Player_Scene::release_vehicle(const Thing& vehicle) {
  if (!vehicle || vehicle != vehicle_) throw net::BadMessage("a vehicle that the sender does not drive");
  const Text id = std::to_string(net::id_of(*vehicle));
  const Mode mode = vehicle->get_in_children<BoardingTrigger>(Inactive::kInclude)->mode();
  is_car(mode) ? Rpc_Crate_show_Car_Trafic_1(id) : Rpc_Recive_destroy_Vehicle_1(id, mode);
  // Clearing vehicle_ along with the ownership leaves the vehicle free to be granted again, and
  // the player free to ask for another.
  net::set_owner(*std::exchange(vehicle_, nullptr), net::Connection::kNobody);
}

void Local_Player_Scene::park_vehicle(const Text& vehicle_id) {
  // The host has forgotten it already, and may have granted the next.
  if (!is_server()) vehicle_ = nullptr;
  // If the vehicle is gone by now there is nothing to park, but the player has still been marked
  // as driving none.
  auto* trigger = find_with_net_id<BoardingTrigger>(vehicle_id);
  if (!trigger) return;
  trigger->cancel_calls();
  set_driven(*trigger, false);
  trigger->controller().set_enabled(false);
  for (auto* tag : trigger->vehicle().all_in_children<Vhicle_Player_Text_Name>(Inactive::kInclude))
    tag->object().destroy();
}

}  // namespace game
