#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/net/behaviour.h"
#include "engine/scene/find.h"
#include "engine/ui/rect.h"
#include "game/multiplayer/message_allowance.h"
#include "game/multiplayer/message_board.h"
#include "game/multiplayer/message_notes.h"
#include "game/multiplayer/message_wire.h"
#include "game/multiplayer/player_record.h"
#include "game/player/player_type.h"

namespace game {

class BoardingTrigger;
class Mavik_CarControllerV3;

/// The object of one connected player; every phone has one for each player. A player's requests travel as its commands.
/// The host believes none of the ids and paths in them: who asks is the connection's owner.
class Local_Player_Scene final : public net::Behaviour {
  using Self = Local_Player_Scene;
  using Text = std::string;
  using Mode = PlayerTypeSelected;
  using Thing = Ref<Object>;

 public:
  static constexpr std::string_view kTemplate = "Player";
  static constexpr std::string_view name_of_last_player_created = "Main car";  ///< its template, in the cars' folder
  static constexpr int kPlateBodies = 4, kPlateLetters = 32, kPlateDigits = 7;

  // What the relays below come to, on each phone that is to act.
  /// Another player has pressed option button 1 or 2 of that car.
  static inline Signal<Mavik_CarControllerV3&, int> option_pressed;
  /// The plate of that car, from its creator: body, letter and digits, all in range.
  static inline Signal<Mavik_CarControllerV3&, int, int, const std::vector<int>&> plate_received;
  /// That networked trailer holder is to follow the trailer of that car.
  static inline Signal<Object&, Mavik_CarControllerV3&> trailer_assigned;
  /// The city's doors and gates with that id are to open or close.
  static inline Signal<const std::string&> gates_toggled;

  Player_prefs_Move_Class PlayerPrefes_LocalPlayer_RunTime;

  /// The one that this phone owns; null before it exists.
  static Local_Player_Scene* local();
  std::string id_text() const { return std::to_string(net_id()); }
  /// The name saved on this phone, cleaned as the group's names are: the host finds where it ends in a message.
  std::string Get_Name_Player() const;
  static std::string Get_Name_Player_static();
  /// The one that this player drives, if any.
  Object* vehicle() const { return vehicle_.get(); }

  /// Everybody has loaded the city: asks, once, for this player's walker and car.
  void Is_Load_All_Scene_player();
  /// Asks for this player's walker, at that point or else where the player started.
  void Create_Human(std::optional<Vec3> position = {});
  void Destroy_Human();

  /// Asks to board the vehicle of that name, a car too.
  void Cerate_Vehicle(const std::string& name, PlayerTypeSelected mode);
  /// These leave the vehicle, which stays in the world, and ask for a walker beside it.
  void Destroy_Vehicle(Object& vehicle, PlayerTypeSelected mode);
  void Destroy_Car_trafic(Mavik_CarControllerV3& car);

  // Actions for every phone. Unless forced, a shared game sends them through the host first.
  /// Switches to the sky preset of that name.
  void active_fog(const std::string& value, bool forced_Just_act);
  void Ramz_Rotate(const std::string& value, bool forced_Just_act);
  /// Shows the others a message, as it is on the wire (`message_on_wire`). The host writes the name that
  /// the sender goes by, whatever the sender wrote there, and passes on only so many messages a second; the sender is
  /// told when its message has gone out, waits its turn, or is refused, and, if it leaves the group while some still
  /// wait, that those did not go out.
  void Send_Pm_all_Group(const std::string& value, bool forced_Just_act);
  /// From the host: the driver of the car with that id releases its trailer.
  void Cut_yadak_kesh(const std::string& value, bool forced_Just_act);

