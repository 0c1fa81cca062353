/*
 * Brings a player into the city: the walker, the name over it, the saved record and the main car.
 * The owner's phone asks by command, the host checks and spawns, and a remote call then has every
 * phone set up its copy. The host works out ids, names and the car's place from its own state and
 * ignores what the request claims. Requests that break a limit throw before anything is spawned.
 * The walker reference, the name and the once-only flags for record and car are kept on the host.
 */
#include "game/multiplayer/local_player_scene.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/car_creator.h"
#include "game/multiplayer/group_names.h"
#include "game/multiplayer/lobby/player_name.h"
#include "game/multiplayer/lobby/room_player.h"
#include "game/multiplayer/lobby/wait_screen.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walking_camera.h"

namespace game {
namespace {

constexpr double kWorldRadius = 100000;             ///< units
constexpr Vec3 kMainCarOffset{-15, 1.45, 0};        ///< of its origin, from where its player starts
constexpr std::size_t kLargestRecord = 128 * 1024;  ///< bytes

// Text that is no number becomes 0 and, like "5" and other ids not listed, gives black. Slot 0 has
// id "4" and is green, slot 1 is black, and slot 2 has "6", the blue that "12" shares.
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

/// What the colours go by: the host's seat is "4", the next seat "5", and so on, whichever ids the group's objects got.
std::string colour_id(const Local_Player_Scene& player) {
  for (const NetworkRoomPlayerExt* seat : find_all<NetworkRoomPlayerExt>()) {
    if (seat->owner() == player.owner()) return std::to_string(4 + seat->slot);
  }
  // Without a seat of the same owner, the object's own net id decides the colour.
  return player.id_text();
}

std::string main_car_path() {
  return fmt::format("{}{}", vehicle_folder(PlayerTypeSelected::carasli),
                     Local_Player_Scene::name_of_last_player_created);
}

}  // namespace

Local_Player_Scene* Local_Player_Scene::local() {
  const Object* player = net::local_player();
  return player ? player->get<Local_Player_Scene>() : nullptr;
}

std::string Local_Player_Scene::Get_Name_Player() const { return fallback(prefs::get_string(kPlayerNameKey)); }

std::string Local_Player_Scene::Get_Name_Player_static() { return prefs::get_string(kPlayerNameKey, "Player"); }

void Local_Player_Scene::on_start() {
  auto* wait = find<Wait_for_all_scen_load>();
  // The seats are polled from one place, the host's own player; guests' objects and other phones
  // leave the wait screen alone.
  if (wait && is_server() && is_owned()) wait->Start_Chek_Loadallscene();
}

// A player who drops out takes the walker along, leaves the vehicle to the others, and has lost the match.
void Local_Player_Scene::on_destroy() {
  tell_unsent();
  // The walker is set on the host alone, so other phones skip this. The vehicle is known on every
  // phone, and each parks its own copy.
  if (walker_) walker_->destroy();
  if (vehicle_) park_vehicle(std::to_string(net::id_of(*vehicle_)));
  if (net::is_host()) leave_match({});
}

void Local_Player_Scene::Is_Load_All_Scene_player() {
  // The flag is raised by the first call, so a repeated start signal can't ask for a second
  // walker, which the host would reject.
  if (std::exchange(Is_Report, true)) return;
  Create_Human();
  if (!SaveRuntTime::Is_Begine_MainCar_Multiplayer) return;
  // The record is sent ahead of the car request, which follows after a random wait; this also
  // spreads the phones' car requests over about two seconds.
  Cmd_Send_playerperefs(Cerate_list_local_player_prefs(id_text()));
  call_after("Crate_CarMain", rng().real(0.5, 2.5), &Self::Crate_CarMain);
}

void Local_Player_Scene::pass_on_record(Player_prefs_Move_Class record) {
  // The limit is on the record as written to the wire: 131072 bytes still pass, one more throws.
  // As this test comes first, an oversized record does not use up the player's single turn.
  if (net::Writer().write(record).bytes().size() > kLargestRecord) throw net::BadMessage("a record that is too long");
  if (std::exchange(has_record_, true)) throw net::BadMessage("a second record");
  // The sender's own claim is overwritten, so a record can't be filed under another player's id.
  record.Net_id_Local = id_text();
  Rpc_Recive_playpersclien(record);
}

void Local_Player_Scene::Create_Human(std::optional<Vec3> position) {
  Cmd_Crate_Human(position.value_or(object().position()), Get_Name_Player(), id_text());
}

void Local_Player_Scene::spawn_walker(Vec3 position, const Text& name, const Text& /*claimed_id*/) {
  if (length(position) > kWorldRadius) throw net::BadMessage("a place outside the world");
  // A player is either driving or on foot. A walker already being destroyed does not count, so a
  // new one may be asked for before the old one is gone.
  if (vehicle_ || (walker_ && !walker_->being_destroyed())) throw net::BadMessage("a second body");
  // The name is settled with the first walker and kept for later ones. The search skips this
  // player, who would otherwise clash with itself.
  if (name_.empty())
    name_ = is_owned() ? known_name() : unique_name(fallback(name), [this](std::string_view candidate) {
      return std::ranges::any_of(find_all<Self>(), [&](const Self* other) {
        return other != this && same_name(other->known_name(), candidate);
      });
    });
  walker_ = net::spawn(ThirdPersonUserControl::kTemplate, {position}, owner());
  RpcSet_Setings(std::to_string(net::id_of(*walker_)), known_name(), id_text());
}

// The host's own name is its own: a guest cannot take it by coming first.
std::string Local_Player_Scene::known_name() const {
  if (!name_.empty()) return name_;
  // Before a guest's first walker the name is not settled, and the host uses the numbered one,
  // such as "Player 7" for net id 7.
  return is_owned() ? fallback(Get_Name_Player()) : fallback("");
}

std::string Local_Player_Scene::fallback(const Text& wanted) const {
  const std::string name = clean_name(wanted);
  return name.empty() ? fmt::format("Player {}", net_id()) : name;
}

void Local_Player_Scene::set_up_walker(const Text& walker_id, const Text& name, const Text& /*player_id*/) {
  auto* walker = find_with_net_id<ThirdPersonUserControl>(walker_id);
  if (!walker) return Tools_projects::Show_ToastMessage("خطا نول بودن کاراکتر ایجاد شده.", kLongToast);
  if (is_owned()) {
    // The camera may still be inactive, so inactive objects are searched too. If none is found,
    // this phone also skips the name and the colour below.
    auto* camera = find<PlayerCamera>(Inactive::kInclude);
    if (!camera) return Tools_projects::Show_ToastMessage("خطا پیدا نکردن پلیر کمرا", kLongToast);
    camera->target = walker->object();
    camera->Set_Rigibody();
    const Ref modes = Tools_projects::_Get_ManagePlayercontroler();
    modes->ThirdPersonControllerPlayer = walker->object();
    modes->SetPlyertypeSelected(PlayerTypeSelected::human);
  }
  walker->Set_name_player(true, name, is_owned());
  if (SaveRuntTime::Is_Change_Dress_Multiplayer) walker->clothes->emission = Get_Color_With_Netid(colour_id(*this));
}

void Local_Player_Scene::Destroy_Human() {
  const ThirdPersonUserControl* walker = ThirdPersonUserControl::local();
  Cmd_Destroy_Human_1(walker ? &walker->object() : nullptr);
}

void Local_Player_Scene::remove_walker(const Thing& walker) {
  // A null reference, or a walker other than the one spawned for this player, is ignored.
  if (walker && walker == walker_) walker->destroy();
}

void Local_Player_Scene::Crate_CarMain() {
  // The host uses none of these arguments and works out path and place again, so a change here
  // alone does not move the car.
  Cmd_Crate_CarMain(main_car_path(), object().position() + kMainCarOffset, object().rotation(), id_text());
}

void Local_Player_Scene::spawn_main_car() {
  // The host's own setting decides, whatever the guest's says. While it is off, the test stops
  // before the flag is raised.
  if (!SaveRuntTime::Is_Begine_MainCar_Multiplayer || std::exchange(has_main_car_, true))
    throw net::BadMessage("a main car too many");
  const auto sign = [this](Object& car) { car.require<CarCreator>().player_id = id_text(); };
  // A player standing at (100, 2, 50) gets the car at (85, 3.45, 50), turned to a fixed heading
  // whatever way the player faces.
  const Pose place{object().position() + kMainCarOffset, euler(0, 90, 0)};
  Rpc_Recivemaincar(net::spawn(main_car_path(), place, net::Connection::kNobody, sign), id_text());
}

void Local_Player_Scene::set_up_main_car(const Thing& car, const Text& player_id) {
  auto* trigger = car ? car->get_in_children<BoardingTrigger>(Inactive::kInclude) : nullptr;
  if (!trigger) throw net::BadMessage("not a car");
  // The id keeps the main cars' names apart: "Main car" of player 7 becomes "Main carLocal_NetId =
  // 7". Object and trigger must carry the same text, so both are set from one result.
  trigger->Prefab_Name_obj = car->set_name(car->name() + "Local_NetId = " + player_id).name();
}

}  // namespace game
