#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "game/player/bikes/bike_gearbox.h"
#include "game/player/boarding/craft.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
class Wheel;
}  // namespace engine

namespace game {

/// A motorbike, a bicycle or a horse: all ride on two wheels, seen or not. It is enabled while somebody rides it.
/// Its speeds are 2.7 times units/s.
class BikeControl final : public CraftController {
 public:
  static constexpr std::string_view PATCH_Motor_PREFAB = "Assets/Resources/Prefab_Multi_player/Vehicles/Motor/";
  static constexpr std::string_view kHorseOptions = "Horsr_1_ani";
  enum class ControlMode { simple = 1, touch };
  enum class Paint { kBody, kFrontWheel, kBackWheel };

  struct WheelComponent {
    Ref<Object> wheel, axle;  ///< as drawn
    Ref<Wheel> collider;
    Ref<ParticleSystem> dust;  ///< optional, and then its object has a sound source
    double dustRate = 0;       ///< particles a second of that dust at its fullest
    Vec3 startPos;             ///< of the axle
    double rotation = 0;       ///< degrees
    int lastMark = -1;         ///< the section of its tyre mark to go on from, if it is laying one
    int markGround = 0;        ///< what that mark lies on
  };
  struct BikeSetting {
    Ref<Object> MainBody;                       ///< all that leans, pivoting on the back wheel's footprint
    Ref<Object> bikeSteer;                      ///< the handlebar
    double maxWheelie = 40, speedWheelie = 30;  ///< degrees, and degrees a second
    double slipBrake = 3;
    double bikePower = 120, shiftPower = 150;  ///< factors on the torque, without and with the boost
    double brakePower = 8000;                  ///< N·m
    Vec3 shiftCentre{0, -0.6, 0};              ///< the centre of mass
    double maxSteerAngle = 30;                 ///< degrees
    double maxTurn = 1.5;                      ///< degrees of lean for each of steering
    double stiffness = 1;
    double Incerase_Pich_SoundGaz_Motor = 1.2;  ///< the engine's pitch at idle
    double LimitBackwardSpeed = 60, LimitForwardSpeed = 220;
    AudioClipPtr brakeSound, groundSound;  ///< of a skid, and of loose ground
  };
  struct BikeSounds {
    Ref<AudioSource> IdleEngine, LowEngine, HighEngine, lowCrash, switchGear;
  };

  ControlMode controlMode = ControlMode::touch;
  bool activeControl = true;
  BikeSetting bikeSetting;
  BikeGearbox gearbox;
  std::array<WheelComponent, 2> wheels;  ///< front, back
  BikeSounds bikeSounds;
  Ref<AudioSource> _audioSource_Horn;
  MaterialPtr Break_Light;
  std::map<Paint, MaterialPtr> paints;
  Ref<Collider> Stand_Colider;             ///< what it rests on while parked or crashed
  Ref<Object> Sounds, Components, Player;  ///< shown only while it is ridden
  std::vector<Ref<Component>> _Scrips_Off_Or_On;
  Ref<Object> Option_Head_Player;  ///< each child is a group of things to wear
  Ref<Object> Pos_Cam_Fps;
  int Power_Jump = 300000;  ///< N

  // What the riding screen shows for it.
  double Distance_Camera = 10, Height_Camera = 5;  ///< units
  bool Is_Show_Work_Ui_ToucheMetter = true, IS_Active_LowSpeed_UiBtn = false;
  bool Is_Animal = false, Is_Active_Sound_Motor = true;
  bool Is_Active_Btn_1_Option = false, Is_Active_Btn_2_Option = false;
  std::string This_Bike_Tag_btn_Option;

  // The buttons.
  double accelFwd = 0, accelBack = 0, steerAmount = 0;
  bool brake = false, shift = false;  ///< the back brake and the boost

  double speed = 0;
  double steer = 0;                       ///< −1..1
  bool grounded = true;                   ///< the back wheel is
  bool crash = false;                     ///< the rider has been thrown
  double Wheelie = 0, MotorRotation = 0;  ///< degrees that the body rears and leans

  bool Is_Get_Revers_bike() const { return gearbox.currentGear < 1 || speed <= 1; }

