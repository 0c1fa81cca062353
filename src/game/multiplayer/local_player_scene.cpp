#include "game/multiplayer/local_player_scene.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/physics/collider.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/boarding/craft.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walking_camera.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

constexpr int kLongestName = 22;         ///< UTF-16 units
constexpr double kWorldRadius = 100000;  ///< units
constexpr double kBoardingDelay = 0.3;   ///< seconds

Color Get_Color_With_Netid(std::string_view player_id) {
  switch (parse_int(player_id).value_or(0)) {
    case 4: return {0, 1, 0};
    case 6:
    case 12: return {0, 0.2614141, 0.5188679};
    case 7:
    case 13: return {0, 0.4150943, 0.1023002};
    case 8:
    case 14: return {0.404315, 0.4528302, 0.05724456};
    case 9: return {0.4509804, 0.05882351, 0.1690733};
    case 10: return {0.3052064, 0, 0.5660378};
    case 11: return {0.3396226, 0.3396226, 0.3396226};
    default: return kBlack;
  }
}

template <class T>
T* in_object_with_id(std::string_view id) {
  const Object* object = net::find_object(parse_int(id).value_or(net::kNoId));
  return object ? object->get_in_children<T>(Inactive::kInclude) : nullptr;
}

void Set_Tag_Player_Vehicle(Object& vehicle, bool own) {
  const std::string_view tag = own ? kPlayerTag : kOtherPlayerTag;
  vehicle.set_tag(tag);
  vehicle.for_each_in_subtree([&](Object& part) {
    if (part.tag() == kPlayerTag || part.tag() == kOtherPlayerTag) part.set_tag(tag);
  });
}

void park(BoardingTrigger& trigger) {
  trigger.cancel_calls();
  trigger.object().require<Collider>().set_enabled(true);
  trigger.controller().set_enabled(false);
}

}  // namespace

Local_Player_Scene* Local_Player_Scene::local() {
  const Object* player = net::local_player();
  return player ? player->get<Local_Player_Scene>() : nullptr;
}

std::string Local_Player_Scene::Get_Name_Player() const {
  return prefs::get_string("name_player_me", fmt::format("Player {}", net_id()));
}

// A player who drops out takes the walker along, and leaves the vehicle to the others.
void Local_Player_Scene::on_destroy() {
  if (walker_) walker_->destroy();
  if (vehicle_ && !vehicle_->being_destroyed())
    park(*Ref(vehicle_->get_in_children<BoardingTrigger>(Inactive::kInclude)));
}

void Local_Player_Scene::Create_Human(std::optional<Vec3> position) {
  Cmd_Crate_Human(position.value_or(object().position()), Get_Name_Player(), id_text());
}

void Local_Player_Scene::spawn_walker(Vec3 position, const Text& name, const Text& /*claimed_id*/) {
  if (length(position) > kWorldRadius) throw net::BadMessage("a place outside the world");
  if (walker_ && !walker_->being_destroyed()) throw net::BadMessage("a second walker");
  walker_ = net::spawn(ThirdPersonUserControl::kTemplate, {position}, owner());
  RpcSet_Setings(std::to_string(net::id_of(*walker_)), std::string(utf16_prefix(name, kLongestName)), id_text());
}

void Local_Player_Scene::set_up_walker(const Text& walker_id, const Text& name, const Text& player_id) {
  auto* walker = in_object_with_id<ThirdPersonUserControl>(walker_id);
  if (!walker) return Tools_projects::Show_ToastMessage("خطا نول بودن کاراکتر ایجاد شده.", kLongToast);
  if (is_owned()) {
    auto* camera = find<PlayerCamera>(Inactive::kInclude);
    if (!camera) return Tools_projects::Show_ToastMessage("خطا پیدا نکردن پلیر کمرا", kLongToast);
    camera->target = walker->object();
    camera->Set_Rigibody();
    const Ref modes = Tools_projects::_Get_ManagePlayercontroler();
    modes->ThirdPersonControllerPlayer = walker->object();
    modes->SetPlyertypeSelected(PlayerTypeSelected::human);
  }
  walker->Set_name_player(true, name, is_owned());
  if (SaveRuntTime::Is_Change_Dress_Multiplayer) walker->clothes->emission = Get_Color_With_Netid(player_id);
}

void Local_Player_Scene::Destroy_Human() {
  const ThirdPersonUserControl* walker = ThirdPersonUserControl::local();
  Cmd_Destroy_Human_1(walker ? &walker->object() : nullptr);
}

void Local_Player_Scene::remove_walker(const Ref<Object>& walker) {
  if (walker && walker == walker_) walker->destroy();
}

