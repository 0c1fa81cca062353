#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/net/behaviour.h"
#include "engine/scene/object.h"
#include "game/vehicle/car/dents.h"
#include "game/vehicle/car/gears.h"

namespace engine {
class AudioSource;
class Camera;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class Car_synce_var;
class Mavik_WheelCollider;

/// Which wheels are driven.
enum class WheelType : std::int32_t { FWD, RWD, AWD, BIASED };
/// How many layers the engine's sound has.
enum class AudioType { OneSource, TwoSource, ThreeSource, Off };
enum class IndicatorsOn : std::int32_t { Off, Right, Left, All };
constexpr IndicatorsOn last_value(IndicatorsOn) { return IndicatorsOn::All; }

inline constexpr double kKmhPerUnitSpeed = 3.6;
/// The saved top speed of the main car: "0" normal, "1" fast.
inline constexpr std::string_view kSpeedOptionKey = "save_maxmume_speed_s2";

/// A drivable car. It is switched on by enabling this component and parked by disabling it. Its rules are in car/, one
/// concern to a file. Speeds are km/h, torques N·m and angles degrees; inputs are 0..1, and steering −1..1.
class Mavik_CarControllerV3 final : public net::Behaviour {
 public:
  static constexpr int kReverseGear = -1;
  static constexpr double kFullTurboBoost = 30;
  /// As a camber or a ride height: leave it as it is.
  static constexpr double kKeep = -1;
  /// What the stance sliders offer: ride heights in units of suspension travel, camber in degrees.
  static constexpr double kLowestRide = 0.02, kHighestRide = 0.6, kMostCamber = 20;

  /// A frame after a car that this player drives is switched on.
  static inline Signal<Mavik_CarControllerV3&> OnMavikPlayerSpawned;
  static inline Signal<Mavik_CarControllerV3&> OnMavikPlayerDestroyed;
  /// A hard hit of the player's car.
  static inline Signal<Mavik_CarControllerV3&, const Collision&> OnMavikPlayerCollision;
  /// Any touch of any car that is switched on. Missions judge it with `game_over_by_contact`.
  static inline Signal<Mavik_CarControllerV3&, const Collision&> on_any_contact;
  /// Just before this overturned car is set upright.
  Signal<> before_righting;

  // Its parts, which the builder wires.
  Ref<Rigidbody> rigid;
  Ref<Object> COM;      ///< the centre of mass follows this marker
  Ref<Object> chassis;  ///< the visible body, which leans
  Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
  Ref<Mavik_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider;
  Ref<Mavik_WheelCollider> RearLeftWheelCollider, RearRightWheelCollider;
  std::vector<Ref<Object>> ExtraRearWheelsTransform;
  std::vector<Ref<Mavik_WheelCollider>> ExtraRearWheelsCollider, allWheelColliders;
  Ref<Object> SteeringWheel;
  Vec3 steeringWheelRotateAround = kForward;
  double steeringWheelAngleMultiplier = 3;
  Ref<Object> DOOR_GETOFF_POS;     ///< where the driver steps out
  Ref<Object> _OffOrOn_Mavik_Obj;  ///< shown only while the car is switched on
  Ref<Camera> internal_camera;
  bool Use_Internal_Self_Camera = true;  ///< otherwise the first-person view is from its `Mavik_HoodCamera`

  // What it is and offers.
  std::string NetId_LocalPlayer_Created_This_obj = "-1";  ///< whose main car this is, in a shared game
  std::string This_Car_Tag_btn_Option;
  bool CarTrafice_Is_Tank_Option_Active = false, CarTrafice_missle_Option_Active = false;
  bool Is_Changeable_Rim = true;
  int Power_Jump = 100000;  ///< N
  bool is_main_car() const;
  /// In single player, or on the phone that owns it.
  bool driven_here() const;
  bool IsCar_Cereted_This_System() const;

  // The driver's inputs. Rules read the effective ones, whose pedals swap in reverse and fall silent in a shift.
  double gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0;
  bool canControl = true;
  bool externalController = false;  ///< other code than the player's controls drives it
  bool Gaz_pressed = false;         ///< holds the throttle open
  double _gasInput() const;
  double _brakeInput() const;
  double _boostInput() const;
  double _steerInput() const { return steerInput + (applyCounterSteering ? driftAngle * counterSteeringFactor : 0); }
  /// Holds the car on the spot at full throttle, to show its exhaust off.
  void PreviewSmokeParticle(bool state);
  /// Holds the handbrake for that many seconds.
  Routine HandbrakeTimerRoutine(double duration);