  // From this player to the host.
  net::Command<Player_prefs_Move_Class> Cmd_Send_playerperefs{*this, "Cmd_Send_playerperefs", &Self::pass_on_record};
  net::Command<Vec3, Text, Text> Cmd_Crate_Human{*this, "Cmd_Crate_Human", &Self::spawn_walker};
  net::Command<Thing> Cmd_Destroy_Human_1{*this, "Cmd_Destroy_Human_1", &Self::remove_walker};
  net::Command<Text, Vec3, Quat, Text> Cmd_Crate_CarMain{*this, "Cmd_Crate_CarMain",
                                                         [this](const auto&...) { spawn_main_car(); }};
  net::Command<bool, Text, Text, Text, Text, Mode> Cmd_Crate_Vehicle_1{
      *this, "Cmd_Crate_Vehicle_1",
      [this](bool, const Text&, const Text& name, const Text&, const Text&, Mode mode) { grant_vehicle(name, mode); }};
  net::Command<bool, Text, Text, Text, Text> Cmd_Crate_Cartrafice_1{
      *this, "Cmd_Crate_Cartrafice_1",
      [this](bool, const Text&, const Text& name, const Text&, const Text&) { grant_vehicle(name, Mode::cartrafic); }};
  net::Command<Thing> CmdPickupItem{*this, "CmdPickupItem", &Self::hand_over};
  net::Command<Thing, Mode> Cmd_Destroy_Vehicle_0{*this, "Cmd_Destroy_Vehicle_0",
                                                  [this](const Thing& left, Mode) { release_vehicle(left); }};
  net::Command<Thing> Cmd_Destroy_Car_trafic_0{*this, "Cmd_Destroy_Car_trafic_0", &Self::release_vehicle};
  /// Body, letter, digits and the car's id.
  net::Command<int, int, std::vector<int>, Text> CmdSend_LastSave_pelakcustome_With_Parametrs_in_Multiplayer{
      *this, "CmdSend_LastSave_pelakcustome_With_Parametrs_in_Multiplayer", &Self::pass_on_plate};
  /// The button, the car's option tag and its id.
  net::Command<std::uint8_t, Text, Text> Cmd_Click_Btn_Synce_MultiPlayer{*this, "Cmd_Click_Btn_Synce_MultiPlayer",
                                                                         &Self::pass_on_option};
  net::Command<Text, Text> Cmd_Send_request_Action_With_value{*this, "Cmd_Send_request_Action_With_value",
                                                              &Self::pass_on_action};
  /// A trailer holder and its car; only the host's counts.
  net::Command<Thing, Thing> ttt2{*this, "ttt2", &Self::pass_on_trailer};

  // The group games: from this player to the host,
  net::Command<> Cmd_Cancel_Start_Game{*this, "Cmd_Cancel_Start_Game", &Self::cancel_game};
  /// The player's id and name, and the car's id.
  net::Command<Text, Text, Text> Cmd_Send_Request_SetPlayers_TWG_1{*this, "Cmd_Send_Request_SetPlayers_TWG_1",
                                                                   &Self::enter_match};
  net::Command<Text, Text> Cmd_Send_Request_Win_To_Server_TWG_1{*this, "Cmd_Send_Request_Win_To_Server_TWG_1",
                                                                &Self::reach_goal};
  net::Command<Text> Cmd_Send_Request_Gameover_To_Server_TWG_1{*this, "Cmd_Send_Request_Gameover_To_Server_TWG_1",
                                                               &Self::leave_match};
  // and from the host's own player to every phone.
  net::RemoteCall<Text> Rpc_Synce_RunTime_Game_Name{*this, "Rpc_Synce_RunTime_Game_Name", &Self::name_game};
  net::RemoteCall<> Rpc_Start_Chek_AllPlayers_GetonCar_1{*this, "Rpc_Start_Chek_AllPlayers_GetonCar_1",
                                                         &Self::check_own_car};
  net::RemoteCall<Text> Rpc_Cerate_Game{*this, "Rpc_Cerate_Game", &Self::open_game};
  net::RemoteCall<> Rpc_StartGame{*this, "Rpc_StartGame", &Self::start_game};
  net::RemoteCall<> Rpc_Close_Game{*this, "Rpc_Close_Game", &Self::close_game};
  /// The game, the winner's id and name, and whether the winner is the last one left.
  net::RemoteCall<Text, Text, Text, bool> Rpc_Recive_Win_TWG_1{*this, "Rpc_Recive_Win_TWG_1", &Self::name_winner};

 private:
  void on_spawned() override { id_on_host_ = id_text(); }
  void on_start() override;
  void on_frame() override;
  void on_message(const Message& message) override;
  void on_destroy() override;

  // local_player_scene.cpp: the record, the walker and the main car.
  void pass_on_record(Player_prefs_Move_Class record);
  void spawn_walker(Vec3 position, const Text& name, const Text& claimed_id);
  /// On the host: the name that this player goes by in the group, the same in every place. It is the one given with the
  /// first walker, numbered if another player has it already.
  Text known_name() const;
  /// That name, cleaned, or else the name of a player without one.
  Text fallback(const Text& wanted) const;
  void set_up_walker(const Text& walker_id, const Text& name, const Text& player_id);
  void remove_walker(const Thing& walker);
  void Crate_CarMain();
  void spawn_main_car();
  void set_up_main_car(const Thing& car, const Text& player_id);

  // player_vehicles.cpp
  void grant_vehicle(const Text& name, Mode mode);
  void set_up_vehicle(bool Is_Crated, const Thing& vehicle, const Text& driver);
  void hand_over(const Thing& vehicle);
  void release_vehicle(const Thing& vehicle);
  void park_vehicle(const Text& vehicle_id);

