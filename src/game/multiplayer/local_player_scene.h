#pragma once

#include "engine/net/behaviour.h"
#include "engine/scene/find.h"
#include "game/multiplayer/player_record.h"
#include "game/player/player_type.h"

namespace game {

class BoardingTrigger;
class Mavik_CarControllerV3;

/// The object of one connected player; every phone has one for each player. A player's requests travel as its commands.
/// The host believes none of the ids and paths in them: who asks is the connection's owner.
class Local_Player_Scene final : public net::Behaviour {
 public:
  static constexpr std::string_view name_of_last_player_created = "Main car";  ///< its template, in the cars' folder

  Player_prefs_Move_Class PlayerPrefes_LocalPlayer_RunTime;

  /// The one that this phone owns; null before it exists.
  static Local_Player_Scene* local();
  std::string id_text() const { return std::to_string(net_id()); }
  std::string Get_Name_Player() const;

  /// Asks for this player's walker, at that point or else where the player started.
  void Create_Human(std::optional<Vec3> position = {});
  void Destroy_Human();
  /// Asks to board the vehicle of that name, a car too.
  void Cerate_Vehicle(const std::string& name, PlayerTypeSelected mode);
  /// These leave the vehicle, which stays in the world, and ask for a walker beside it.
  void Destroy_Vehicle(Object& vehicle, PlayerTypeSelected mode);
  void Destroy_Car_trafic(Mavik_CarControllerV3& car);

  /// Shows the others a message: the sender's name, `kMessageSeparator` and the text.
  void Send_Pm_all_Group(const std::string& value, bool forced_Just_act);
  static constexpr std::string_view kMessageSeparator = "/-s4f/-";

 private:
  using Self = Local_Player_Scene;
  using Text = std::string;

  void on_destroy() override;

  // On the host:
  void spawn_walker(Vec3 position, const Text& name, const Text& claimed_id);
  void remove_walker(const Ref<Object>& walker);
  void grant_vehicle(bool Is_Crated, const Text& claimed_path, const Text& name, const Text& player_name,
                     const Text& claimed_id, PlayerTypeSelected mode);
  void hand_over(const Ref<Object>& vehicle);
  void release_vehicle(const Ref<Object>& vehicle);

  // On every phone:
  void set_up_walker(const Text& walker_id, const Text& name, const Text& player_id);
  void set_up_vehicle(bool Is_Crated, const Text& name, const Ref<Object>& vehicle, const Text& player_name,
                      const Text& player_id, PlayerTypeSelected mode);
  void park_vehicle(const Text& vehicle_id);
  void perform(const Text& action, const Text& value);

  net::Command<Vec3, Text, Text> Cmd_Crate_Human{*this, "Cmd_Crate_Human", &Self::spawn_walker};
  net::Command<Ref<Object>> Cmd_Destroy_Human_1{*this, "Cmd_Destroy_Human_1", &Self::remove_walker};
  net::Command<bool, Text, Text, Text, Text, PlayerTypeSelected> Cmd_Crate_Vehicle_1{*this, "Cmd_Crate_Vehicle_1",
                                                                                     &Self::grant_vehicle};
  net::Command<Ref<Object>> CmdPickupItem{*this, "CmdPickupItem", &Self::hand_over};
  net::Command<Ref<Object>> Cmd_Destroy_Vehicle_0{*this, "Cmd_Destroy_Vehicle_0", &Self::release_vehicle};
  net::RemoteCall<Text, Text, Text> RpcSet_Setings{*this, "RpcSet_Setings", &Self::set_up_walker};
  net::RemoteCall<bool, Text, Ref<Object>, Text, Text, PlayerTypeSelected> Rpc_Set_Setting_Vehicle{
      *this, "Rpc_Set_Setting_Vehicle", &Self::set_up_vehicle};
  net::RemoteCall<Text> Rpc_Recive_destroy_Vehicle_1{*this, "Rpc_Recive_destroy_Vehicle_1", &Self::park_vehicle};
  net::RemoteCall<Text, Text> RpcRecive_request_Action_With_value{*this, "RpcRecive_request_Action_With_value",
                                                                  &Self::perform};
  net::Command<Text, Text> Cmd_Send_request_Action_With_value{*this, "Cmd_Send_request_Action_With_value",
                                                              RpcRecive_request_Action_With_value};

  Ref<Object> walker_;   ///< on the host
  Ref<Object> vehicle_;  ///< on every phone: the one that this player was granted, or drives
};

}  // namespace game
