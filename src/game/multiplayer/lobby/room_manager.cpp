#include "game/multiplayer/lobby/room_manager.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/scenes/scene_switch.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/lobby.h"
#include "game/multiplayer/lobby/room_player.h"
#include "game/multiplayer/local_player_scene.h"

namespace game {
namespace {

constexpr std::string_view kLeavingKey = "Load_Force_Menu";
constexpr Vec3 kFirstStart{-1686, 59.2, -8};
// Two rows across the view, the second a step ahead: no player stands behind another from where the walkers look, so
// their names do not run together. Each car, left of its player, finds room between the players of its row, and the
// square on that side leaves room for the camera behind each.
constexpr Vec3 kNextStart{-12, 0, 0};
constexpr Vec3 kSecondRow{0, 0, 14};

Pose start_pose(int slot) { return {kFirstStart + kNextStart * slot + kSecondRow * (slot % 2)}; }

}  // namespace

net::RoomPlan room_plan() {
  return {.room_player = std::string(NetworkRoomPlayerExt::kTemplate),
          .game_player = std::string(Local_Player_Scene::kTemplate),
          .start_pose = start_pose,
          .offline_scene = kRoomScene};
}

void NetworkRoomManagerExt::on_create() {
  object().keep_across_scenes();
  discovery_ = object().add<net::Discovery>();
  net::events().ended.connect(*this, &NetworkRoomManagerExt::on_ended);
  scene_loaded().connect(*this, &NetworkRoomManagerExt::on_scene);
}

void NetworkRoomManagerExt::on_ended(net::Ending ending) {
  rode_ = false;
  discovery_->stop_discovery();
  if (ending == net::Ending::kTimedOut || ending == net::Ending::kRefused)
    Ui_network_maniger::Show_msg_Noaccesconnect_msgali();
  if (ending == net::Ending::kHostLeft) Ui_network_maniger::Show_msg_GroupEnded();
}

// A player whose game restarts the city by itself has lost the shared one, and with it the group.
void NetworkRoomManagerExt::on_scene(int index) {
  if (net::is_active() && (index != kCityScene || std::exchange(rode_, true))) call_after("stop", 0, net::stop);
}

void Load_Force_Scen_City::on_start() {
  auto* manager = find<NetworkRoomManagerExt>();
  SaveRuntTime::MultiPlayer_Is = !Mavik_TypedPrefs::GetBool(kLeavingKey);
  lobby->set_active(SaveRuntTime::MultiPlayer_Is);
  if (SaveRuntTime::MultiPlayer_Is) {
    if (!manager) create_object("Room manager").add<NetworkRoomManagerExt>();
    return;
  }
  Mavik_TypedPrefs::SetBool(kLeavingKey, false);
  net::stop();
  if (manager) manager->object().destroy();
  Ref(find<scenemanigerbest>())->LoadSceneWithNumber(kGarageScene);
}

}  // namespace game