void Local_Player_Scene::Cerate_Vehicle(const std::string& name, PlayerTypeSelected mode) {
  const bool Is_Crated = BoardingTrigger::spawned_with_name(name);
  const Text path = Is_Crated ? "" : Text(vehicle_folder(mode)) + name;
  Cmd_Crate_Vehicle_1(Is_Crated, path, name, Get_Name_Player(), id_text(), mode);
}

void Local_Player_Scene::grant_vehicle(bool /*Is_Crated*/, const Text& /*claimed_path*/, const Text& name,
                                       const Text& player_name, const Text& /*claimed_id*/, PlayerTypeSelected mode) {
  const BoardingTrigger* shared = BoardingTrigger::spawned_with_name(name);
  const BoardingTrigger* trigger = shared ? shared : BoardingTrigger::in_scene_with_name(name);
  if (!trigger || trigger->mode() != mode || !trigger->vehicle().active()) throw net::BadMessage("no such vehicle");
  const auto has_it = [&](const Self* player) { return player->vehicle_ == &trigger->vehicle(); };
  if (vehicle_ || std::ranges::any_of(find_all<Self>(), has_it)) {
    log_info("No Acces Cmd_Crate {}", name);
    return Tools_projects::Show_ToastMessage("(((:");
  }
  if (!shared && !has_template(trigger->template_path())) {
    return Tools_projects::Show_ToastMessage("این وسیله برای حالت چند نفره تنظیم نشده است.چون در پوشه پیدا نشد.");
  }
  vehicle_ = shared ? shared->vehicle() : net::spawn(trigger->template_path(), trigger->vehicle().pose(), owner());
  Rpc_Set_Setting_Vehicle(shared, name, vehicle_, Text(utf16_prefix(player_name, kLongestName)), id_text(), mode);
}

void Local_Player_Scene::set_up_vehicle(bool Is_Crated, const Text& /*name*/, const Ref<Object>& vehicle,
                                        const Text& /*player_name*/, const Text& /*player_id*/, PlayerTypeSelected) {
  auto* trigger = vehicle ? vehicle->get_in_children<BoardingTrigger>(Inactive::kInclude) : nullptr;
  if (!trigger) throw net::BadMessage("not a vehicle");
  vehicle_ = vehicle;
  trigger->object().require<Collider>().set_enabled(false);
  Set_Tag_Player_Vehicle(*vehicle, is_owned());
  if (!is_owned()) {
    trigger->controller().set_enabled(true);
    return trigger->Check_And_Off_Show_Btn_GetonCar(vehicle->name());
  }
  if (Is_Crated) CmdPickupItem(vehicle);
  trigger->call_after("take_controls", kBoardingDelay, &BoardingTrigger::take_controls);
  Destroy_Human();
}

void Local_Player_Scene::hand_over(const Ref<Object>& vehicle) {
  if (!vehicle || vehicle != vehicle_) throw net::BadMessage("a vehicle that was not granted");
  net::set_owner(*vehicle, owner());
}

void Local_Player_Scene::Destroy_Vehicle(Object& vehicle, PlayerTypeSelected mode) {
  Cmd_Destroy_Vehicle_0(vehicle);
  const Vec3 beside = mode == PlayerTypeSelected::helecopter ? Vec3(-18, 9, 0) : Vec3(-10, 5, 0);
  Create_Human(mode == PlayerTypeSelected::airplane ? airplane_exit(vehicle) : vehicle.position() + beside);
}

void Local_Player_Scene::Destroy_Car_trafic(Mavik_CarControllerV3& car) {
  Cmd_Destroy_Vehicle_0(car.object());
  Create_Human(car.DOOR_GETOFF_POS ? car.DOOR_GETOFF_POS->position() : car.object().position() + Vec3(-6, 3, 0));
  car.set_enabled(false);
}

void Local_Player_Scene::release_vehicle(const Ref<Object>& vehicle) {
  if (!vehicle || vehicle != vehicle_) throw net::BadMessage("a vehicle that the sender does not drive");
  Rpc_Recive_destroy_Vehicle_1(std::to_string(net::id_of(*vehicle)));
  net::set_owner(*std::exchange(vehicle_, nullptr), net::Connection::kNobody);
}

void Local_Player_Scene::park_vehicle(const Text& vehicle_id) {
  // The host has forgotten it already, and may have granted the next.
  if (!is_server()) vehicle_ = nullptr;
  if (auto* trigger = in_object_with_id<BoardingTrigger>(vehicle_id)) park(*trigger);
}

}  // namespace game
