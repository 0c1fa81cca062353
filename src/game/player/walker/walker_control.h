#pragma once

#include "engine/net/behaviour.h"
#include "engine/render/material.h"
#include "game/game.h"

namespace game {

class ThirdPersonCharacter;

/// The walker's input and its actions. In a shared game only the owner's copy moves itself, and actions go through the
/// host, which has every copy perform them with `forced_Just_act`.
class ThirdPersonUserControl final : public net::Behaviour {
 public:
  static constexpr std::string_view kTemplate = "Prefab_Charactor";
  static constexpr double kNormalSize = 2.1642027;
  static constexpr double kCapsuleRadius = 0.3, kCapsuleHeight = 1.5;  ///< of its collider, before scaling
  static constexpr double kStrideRoom = 0.5;  ///< units clear round it, in which it walks at its own pace
  static constexpr Vec3 kStartPoint{-1695.2, 59.2, 22.8};

  MaterialPtr clothes;              ///< glows in the player's colour in a shared game
  MaterialPtr Change_Color_Colahe;  ///< of the hats
  std::string snowman_ramz_prefab;
  Ref<Object> Player_Text_Name;

  bool Is_PiadehRavi = false;  ///< walks, and cannot run
  bool crouch = false;
  bool is_move = true;  ///< obeys the joystick

  /// This player's walker, if it is active.
  static ThirdPersonUserControl* local();
  /// Whether this is this player's.
  bool is_mine() const;

  void Jumping() { m_Jump = true; }
  void Sit() { crouch = true; }
  void standup() { crouch = false; }
  void ChageSit_click();
  void TurnOn_Ismove() { is_move = true; }
  /// Back to where this player started.
  void Get_LocalPlayer_Locate();
  void Set_name_player(bool Set_Statuse, std::string_view Player_Name, bool is_destroy);
  void set_hat_color(Color color) { Change_Color_Colahe->color = color.with_alpha(1); }

  void Set_Size_Person(const std::string& value, bool forced_Just_act = false);
  void Set_pos_Person(const std::string& value, bool forced_Just_act = false);
  /// Plays the animator's state of that name, or ends it if it is playing.
  void Play_other_ani_1(const std::string& value, bool forced_Just_act = false);

  net::RemoteCall<std::string, int> RpcReciveRequest_Option_Human_3{*this, "RpcReciveRequest_Option_Human_3",
                                                                    &ThirdPersonUserControl::wear};
  net::Command<std::string, int> CmdSend_Request_Option_Human_2{*this, "CmdSend_Request_Option_Human_2",
                                                                RpcReciveRequest_Option_Human_3};
  net::RemoteCall<Color> Rpc_Client_change_color_colah_2{*this, "Rpc_Client_change_color_colah_2",
                                                         &ThirdPersonUserControl::set_hat_color};
  net::Command<Color> Cmd_Change_color_colah_1{*this, "Cmd_Change_color_colah_1", Rpc_Client_change_color_colah_2};
  net::RemoteCall<std::string, std::string> RpcRecive_request_Action_With_value{
      *this, "RpcRecive_request_Action_With_value", &ThirdPersonUserControl::perform};
  net::Command<std::string, std::string> Cmd_Send_request_Action_With_value{*this, "Cmd_Send_request_Action_With_value",
                                                                            RpcRecive_request_Action_With_value};

 private:
  void on_enable() override;
  void on_start() override;
  void on_step() override;
  void on_disable() override;
  void on_trigger_enter(Collider& other) override;

  /// True if the action has to go through the host first.
  bool relayed(const std::string& action, const std::string& value, bool forced_Just_act);
  void perform(const std::string& action, const std::string& value);
  void wear(const std::string& savename, int shomareh);
  void toggle_snowman();
  void Chek_paresh();

  Ref<ThirdPersonCharacter> m_Character;
  Ref<Object> m_Cam;
  bool m_Jump = false;
  int try_paresh_number = 0;  ///< automatic jumps in a row
  Vec3 home_;                 ///< where it first stood
};

}  // namespace game