  // Engine and gearbox.
  double speed = 0;
  double maxspeed = 220;
  double engineTorque = 150;
  double frist_engineTorque = 0;  ///< as the speed preset left it
  double finalRatio = 3.23;
  double brakeTorque = 2000;
  double coastingTorque = 0;  ///< holds each wheel back while no pedal is pressed
  WheelType wheelTypeChoise = WheelType::RWD;
  double biasedWheelTorque = 100;  ///< per cent to the rear
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  bool engineRunning = false;
  double engineRPM = 0, minEngineRPM = 1000, maxEngineRPM = 7000;
  double engineInertia = 1;  ///< hundreds of rpm that it gains or loses in a step
  bool useRevLimiter = true, useExhaustFlame = true, useClutchMarginAtFirstGear = true;
  bool automaticGear = true, semiAutomaticGear = false;
  std::vector<Gear> gears;
  int totalGears = 6, currentGear = 0;
  int direction = 1;  ///< −1 in reverse
  bool changingGear = false, NGear = false;
  double gearShiftingDelay = 0.35;  ///< seconds
  double gearShiftingThreshold = 0.75;
  double clutchInput = 0, clutchInertia = 0.25;
  bool useTurbo = false, useNOS = false;
  double turboBoost = 0;
  double NoS = 100;  ///< per cent; only `NOS1` drains it
  bool useFuelConsumption = false, useEngineHeat = false;
  double fuelTankCapacity = 62, fuelTank = 62, fuelConsumptionRate = 0.1;  ///< litres
  double engineHeat = 15, engineCoolingWaterThreshold = 60;                ///< °C
  double engineHeatRate = 1, engineCoolRate = 1;
  /// After a second of cranking, unless `instantStart`.
  void StartEngine(bool instantStart = false);
  void KillEngine();
  void SetEngine(bool state) { state ? StartEngine() : KillEngine(); }
  void KillOrStartEngine() { SetEngine(!engineRunning); }
  void ChangeGear(int gear);
  void GearShiftUp();
  void GearShiftDown();
  /// One step of a nitrous bottle that runs out and refills. The car does not take it by itself.
  void NOS1();

  // Steering and assists. The behaviour preset overwrites most of the settings.
  double steerAngle = 40;  ///< the lock at rest until the car is set up, then the lock at its speed
  double highspeedsteerAngle = 3, highspeedsteerAngleAtspeed = 200;
  double steeringSensitivity = 5;                                                              ///< 1/s
  double antiRollFrontHorizontal = 1000, antiRollRearHorizontal = 1000, antiRollVertical = 0;  ///< N
  double downForce = 25;                                                                       ///< N for each km/h
  double chassisVerticalLean = 4, chassisHorizontalLean = 4;  ///< degrees for each radian a second
  bool ABS = false, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true, angularDragHelper = false;
  double ABSThreshold = 0.35, TCSStrength = 1, ESPThreshold = 0.25, ESPStrength = 0.5;
  double steerHelperLinearVelStrength = 0.1, steerHelperAngularVelStrength = 0.1;
  double tractionHelperStrength = 0.1, angularDragHelperStrength = 0.1;
  bool applyCounterSteering = true;
  double counterSteeringFactor = 0.5;
  bool ABSAct = false, TCSAct = false, ESPAct = false;
  bool underSteering = false, overSteering = false, driftingNow = false;
  double driftAngle = 0, frontSlip = 0, rearSlip = 0;
  bool isSleeping = false;  ///< at rest with no input

  // Speed presets, camber, ride height and centre of mass.
  double PosCom_Awd = 0, PosCom_Fwd = 0, PosCom_Rwd = 0;                           ///< local z
  double PosCom_Defult_fana = 0, PosCom_NarmFanar = 0, PosCom_khiliNarmFanar = 0;  ///< local y
  int State_Fanar = 0;
  WheelType Defult_wheelTypeChoise = WheelType::FWD;
  /// The main car's saved stance, within the sliders' reach.
  static double Get_Camber_Front();
  static double Get_Camber_Rear();
  static double Get_Height_Front();
  static double Get_Height_Rear();
  void ChangeSpeed(bool IS_Set_RuningMode);
  void Set_Camber_And_Ertefah(double Camber_Front, double Camber_Rear, double Height_Front, double Height_Rear,
                              bool Is_save_main_car, bool Is_update_multiplayer);
  /// Lift dance 1 to 3; any other number stops it.
  void Start_Dance_Ertefah(int sh);

  // Towing.
  bool Is_Lock_Yadakkesh = false;
  Ref<Rigidbody> Rb_yadakkesh;
  bool Is_Set_Force_Ertefah_For_Triler_conect = false;  ///< a hitched trailer fixes the ride height

