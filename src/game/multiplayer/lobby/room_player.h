#pragma once

#include "engine/net/room_player.h"
#include "game/game.h"

namespace game {

inline constexpr std::string_view kProductName = "Velmora";
/// Another car game of ours, which a player may have joined with by mistake.
inline constexpr std::string_view kOtherCarGame = "راننده جاده";
inline constexpr std::string_view kOtherVersion =
    "شما و ایجاد کننده گروه نسخه یکسانی از بازی نصب نکردید. لطفا آخرین آپدیت بازی را نصب کنید.";

/// A player's place in the group. It checks that the host runs the same game, says that it is ready, and reports when
/// the city has loaded.
class NetworkRoomPlayerExt final : public net::RoomPlayer {
  using Self = NetworkRoomPlayerExt;

 public:
  static constexpr std::string_view kTemplate = "Room player";

  net::Synced<bool> Is_Load_Scene{*this};

  /// The host's product name and version, for this player to compare.
  net::RemoteCall<std::string, std::string> RpcRecive_request_server_name1{*this, "RpcRecive_request_server_name1",
                                                                           &Self::compare_games};
  /// Only the host's counts.
  net::Command<> CmdCrate_Prefab_Wait_for_all_scen_load{*this, "CmdCrate_Prefab_Wait_for_all_scen_load",
                                                        &Self::make_wait_screen};

 private:
  void on_start() override;
  void Cheke_is_load_scene();
  void name_the_game();
  void compare_games(const std::string& name_server_game, const std::string& Version_app);
  void note_loaded();
  void stop_reporting();
  void make_wait_screen();

  net::Command<> CmdSend_request_server_name1{*this, "CmdSend_request_server_name1", &Self::name_the_game};
  net::Command<> CmdSend_Request_load_scene{*this, "CmdSend_Request_load_scene", &Self::note_loaded};
  net::RemoteCall<> RpcRecive_Request_load_scene{*this, "RpcRecive_Request_load_scene", &Self::stop_reporting};
};

}  // namespace game