  // player_actions.cpp
  /// True if the action has to go through the host first.
  bool relayed(const Text& action, const Text& value, bool forced_Just_act);
  void pass_on_action(const Text& action, const Text& value);
  void pass_on_message(const Text& value);
  void relay_message(const Text& text);
  void show_messages();
  void place_message();
  void close_on_touch_outside();
  /// On the phone that owns it: the host's word that one of its messages waits its turn, or is refused.
  void hear_of_message(const Text& answer);
  /// On the phone that owns it, as it leaves the group: which of its messages never went out.
  void tell_unsent();
  /// Changes the note on this player's messages in place, or starts one.
  void tell(const std::function<void(MessageNotes&)>& change);
  void perform(const Text& action, const Text& value);
  void pass_on_plate(int body, int letter, const std::vector<int>& digits, const Text& car_id);
  void show_plate(int body, int letter, const std::vector<int>& digits, const Text& car_id);
  void pass_on_option(std::uint8_t button, const Text& tag, const Text& car_id);
  void press_option(std::uint8_t button, const Text& tag, const Text& car_id);
  void pass_on_trailer(const Thing& holder, const Thing& car);
  void assign_trailer(const Thing& holder, const Thing& car);

  // player_games.cpp
  void cancel_game();
  void enter_match(const Text& claimed_id, const Text& name, const Text& claimed_car);
  void reach_goal(const Text& claimed_id, const Text& name);
  void leave_match(const Text& claimed_id);
  void name_game(const Text& game);
  void check_own_car();
  void open_game(const Text& game);
  void start_game();
  void close_game();
  void name_winner(const Text& game, const Text& winner_id, const Text& name, bool Is_Just_Action_Wined);

  // From the host to every phone.
  net::RemoteCall<Player_prefs_Move_Class> Rpc_Recive_playpersclien{
      *this, "Rpc_Recive_playpersclien",
      [this](const Player_prefs_Move_Class& record) { PlayerPrefes_LocalPlayer_RunTime = record; }};
  net::RemoteCall<Text, Text, Text> RpcSet_Setings{*this, "RpcSet_Setings", &Self::set_up_walker};
  net::RemoteCall<Thing, Text> Rpc_Recivemaincar{*this, "Rpc_Recivemaincar", &Self::set_up_main_car};
  net::RemoteCall<bool, Text, Thing, Text, Text, Mode> Rpc_Set_Setting_Vehicle{
      *this, "Rpc_Set_Setting_Vehicle",
      [this](bool Is_Crated, const Text&, const Thing& vehicle, const Text& driver, const Text&, Mode) {
        set_up_vehicle(Is_Crated, vehicle, driver);
      }};
  net::RemoteCall<bool, Text, Thing, Text, Text> Rpc_Set_Setting_TraficeCar{
      *this, "Rpc_Set_Setting_TraficeCar",
      [this](bool Is_Crated, const Text&, const Thing& car, const Text& driver, const Text&) {
        set_up_vehicle(Is_Crated, car, driver);
      }};
  net::RemoteCall<Text, Mode> Rpc_Recive_destroy_Vehicle_1{*this, "Rpc_Recive_destroy_Vehicle_1",
                                                           [this](const Text& id, Mode) { park_vehicle(id); }};
  net::RemoteCall<Text> Rpc_Crate_show_Car_Trafic_1{*this, "Rpc_Crate_show_Car_Trafic_1", &Self::park_vehicle};
  net::RemoteCall<int, int, std::vector<int>, Text> Rpc_ReciveAllclient_pelakcustome{
      *this, "Rpc_ReciveAllclient_pelakcustome", &Self::show_plate};
  net::RemoteCall<std::uint8_t, Text, Text> Rpc_Click_Btn_Synce_MultiPlayer{*this, "Rpc_Click_Btn_Synce_MultiPlayer",
                                                                            &Self::press_option};
  net::RemoteCall<Text, Text> RpcRecive_request_Action_With_value{*this, "RpcRecive_request_Action_With_value",
                                                                  &Self::perform};
  net::RemoteCall<Thing, Thing> tt3{*this, "tt3", &Self::assign_trailer};

  bool Is_Report = false;  ///< it has asked for its first walker
  Thing vehicle_;          ///< on every phone: the one that this player was granted, or drives
  // On every other phone: this player's messages that came before that phone's own player object.
  std::vector<std::pair<Text, Text>> early_messages_;  ///< the name and the text
  // On the phone that owns it: the others' messages, and what it hears of its own.
  MessageBoard messages_seen_;
  Thing message_box_;  ///< while it is open
  bool message_placed_ = false;
  /// In use beside the box at the last frame, in pixels; none until the box has been shown for a frame.
  std::optional<std::vector<ui::Rect>> controls_seen_;
  MessageNotes message_notes_;
  // On the host:
  Thing walker_;
  Text id_on_host_;  ///< still known when the session has let go of this object
  Text name_;
  MessageAllowance messages_;
  bool has_record_ = false, has_main_car_ = false;
};

/// The `T` on or below the spawned object whose id is that text; null if there is none.
template <class T>
T* find_with_net_id(std::string_view id) {
  const Object* object = net::find_object(parse_int(id).value_or(net::kNoId));
  return object ? object->get_in_children<T>(Inactive::kInclude) : nullptr;
}

}  // namespace game