  /// An action by its name, such as "BikeSteer_Iner". Unless forced, multiplayer sends it round first.
  void act(const std::string& action, const std::string& value, bool forced_Just_act = false);
  void set_color(Paint part, Color color);
  void Click_Option_btns(int number);
  void Is_SinglePlayer_or_owned_And_Send_Request_Option_Human(const std::string& savename, int number);

 private:
  using Self = BikeControl;

  void on_create() override;
  void on_enable() override { switch_parts(true); }
  void on_disable() override { switch_parts(false); }
  void on_step() override;
  void on_frame() override;
  void on_collision_enter(const Collision& collision) override;

  // bike_drive.cpp
  Rigidbody& myRigidbody() const;
  void hold_upright();
  void take_inputs();
  void work_brakes();
  void work_boost();
  void work_drive();
  void show_wheel(WheelComponent& wheel, bool touches);
  void raise_dust(WheelComponent& wheel, bool touches);
  /// Where its tyre marks the ground, or leaves off.
  void lay_mark(WheelComponent& wheel, int ground, bool marks);
  void play_engine();
  void Reset_bike();

  // bike_actions.cpp
  void switch_parts(bool on);
  void freaze_all();
  void change_Break_Light_color(Color color);
  void Play_Booq(const std::string& value);
  void paint(Paint part, Color color);
  void Act_Option(int number);
  void Select_item(const std::string& savename, int number);

  double accel = 0;  ///< −1..1; below zero it brakes
  bool Backward = false;
  double wantedRPM = 0;                     ///< of the back wheel
  double slip = 1;                          ///< divides the back wheel's grip
  double powerShift = 100;                  ///< the boost's reserve, per cent
  bool shifmotor = true, shifting = false;  ///< the boost is ready; it runs
  double steer2 = 0;                        ///< degrees
  Quat SteerRotation, Frist_Rotaion;
  double PitchDelay = 0;  ///< the engine's pitch a step ago

  // Each command goes from the rider to the host, and on from there to every phone.
  net::RemoteCall<Color> Rpc_Change_Color_TraficeCar{*this, "Rpc_Change_Color_TraficeCar",
                                                     [this](Color color) { paint(Paint::kBody, color); }};
  net::Command<Color> Cmd_Set_Color_Car_Trafice{*this, "Cmd_Set_Color_Car_Trafice", Rpc_Change_Color_TraficeCar};
  net::RemoteCall<Color> Rpc_Change_Color_Forwared_Whell{*this, "Rpc_Change_Color_Forwared_Whell",
                                                         [this](Color color) { paint(Paint::kFrontWheel, color); }};
  net::Command<Color> Cmd_Set_Color_Forwared_Whell{*this, "Cmd_Set_Color_Forwared_Whell",
                                                   Rpc_Change_Color_Forwared_Whell};
  net::RemoteCall<Color> Rpc_Change_Color_Back_Whell{*this, "Rpc_Change_Color_Back_Whell",
                                                     [this](Color color) { paint(Paint::kBackWheel, color); }};
  net::Command<Color> Cmd_Set_Color_Back_Whell{*this, "Cmd_Set_Color_Back_Whell", Rpc_Change_Color_Back_Whell};
  net::RemoteCall<int> Rpc_set_option{*this, "Rpc_set_option", &Self::Act_Option};
  net::Command<int> Cmd_Set_option{*this, "Cmd_Set_option", Rpc_set_option};
  net::RemoteCall<std::string, std::string> RpcRecive_request_Action_With_value{
      *this, "RpcRecive_request_Action_With_value",
      [this](const std::string& action, const std::string& value) { act(action, value, true); }};
  net::Command<std::string, std::string> Cmd_Send_request_Action_With_value{*this, "Cmd_Send_request_Action_With_value",
                                                                            RpcRecive_request_Action_With_value};
  net::RemoteCall<std::string, int> RpcReciveRequest_Option_Human_3{*this, "RpcReciveRequest_Option_Human_3",
                                                                    &Self::Select_item};
  net::Command<std::string, int> CmdSend_Request_Option_Human_2{*this, "CmdSend_Request_Option_Human_2",
                                                                RpcReciveRequest_Option_Human_3};
};

}  // namespace game
