/*
 * Flies an airplane from named button actions and turns it into a wreck when it has taken enough
 * hits. An action is looked up in a table, then performed here or sent as a request; it sets
 * throttle, stick or wheels, and the physics step flies with them on the copy that is simulated
 * here. Collisions add up to smoke and later to an explosion. In multiplayer both are announced
 * first and carried out when the event comes back with its force flag set. A plane marked
 * `This_Code_Work_JustOn_Loacte` skips nearly all of this.
 */
#include "game/player/aircraft/airplane.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/ui.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/aircraft/airplane_panel.h"
#include "game/player/aircraft/airplane_parts.h"
#include "game/player/aircraft/flight_cameras.h"
#include "game/player/craft_extras.h"
#include "game/vehicle_features/tools/tricks.h"

namespace game {
namespace {

constexpr double kBraking = -3000, kRolling = 0.01;  ///< N·m: the brake drives the wheels backwards
// Taken off the height before it is shown: y = 159 reads as 100.
constexpr int kGroundLevel = 59;

struct WindStep {
  double speed;  ///< units/s, at least
  double volume, pitch;
};
// Ordered from fast to slow, because the first row whose speed is reached wins: 110 takes the row
// of 100, with volume 0.4 and pitch 1.3.
constexpr WindStep kWind[] = {{130, 0.5, 1.5}, {100, 0.4, 1.3}, {70, 0.3, 1.1}, {30, 0.2, 1},
                              {15, 0.1, 1},    {8, 0.05, 1},    {5, 0.01, 1}};

}  // namespace

struct AircraftPhysics::Action {
  std::string_view name;
  // Set for letting go of the brake and the stick, so that a control held during the crash can
  // still return to rest. Letting go of the gas does not need it, as the explosion itself cuts the
  // throttle and the engine sound.
  bool works_in_a_wreck;
  void (*perform)(AircraftPhysics&);
};

const AircraftPhysics::Action* AircraftPhysics::find_action(std::string_view name) {
  using Plane = AircraftPhysics;
  // These names are also what `act` sends to other players, so a changed name has to change
  // wherever it is sent from.
  static constexpr Action kActions[] = {
      {"Gas_Down_Click", false, [](Plane& plane) { plane.open_throttle(); }},
      {"Gas_Up_Click", false, [](Plane& plane) { plane.Get_Off_Engin_sound(); }},
      {"Break_Down_Click", false, [](Plane& plane) { plane.Set_Brack(kBraking); }},
      {"Break_Up_Click", true, [](Plane& plane) { plane.Set_Brack(kRolling); }},
      {"Left_Down_click", false, [](Plane& plane) { plane.bank(-1); }},
      {"Left_up_click", true, [](Plane& plane) { plane.bank(0); }},
      {"Right_Down_click", false, [](Plane& plane) { plane.bank(1); }},
      {"Right_up_click", true, [](Plane& plane) { plane.bank(0); }},
      {"Top_Down_click", false, [](Plane& plane) { plane.set_stick(plane.Pitch, -1); }},
      {"TopAndBottom_up_click", true, [](Plane& plane) { plane.set_stick(plane.Pitch, 0); }},
      {"Bottom_Down_click", false, [](Plane& plane) { plane.set_stick(plane.Pitch, 1); }},
      {"Shelike_bomb", true, [](Plane& plane) { fire_gun(plane.object()); }},
  };
  const auto found = std::ranges::find(kActions, name, &Action::name);
  return found == std::end(kActions) ? nullptr : found;
}

void AircraftPhysics::act(const std::string& action, bool forced_Just_act) {
  const Action* known = find_action(action);
  // Checked before sending, so an unknown name, or an action that a wreck cannot do, causes no
  // request.
  if (!known || This_Code_Work_JustOn_Loacte || (Thisis_Kill && !known->works_in_a_wreck)) return;
  if (acts_at_once(forced_Just_act)) return known->perform(*this);
  Cmd_Send_Request_Single_Airplane(action);
}

void AircraftPhysics::Start_Dodza_1(const std::string& value, bool forced_Just_act) {
  if (acts_at_once(forced_Just_act)) return switch_smoke_trail(object(), "Smoke_Particel_Airplane", value);
  Cmd_Send_request_Action_With_value("Start_Dodza_1", value);
}

bool AircraftPhysics::is_flown_here() const { return !SaveRuntTime::MultiPlayer_Is || is_owned(); }

void AircraftPhysics::on_create() {
  if (!This_Code_Work_JustOn_Loacte) Set_BodyColor(Defult_Color__body_airplane);
}

void AircraftPhysics::on_enable() {
  if (This_Code_Work_JustOn_Loacte) return;
  _ControlAirplane = find<ControlAirplane>();
  Camera_Airplane = find<FollowCam_Simple>(Inactive::kInclude);
  switch_on(true);
  hide_when_far(object(), false);
  // The tiny rolling torque releases the parking brake; a torque of exactly 0 would set it.
  Set_Brack(kRolling);
  // A copy that follows the network gets its pose from there, so its wheels are off.
  Statuse_Whells_airplane(is_simulated_here(object()));
  // The readout, the wind sound that goes with it and the camera belong to the player who flies.
  if (!is_flown_here()) return;
  call_every("Refresh_text", 0, 0.3, &AircraftPhysics::Refresh_text);
  if (Camera_Airplane) Camera_Airplane->follow(object(), Distance_Camera, Height_Camera);
}

void AircraftPhysics::on_disable() {
  if (This_Code_Work_JustOn_Loacte) return;
  switch_on(false);
  hide_when_far(object(), true);
  // Nobody is left to let go of a button.
  thrustPercent = Pitch = Roll = 0;
  // Zero torque parks the plane.
  Set_Brack(0);
  play_wind(0);
  if (SaveRuntTime::MultiPlayer_Is) Auto_off_smook_inmultiplayer();
}

void AircraftPhysics::on_step() {
  if (!This_Code_Work_JustOn_Loacte && !Thisis_Kill && is_simulated_here(object())) fly();
}

void AircraftPhysics::open_throttle() {
  if (Camera_Airplane && is_flown_here()) Camera_Airplane->Reset_Orbit();
  get_On_Engin_sound();
}

void AircraftPhysics::bank(double way) {
  set_stick(Roll, way);
  // `Set_Brack` also straightens the wheels, so centring the stick needs no steering of its own.
  if (way == 0) return Set_Brack(kRolling);
  // The rear pair turns against the front wheel, which tightens the turn on the ground: 60 degrees
  // in front goes with -10 behind.
  Gear_front->set_steer_angle(60 * way);
  Gear_Left->set_steer_angle(-10 * way);
  Gear_Right->set_steer_angle(-10 * way);
}

void AircraftPhysics::Set_Brack(double torque) {
  // With no drive at all it is parked, and must not roll away.
  const double parking = torque == 0 ? rb().mass() * 4 : 0;
  for (const Ref<Wheel>& wheel : {Gear_front, Gear_Left, Gear_Right}) {
    if (wheel) wheel->set_steer_angle(0).set_motor_torque(torque).set_brake_torque(parking);
  }
}

void AircraftPhysics::Statuse_Whells_airplane(bool on) {
  for (const Ref<Wheel>& wheel : {Gear_front, Gear_Left, Gear_Right}) wheel->set_enabled(on);
}

void AircraftPhysics::Refresh_text() {
  const double speed = length(velocity_of(object()));
  const int altitude = static_cast<int>(object().position().y) - kGroundLevel;
  if (_ControlAirplane && _ControlAirplane->displayText) {
    // The sign is written apart from the number so that four digits remain, as in "-0007", and the
    // run is marked left to right to keep the sign in front within Persian text. The factor 3.6
    // turns 50 units/s into 180 km/h.
    _ControlAirplane->displayText->text =
        fmt::format("سرعت: {:03} k/h\nارتفاع: {} متر", static_cast<int>(speed * 3.6),
                    left_to_right(fmt::format("{}{:04}", altitude < 0 ? "-" : "", std::abs(altitude))));
  }
  play_wind(speed);
}

void AircraftPhysics::play_wind(double speed) {
  if (!_audio_Wind) return;
  const auto step = std::ranges::find_if(kWind, [speed](const WindStep& each) { return speed >= each.speed; });
  // Below the slowest row, 5 units/s, the wind falls silent; a call with 0 therefore switches it
  // off.
  if (step == std::end(kWind)) return _audio_Wind->pause();
  _audio_Wind->volume = step->volume;
  _audio_Wind->pitch = step->pitch;
  if (!_audio_Wind->playing()) _audio_Wind->play();
}

void AircraftPhysics::on_collision_enter(const Collision&) {
  if (This_Code_Work_JustOn_Loacte || !enabled() || !is_simulated_here(object())) return;
  // Despite its name this counts damage upwards: a contact at 30.9 units/s adds 30.
  Current_health = static_cast<std::int16_t>(Current_health + static_cast<int>(length(rb().velocity())));
  // While there is no smoke, a hit that reaches a quarter of the limit starts only the smoke,
  // however hard it was. The explosion needs a later contact.
  if (Current_health >= Max_health / 4 && !SmokeEffect->active_self()) return Turnon_Smooking(false);
  if (Current_health >= Max_health) TurnOn_BigBang(false);
}

void AircraftPhysics::show_event(const std::string& action) {
  // The forced flag makes the event happen here; without it a received event would be sent out
  // again.
  if (action == "Turnon_Smooking") Turnon_Smooking(true);
  if (action == "TurnOn_BigBang") TurnOn_BigBang(true);
  auto* tyres = object().get_in_children<sound_sitairplane>();
  if (action == "Play_Sound_tire" && tyres) tyres->Play_Sound_tire();
}

void AircraftPhysics::Turnon_Smooking(bool Force_Act) {
  if (!acts_at_once(Force_Act)) return Rpc_Send_A("Turnon_Smooking");
  if (SmokeEffect->active_self()) return;  // several contacts of one step each tell the peers
  SmokeEffect->set_active(true);
  // The check above makes this loss happen once per smoke: a thrust of 120 falls to 100.
  thrust /= 1.2;
}

void AircraftPhysics::TurnOn_BigBang(bool Force_Act) {
  if (This_Code_Work_JustOn_Loacte) return;
  if (!acts_at_once(Force_Act)) return Rpc_Send_A("TurnOn_BigBang");
  set_active(BigExplosion, true);
  // `exchange` marks the wreck and tells whether it was one already, so a repeated event shows the
  // explosion again but does not strip, push or repaint the plane twice. From here on `on_step` no
  // longer calls `fly`.
  if (std::exchange(Thisis_Kill, true)) return;

  // The second index counts in the list as already shortened: of surfaces 0 to 5, numbers 2 and 4
  // go. The size check covers planes with fewer surfaces.
  for (const std::size_t lost : {2, 3}) {
    if (lost < aerodynamicSurfaces.size())
      aerodynamicSurfaces.erase(aerodynamicSurfaces.begin() + static_cast<int>(lost));
  }
  rb().add_relative_force(Vec3{rng().real(-1, 1.1), rng().real(0, 0.5), rng().real(-1, 1.1)} * 300000);
  Set_BodyColor({0.15, 0.15, 0.15, 0.5});
  // Comes before the stop, so that a call still waiting cannot act on the engine sound afterwards.
  cancel_call("get_EndOf_Enginstart_sound");
  _audio->stop();
  play_sound_at(bigbangaripalne, object().position(), 1, 1500);
  thrustPercent = 0;
  rb().set_mass(9000);
  for (const Ref<Wheel>& wheel : {Gear_Left, Gear_Right, Gear_front}) wheel->object().set_active(false);
  BigBang_Tools_Airplane();
  set_active(Status_OffOrOnScript_airpalne, false);
}

void AircraftPhysics::BigBang_Tools_Airplane() {
  for (const Ref<Object>& part : GameObject_BigBang_Tools_Airplane) {
    Rigidbody* piece = part ? break_loose(*part, 1) : nullptr;
    // Empty entries and parts that yield no body are passed over.
    if (!piece) continue;
    part->require<MeshRenderer>().tint = kBlack;
    const auto nudge = [] { return 10.0 * rng().whole(-1, 2); };
    piece->add_relative_force({nudge(), nudge(), nudge()});
    part->destroy(60);
  }
}

void AircraftPhysics::Auto_off_smook_inmultiplayer() {
  set_active(SmokeEffect, false);
  // Destroyed only if it has gone off; an explosion that is still inactive is kept for later use.
  if (BigExplosion && BigExplosion->active_self()) BigExplosion->destroy(60);
}

}  // namespace game
