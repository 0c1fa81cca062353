#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/player/aircraft/rotor_flight.h"

namespace game {

class ControlPanel;

/// A trigger that says when something enters it.
class Checkpoint final : public Component {
 public:
  Signal<> CheckpointActivated;

 private:
  void on_trigger_enter(Collider& other) override;
};

/// A helicopter, or whatever flies on its controls. It is enabled while somebody is aboard.
class HelicopterController final : public RotorFlight {
 public:
  static constexpr std::string_view PATCH_HeliCOPTER_PREFAB = "Assets/Resources/Prefab_Multi_player/Vehicles/Heli/";

  HelicopterController() : RotorFlight(50) {}

  double TPSDistance = 7, TPSHeight = 0;  ///< units, for the camera
  bool Is_Set_PosCamera_Nazdik = false;   ///< the camera's near preset
  double Force_EngineLow_Down = 15000;    ///< N that pull it down when the engine is weak
  bool Is_Show_Dodeza_Btn = true;
  bool Is_Show_BtnOption_1 = false, Just_Work_BtnOption_1_On_Ground = false, Just_Work_BtnOption_1_On_Sky = false;
  bool Is_Show_BtnOption_2 = false, Just_Work_BtnOption_2_On_Ground = false, Just_Work_BtnOption_2_On_Sky = false;

  /// Tells the other players which buttons are held now.
  void Change_Event_Moves();
  // Unless forced, multiplayer sends these round first.
  void Shelike_bomb(bool forced);
  void Btn_Option1_a(bool forced);
  void Btn_Option2_a(bool forced);
  void Start_Dodza_1(const std::string& value, bool forced);

 private:
  void on_enable() override;
  void on_disable() override;
  void on_step() override;
  void on_collision_enter(const Collision&) override { IsOnGround = true; }
  void on_collision_stay(const Collision&) override { IsOnGround = true; }
  void on_collision_exit(const Collision&) override { IsOnGround = false; }

  void InPuts();
  void Force_Down();
  void Chek_No_DecerasePower();
  void Rfresh_Power_Text();
  bool is_option_allowed(int number, bool only_on_ground, bool only_in_sky) const;
  void take_inputs(int speed, int move, int turn);
  void perform(const std::string& action);

  net::RemoteCall<int, int, int> Rpc_Recive_Request_Control{*this, "Rpc_Recive_Request_Control",
                                                            &HelicopterController::take_inputs};
  net::Command<int, int, int> Cmd_Send_Request_Control{*this, "Cmd_Send_Request_Control", Rpc_Recive_Request_Control};
  net::RemoteCall<std::string> Rpc_Recive_Request_Single_Helicopter{*this, "Rpc_Recive_Request_Single_Helicopter",
                                                                    &HelicopterController::perform};
  net::Command<std::string> Cmd_Send_Request_Single_Helicopter{*this, "Cmd_Send_Request_Single_Helicopter",
                                                               Rpc_Recive_Request_Single_Helicopter};
  net::RemoteCall<std::string, std::string> RpcRecive_request_Action_With_value{
      *this, "RpcRecive_request_Action_With_value", [this](const std::string& name, const std::string& value) {
        if (name == "Start_Dodza_1") Start_Dodza_1(value, true);
      }};
  net::Command<std::string, std::string> Cmd_Send_request_Action_With_value{*this, "Cmd_Send_request_Action_With_value",
                                                                            RpcRecive_request_Action_With_value};
  /// A copy that only follows touches nothing, so it takes the host's word.
  net::Synced<bool> host_on_ground_{*this, true};

  Ref<ControlPanel> panel_;
};

}  // namespace game
