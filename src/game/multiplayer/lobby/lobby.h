#pragma once

#include <map>

#include "engine/net/discovery.h"
#include "game/game.h"

namespace engine::ui {
class Text;
}

namespace game {

/// Makes a group, or finds one and joins it. Its object also has a `net::Discovery`.
class NetworkDiscoveryHUD final : public Component {
 public:
  Ref<Object> Panel_Multiplayer;  ///< shown while there is no group
  Ref<Object> room;               ///< shown while there is
  Ref<Object> PNL_Conect;         ///< the search
  std::vector<Ref<Object>> BTN_Conects;
  Ref<ui::Text> Txt_Loading_pnl_Conect;

  void Start_Host();
  void Find_Servers();
  void Conect_Group_Clickui(int N);
  /// Leaves the group, which leads back to the lobby.
  static void Back_To_Multiplayer_Click() { net::stop(); }

 private:
  void on_create() override;
  void on_frame() override;
  void Chek_Servers_1();
  void Chek_Servers_2();
  void Cansel_invoks_serch() { cancel_calls(); }
  void list_hosts(std::string_view while_none);

  Ref<net::Discovery> discovery_;
  std::map<std::uint64_t, net::Address> found_;  ///< by server id
  std::vector<net::Address> _ServerResponse;     ///< in the order of the buttons
};

/// The lobby's buttons and its warnings. On the same object as the `NetworkDiscoveryHUD`.
class Ui_network_maniger final : public Component {
 public:
  void Start_Host_ClickUi();
  void Find_Servers_ClickUi();
  void Show_msg_NotWork_UIclick();
  static void Turnoff_multi_player_and_loadscen();

  static void Show_msg_NoGamestrue(std::string_view name_server_game);
  static void Show_msg_NotVersion(std::string_view Version_server);
  static void Show_msg_plasewait();
  static void Show_msg_Noaccesconnect_msgali();
  /// The host has left, and with it the group.
  static void Show_msg_GroupEnded();

 private:
  void on_message(const Message& message) override;
  void findserver() { object().require<NetworkDiscoveryHUD>().Find_Servers(); }
};

}  // namespace game