  // Lamps and options.
  bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
  IndicatorsOn indicatorsOn = IndicatorsOn::Off;
  double indicatorTimer = 0;  ///< seconds into the blink
  bool Is_On_SmokeTire = false, Is_Brevik_Feoosound = false;
  /// Switches to that state, or off if it is in it.
  void toggle_indicators(IndicatorsOn which);
  /// Sends the indicators and the tyre-smoke, turbo and gear-sound options to the other players.
  void Synce_propertis_Car_ToAll_Client();

  // Sound.
  AudioType audioType = AudioType::OneSource;
  bool autoCreateEngineOffSounds = true;  ///< off the throttle it plays the same clips, muffled
  AudioClipPtr engineStartClip, engineClipIdle, engineClipLow, engineClipMed, engineClipHigh;
  AudioClipPtr engineClipLowOff, engineClipMedOff, engineClipHighOff;
  Ref<AudioSource> engineSoundIdle, engineSoundLow, engineSoundMed, engineSoundHigh;
  Ref<AudioSource> engineSoundLowOff, engineSoundMedOff, engineSoundHighOff, brakeSound;
  double minEngineSoundPitch = 0.75, maxEngineSoundPitch = 1.75;
  double maxEngineSoundVolume = 0.85, idleEngineSoundVolume = 0.85;
  void Statuse_Horn(bool Is_play_Horn_F, int Number);

  // Dents.
  bool useDamage = true, useDeforme = false;
  std::uint32_t damageFilter = ~0u;   ///< the layers that do damage
  double minimumCollisionForce = 15;  ///< units/s
  double damageMultiplier = 1;
  Dents dents;
  bool repairNow = false, repaired = true;

  /// Performs a row of the action table (car_actions.h), on every phone if this one drives the car.
  void act(std::string_view name, std::string_view value = {}, bool forced_Just_act = false);
  void Paresh_Car_Click();
  void Set_Color_trafic_city_car(Color _color);
  void Change_Color_carcity(Color _color);
  void Set_Ring_trafic_city_car_multi_player(int number);
  /// Puts that material of the rim panel on the four wheels; a number that names none is ignored.
  void Change_Rim_TraficeCar(int number);
  /// Switches the car's own camera and its dials. True means that it has no camera.
  bool Change_Statuse_Internal_Camera(bool Statuse);
  /// Off, a car in the city that is not the main car rests on solid wheels.
  void StatuseallWheelColliders(bool state);

 private:
  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_step() override;
  void on_frame() override;
  void on_disable() override;
  void on_destroy() override;
  void on_owner_changed() override;
  void on_collision_enter(const Collision& collision) override;
  void on_collision_stay(const Collision& collision) override { scrape(collision); }

  // life_cycle.cpp
  void set_up();
  void greet_driver();
  void switch_parts(bool on);
  void Statuse_Light(bool b);
  void show_own_buttons(bool shown);
  void Set_AllParticle_Statuse(bool s);
  // inputs.cpp
  void take_inputs();
  void Inputs();
  void alocate_issleeping();
  // drivetrain.cpp
  bool fully_automatic() const { return automaticGear && !semiAutomaticGear; }
  double forward_speed() const;  ///< units/s
  double _fuelInput();
  Routine crank();
  void rebuild_gears();
  void Engine();
  void Clutch();
  void GearBox();
  void RevLimiter();
  void Turbo();
  void Fuel();
  void EngineHeat();
  // assists.cpp
  void apply_assists();
  double yaw_rate() const;  ///< radians/s
  void add_yaw_rate(double change);
  void AntiRollBars();
  void DriftVariables();
  void SteerHelper();
  void TractionHelper();
  void ESPCheck();
  void ResetCar();
  // sounds.cpp
  void CreateAudios();
  void StateAudioSource(bool state);
  AudioSource& play_once(std::string_view name, const AudioClipPtr& clip, double near, double far, double volume);
  /// Null without clips.
  AudioSource* play_one_of(std::string_view name, const std::vector<AudioClipPtr>& clips, double near, double far,
                           double volume);
  void EngineSounds();
  void Audio();
  void reversing_sound();
  void turbo_sound();
  void nitrous_sound(bool flowing);
  void blow_off();
  void sound_horn(bool play, int number);
  // damage.cpp
  void dent(const Collision& collision);
  /// Metal that lies on the ground drags along it, as on the roof or the side.
  void scrape(const Collision& collision);
  void CollisionParticles(Vec3 contactPoint);
  void Repair();
  // presets.cpp
  void SetBehavior();
  void choose_main_car_speed();
  void Chek_Camber_And_Ertefah_Onenable();
  void Set_Defult_PosCom();
  Routine main_start_dance_ertefah(double from, double to, double duration);
  // network.cpp
  void take_properties(bool tyre_smoke, bool turbo, IndicatorsOn indicators, bool gear_sound);
  void take_stance(double camber_front, double camber_rear, double height_front, double height_rear);
  void Set_Other_player_Camber_height();
  void take_plain_action(const std::string& name);
  void take_value_action(const std::string& name, const std::string& value);
  void turn_turret(Vec3 local_euler);
  void paresh_main();

