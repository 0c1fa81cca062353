/*
 * Brings a car into use and takes it out again, and sets the order of its work per frame and per
 * physics step. The first on_enable runs set_up once; each one then switches the car's parts on
 * and, if it is driven here, greets the driver. on_disable undoes this and leaves the wheels
 * braked. While the car is enabled, on_frame takes inputs and updates what is seen and heard, and
 * on_step runs the engine and the body forces from those inputs.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/proximity.h"
#include "game/player/body_markers.h"
#include "game/vehicle/car.h"
#include "game/vehicle/crash_rebound.h"
#include "game/vehicle/dashboard/cabin_dials.h"
#include "game/vehicle/driverless/ai_driver.h"
#include "game/vehicle/input_sync.h"
#include "game/vehicle/parts/lamp.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/running_gear.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/buttons/option_buttons.h"
#include "game/vehicle_features/rims/traffic_rims.h"

namespace game {
namespace {

using SaveRuntTime::MultiPlayer_Is;

template <class Marker>
void show_all(bool shown) {
  for (Marker* marker : find_all<Marker>(Inactive::kInclude)) marker->object().set_active(shown);
}

}  // namespace

bool Car::is_main_car() const { return object().get<tagplayerasli>() != nullptr; }

bool Car::driven_here() const { return !MultiPlayer_Is || is_owned(); }

void Car::on_create() {
  add_crash_rebound(*this);
  // The main car runs for a moment, to settle on its springs and take its saved stance, then waits to be boarded.
  if (is_main_car() && Tools_projects::IS_City_SCENE()) {
    set_enabled(true);
    // The delay gives the body 0.8 seconds of physics before on_disable brakes its wheels.
    call_after("turnoffcode", 0.8, [this] { set_enabled(false); });
  }
  if (!enabled()) StatuseallWheelColliders(false);
}

void Car::set_up() {
  // Marks the car as set up, so that later enables skip this. Running it twice would save an
  // already altered steerAngle and steering wheel rotation as the originals.
  ISAwakeRun = true;
  rigid->set_max_angular_velocity(vehicle_settings().maxAngularVelocity);
  // The threshold is clamped before rebuild_gears uses and remembers it; a setting of 0.9 builds
  // gears with 0.8.
  gearShiftingThreshold = clamp(gearShiftingThreshold, 0.25, 0.8);
  // Engine overwrites steerAngle in each step, blending from this saved value by speed.
  orgSteerAngle = steerAngle;
  if (SteeringWheel) orgSteeringWheelRot = SteeringWheel->local_rotation();
  if (chassis) chassis->get_or_add<Mavik_Chassis>();
  CreateAudios();
  SetBehavior();
  rebuild_gears();
  if ((vehicle_settings().runEngineAtAwake && canControl) || externalController) StartEngine(true);
}

void Car::on_enable() {
  if (!ISAwakeRun) set_up();
  _carSynce = object().get<Car_synce_var>();
  Mavik_SceneManager::OnBehaviorChanged.connect(*this, &Car::SetBehavior);
  call_after("Timer_Change_Speed", MultiPlayer_Is ? 1.5 : 0.1, [this] { ChangeSpeed(true); });
  switch_parts(true);
  if (driven_here()) greet_driver();
}

/// A car that is already running may be handed to this phone.
void Car::on_owner_changed() {
  // A car enabled while it belonged to someone else skipped the greeting in on_enable, so it is
  // made up for here.
  if (running() && is_owned()) greet_driver();
}

void Car::greet_driver() {
  call_after("Chek_Camber_And_Ertefah_Onenable", 0.4, &Car::Chek_Camber_And_Ertefah_Onenable);
  show_own_buttons(true);
  Mavik_SceneManager::Instance();
  call_after("OnMavikPlayerSpawned", 0, [this] {
    // Checked when the call fires, not when it is booked, so an externalController set right after
    // enabling still counts.
    if (!externalController) OnMavikPlayerSpawned(*this);
  });
}

void Car::on_start() {
  Set_Defult_PosCom();
  // The default stance is left off the main car and cars driven elsewhere.
  if (!driven_here() || is_main_car()) return;
  call_after("Defult_Set_Car_City_OnStart", 0.2, [this] { Set_Camber_And_Ertefah(0, 0, 0.2, 0.2, false, false); });
}

void Car::on_disable() {
  Mavik_SceneManager::OnBehaviorChanged.disconnect(*this);
  // The signal is disconnected first, since that is needed on destruction too; the parts of a
  // dying object are left alone.
  if (object().being_destroyed()) return;
  // Nobody works the wheels of a parked car, so they are left with the brakes on.
  for (const auto& wheel : allWheelColliders) {
    if (wheel) wheel->wheelCollider->set_motor_torque(0).set_brake_torque(brakeTorque / 2);
  }
  switch_parts(false);
  if (driven_here()) show_own_buttons(false);
}

void Car::on_destroy() { OnMavikPlayerDestroyed(*this); }

void Car::switch_parts(bool on) {
  StateAudioSource(on);
  StatuseallWheelColliders(on);
  Statuse_Light(on);
  set_active(_OffOrOn_Mavik_Obj, on);
  // The last smoke of a car that is left has time to clear.
  cancel_call("Set_AllParticle_Statuse");
  call_after("Set_AllParticle_Statuse", on ? 0 : 6, [this, on] { Set_AllParticle_Statuse(on); });

  if (!MultiPlayer_Is) return;
  if (_carSynce) _carSynce->set_enabled(on);
  if (auto* culling = object().get_in_children<Optimize_Multiplayer>(Inactive::kInclude)) {
    // This object works opposite to the car: it is on while the car is off, and then just in a
    // city scene.
    culling->object().set_active(!on && Tools_projects::IS_City_SCENE());
  }
}

void Car::StatuseallWheelColliders(bool state) {
  // Wheels keep their state while the stance routine is moving them, outside city scenes, and on
  // the main car.
  if (is_running(Dance_Ertefah_Coroutine) || !Tools_projects::IS_City_SCENE() || is_main_car()) return;
  for (const auto& wheel : allWheelColliders) {
    if (wheel) wheel->set_rolling(state);
  }
}

void Car::Statuse_Light(bool b) {
  for (Mavik_Light* lamp : object().all_in_children<Mavik_Light>(Inactive::kInclude)) lamp->object().set_active(b);
}

void Car::show_own_buttons(bool shown) {
  // A car with an AI controller must not change the buttons on the player's screen.
  if (object().get<Mavik_AICarController>()) return;
  const std::vector<Mavik_Light*> lamps = object().all_in_children<Mavik_Light>(Inactive::kInclude);
  show_all<Pnl_Light_Buttons_Script>(std::ranges::count(lamps, LightType::Indicator, &Mavik_Light::lightType) > 0);
  if (!is_main_car() && Tools_projects::IS_City_SCENE()) show_all<script_btn_Change_Rim>(shown && Is_Changeable_Rim);
  show_all<btn_Trafic_caroption>(shown && !This_Car_Tag_btn_Option.empty());
}

void Car::Set_AllParticle_Statuse(bool s) {
  if (allContactParticles) allContactParticles->object().set_active(s);
  if (!FrontLeftWheelCollider) return;
  // The particles are looked up under the front left wheel's parent, so that wheel must have one.
  const Object& wheels = *FrontLeftWheelCollider->object().parent();
  for (auto* particles : wheels.all_in_children<ParticleSystem>(Inactive::kInclude)) particles->object().set_active(s);
}

bool Car::Change_Statuse_Internal_Camera(bool Statuse) {
  if (auto* dials = object().get<Mavik_DashboardObjects>()) dials->set_enabled(Statuse);
  if (internal_camera) internal_camera->object().set_active(Statuse);
  // True tells the caller that the car has no internal camera to switch to.
  return !internal_camera;
}

void Car::on_frame() {
  // Inputs come first, since launched and the sounds below depend on this frame's pedals.
  take_inputs();
  // In multiplayer the host alone rights overturned cars, so the machines do not each lift the
  // same one.
  if (!MultiPlayer_Is || is_server()) ResetCar();
  Audio();
  if (useDamage) Repair();
  if (SteeringWheel) {
    const double turn = -FrontLeftWheelCollider->steer_angle() * steeringWheelAngleMultiplier;
    // Built from the rest rotation in each frame, so errors do not add up. A steer angle of 10
    // with a multiplier of 3 turns the steering wheel by -30.
    SteeringWheel->set_local_rotation(orgSteeringWheelRot * angle_axis(turn, steeringWheelRotateAround));
  }
  indicatorTimer += frame_time();
  // Full gas fills this in a second and letting go empties it as fast. At half gas it takes half a
  // second to reach the 0.25 at which Clutch ends its first-gear margin.
  launched = clamp01(launched + (_gasInput() >= 0.1 ? _gasInput() : -1) * frame_time());
}

void Car::on_step() {
  alocate_issleeping();
  // A changed top speed or threshold is picked up here, before Engine indexes the gears.
  if (maxspeed != orgMaxSpeed || gearShiftingThreshold != orgGearShiftingThreshold) rebuild_gears();
  ABSAct = false;
  // Must come before the calls below, which use the speed and engineRPM it sets.
  Engine();
  EngineSounds();
  // Without control the gear and the clutch stay as they are, while the engine and the body forces
  // go on.
  if (canControl) {
    GearBox();
    Clutch();
  }
  AntiRollBars();
  DriftVariables();
  RevLimiter();
  Turbo();
  if (useFuelConsumption) Fuel();
  if (useEngineHeat) EngineHeat();
  apply_assists();
}

}  // namespace game
