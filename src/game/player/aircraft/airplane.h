#pragma once

#include <cstdint>
#include <string>

#include "game/player/aircraft/winged_flight.h"

namespace engine {
class Wheel;
}

namespace game {

class ControlAirplane;
class FollowCam_Simple;

/// An airplane: the pilot's buttons, the landing gear, damage, and their relay. It is enabled while somebody is aboard.
class AircraftPhysics final : public WingedFlight {
 public:
  static constexpr std::string_view PATCH_AirPlane_PREFAB = "Assets/Resources/Prefab_Multi_player/Vehicles/Airpalne/";

  bool This_Code_Work_JustOn_Loacte = false;  ///< only for show: it neither flies nor breaks
  std::int16_t Max_health = 1000;
  std::int16_t Current_health = 0;                ///< the damage so far
  bool Thisis_Kill = false;                       ///< it has exploded, for good
  double Distance_Camera = 8, Height_Camera = 3;  ///< units
  Ref<Object> BigExplosion, SmokeEffect;
  std::vector<Ref<Object>> GameObject_BigBang_Tools_Airplane;  ///< thrown off by the explosion
  Ref<AudioSource> _audio_Wind;
  AudioClipPtr bigbangaripalne;
  Ref<Wheel> Gear_front, Gear_Left, Gear_Right;

  /// One of the pilot's actions by its name, such as "Gas_Down_Click". Unless forced, multiplayer sends it round first.
  void act(const std::string& action, bool forced_Just_act = false);
  /// "down" or "up": the smoke trail.
  void Start_Dodza_1(const std::string& value, bool forced_Just_act);
  void Turnon_Smooking(bool Force_Act);
  void TurnOn_BigBang(bool Force_Act);

  /// What the host has seen happen to it.
  net::RemoteCall<std::string> Rpc_Send_A{*this, "Rpc_Send_A", &AircraftPhysics::show_event};

 private:
  struct Action;
  static const Action* find_action(std::string_view name);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_step() override;
  void on_collision_enter(const Collision& collision) override;

  bool is_flown_here() const;
  void open_throttle();
  void bank(double way);
  void Set_Brack(double torque);
  void Statuse_Whells_airplane(bool on);
  void Refresh_text();
  void play_wind(double speed);
  void show_event(const std::string& action);
  void BigBang_Tools_Airplane();
  void Auto_off_smook_inmultiplayer();

  net::RemoteCall<std::string> Rpc_Recive_Request_Single_Airplane{
      *this, "Rpc_Recive_Request_Single_Airplane", [this](const std::string& action) { act(action, true); }};
  net::Command<std::string> Cmd_Send_Request_Single_Airplane{*this, "Cmd_Send_Request_Single_Airplane",
                                                             Rpc_Recive_Request_Single_Airplane};
  net::RemoteCall<std::string, std::string> RpcRecive_request_Action_With_value{
      *this, "RpcRecive_request_Action_With_value", [this](const std::string& name, const std::string& value) {
        if (name == "Start_Dodza_1") Start_Dodza_1(value, true);
      }};
  net::Command<std::string, std::string> Cmd_Send_request_Action_With_value{*this, "Cmd_Send_request_Action_With_value",
                                                                            RpcRecive_request_Action_With_value};

  Ref<ControlAirplane> _ControlAirplane;
  Ref<FollowCam_Simple> Camera_Airplane;
};

}  // namespace game