  bool ISAwakeRun = false;
  double fuelInput = 0, idleInput = 0, rawEngineRPM = 0, launched = 0;
  bool cutGas = false, permanentGas = false, canGoReverseNow = false;
  double NoSRegenerateTime = 10;  ///< seconds since the last boost
  double orgMaxSpeed = 0, orgGearShiftingThreshold = 0, orgSteerAngle = 0;
  double velocityAngle = 0, oldRotation = 0;
  double resetTime = 0;  ///< seconds spent overturned, over all tip-overs since the last righting
  Quat orgSteeringWheelRot;
  Ref<AudioSource> reversingSound, windSound, turboSound, NOSSound, blowSound, _audioSource_Horn, crashSound;
  Ref<ParticleSystem> allContactParticles;
  Ref<Car_synce_var> _carSynce;
  bool is_set_once_in_multiplayer = false;
  RoutineId Dance_Ertefah_Coroutine{};

  // Each command goes from the owner to the host, and most go on from there to every phone.
  using Self = Mavik_CarControllerV3;
  net::RemoteCall<bool, bool, IndicatorsOn, bool> Rpc_Recive_propertise{*this, "Rpc_Recive_propertise",
                                                                        &Self::take_properties};
  net::Command<bool, bool, IndicatorsOn, bool> Cmd_Set_Propertis{*this, "Cmd_Set_Propertis", Rpc_Recive_propertise};
  net::RemoteCall<int> Rpc_Change_Rim_TraficeCar{*this, "Rpc_Change_Rim_TraficeCar", &Self::Change_Rim_TraficeCar};
  net::Command<int> Cmd_Set_Ring_Car_Trafice{*this, "Cmd_Set_Ring_Car_Trafice",
                                             [this](int number) { Rpc_Change_Rim_TraficeCar.except_owner(number); }};
  net::RemoteCall<Color> Rpc_Change_Color_TraficeCar{*this, "Rpc_Change_Color_TraficeCar", &Self::Change_Color_carcity};
  net::Command<Color> Cmd_Set_Color_Car_Trafice{*this, "Cmd_Set_Color_Car_Trafice", Rpc_Change_Color_TraficeCar};
  net::RemoteCall<bool, int> Rpc_multiplayer_horn{*this, "Rpc_multiplayer_horn", &Self::sound_horn};
  net::Command<bool, int> Cmd_multiplayer_horn{*this, "Cmd_multiplayer_horn", Rpc_multiplayer_horn};
  net::RemoteCall<double, double, double, double> Rpc_Recive_C_E{*this, "Rpc_Recive_C_E", &Self::take_stance};
  net::Command<double, double, double, double> Cmd_Set_C_E{
      *this, "Cmd_Set_C_E", [this](auto... stance) { Rpc_Recive_C_E.except_owner(stance...); }};
  net::RemoteCall<std::string> Rpc_Recive_Request_Optioncarmain{*this, "Rpc_Recive_Request_Optioncarmain",
                                                                &Self::take_plain_action};
  net::Command<std::string> Cmd_Send_Request_Optioncarmain{*this, "Cmd_Send_Request_Optioncarmain",
                                                           Rpc_Recive_Request_Optioncarmain};
  net::RemoteCall<std::string, std::string> RpcRecive_request_Action_With_value{
      *this, "RpcRecive_request_Action_With_value", &Self::take_value_action};
  net::Command<std::string, std::string> Cmd_Send_request_Action_With_value{*this, "Cmd_Send_request_Action_With_value",
                                                                            RpcRecive_request_Action_With_value};
  net::RemoteCall<Vec3> Rpc_Send_Pos_Rotatetank{*this, "Rpc_Send_Pos_Rotatetank", &Self::turn_turret};
  net::Command<> Cmd_PareshCar_In_Server{*this, "Cmd_PareshCar_In_Server", &Self::paresh_main};

 public:
  /// Tells the other phones where the turret stopped, in local Euler angles.
  net::Command<Vec3> Cmd_Send_Pos_Rotatetank{*this, "Cmd_Send_Pos_Rotatetank",
                                             [this](Vec3 angles) { Rpc_Send_Pos_Rotatetank.except_owner(angles); }};
  /// On the host: puts the car there and holds it still for a second.
  void place_on_host(Vec3 pos, Quat Rot);
  /// Has the host do that.
  net::Command<Vec3, Quat> Cmd_Set_pos_car_in_server{*this, "Cmd_Set_pos_car_in_server", &Self::place_on_host};
};

using Car = Mavik_CarControllerV3;

}  // namespace game
