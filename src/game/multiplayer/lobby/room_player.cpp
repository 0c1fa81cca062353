/*
 * Runs two exchanges between a player's own phone and the host. A guest asks for the host's
 * product name and version, and goes back to the multiplayer page if either differs. The phone
 * also polls for the city scene and then repeats its report until the host's answer is in; the
 * flag set by that report is what the wait screen looks at.
 */
#include "game/multiplayer/lobby/room_player.h"

#include "engine/ui/text/unicode.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/lobby.h"
#include "game/multiplayer/lobby/wait_screen.h"

namespace game {
namespace {

constexpr int kLongestShown = 60;  ///< UTF-16 units of what the host says that it runs

// An empty value from the host counts as a match, so a missing version turns nobody away.
bool differs(std::string_view theirs, std::string_view ours) { return !theirs.empty() && theirs != ours; }

}  // namespace

void NetworkRoomPlayerExt::on_start() {
  if (!is_owned()) return;
  call_every("Cheke_is_load_scene", 1, 1, &Self::Cheke_is_load_scene);
  call_after("Auto_Ready", 0.5, [this] { set_ready(true); });
  if (!is_server()) CmdSend_request_server_name1();
}

void NetworkRoomPlayerExt::name_the_game() {
  RpcRecive_request_server_name1(std::string(kProductName), game_version());
}

void NetworkRoomPlayerExt::compare_games(const std::string& name_server_game, const std::string& Version_app) {
  // The answer arrives at every copy of this player, and the guest who owns it is the one to
  // compare.
  if (!is_owned() || is_server()) return;
  if (differs(name_server_game, kProductName)) {
    Tools_projects::Show_ToastMessage("شما و ایجاد کننده گروه بازی یکسان نصب نکردید.", kLongToast);
    Ui_network_maniger::Show_msg_NoGamestrue(utf16_prefix(name_server_game, kLongestShown));
  } else if (differs(Version_app, game_version())) {
    Tools_projects::Show_ToastMessage(kOtherVersion, kLongToast);
    Ui_network_maniger::Show_msg_NotVersion(utf16_prefix(Version_app, kLongestShown));
  } else {
    return;
  }
  NetworkDiscoveryHUD::Back_To_Multiplayer_Click();
}

void NetworkRoomPlayerExt::Cheke_is_load_scene() {
  if (!Tools_projects::IS_City_SCENE()) return;
  cancel_call("Cheke_is_load_scene");
  call_every("Send_Request_load_scene", 1, 1, [this] { CmdSend_Request_load_scene(); });
}

void NetworkRoomPlayerExt::note_loaded() {
  Is_Load_Scene = true;
  RpcRecive_Request_load_scene();
}

void NetworkRoomPlayerExt::stop_reporting() {
  // If the answer overtakes the synced flag, the timer keeps running and the next report brings
  // another answer.
  if (Is_Load_Scene) cancel_call("Send_Request_load_scene");
}

void NetworkRoomPlayerExt::make_wait_screen() {
  // On the host, only its own player's object is owned, so a guest's request throws here.
  if (!is_owned()) throw net::BadMessage("only the host starts the ride");
  net::spawn(Wait_for_all_scen_load::kTemplate, {}, owner());
}

}  // namespace game
