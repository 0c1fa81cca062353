/*
 * Switches a bike between ridden and parked, and carries out what is asked of it by name: inputs,
 * horn, paint, option buttons and the items on the rider's head. A request first asks
 * `acts_at_once`; if that says no, it goes out through a `Cmd` call instead of touching the bike
 * here. The inputs that `act` stores are only fields, which the ride's fixed step picks up later.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/foundation/widgets/switches.h"
#include "game/player/bikes/bike.h"
#include "game/player/bikes/horse.h"
#include "game/player/bikes/riding_camera.h"
#include "game/player/craft_extras.h"
#include "game/vehicle/crash_rebound.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {
namespace {

constexpr std::string_view kFeet[] = {"L Toe0", "L_Back_Hoof", "R_Back_Hoof"};

/// Leaves it as it is for a text that is no number.
void read_input(double& input, const std::string& value) {
  if (const auto number = parse_decimal(value)) input = clamp(*number, -1, 1);
}

}  // namespace

// Takes the rest values that later code works from: the handlebar turns relative to
// `SteerRotation`, `Reset_bike` goes back to `Frist_Rotaion`, and a manual box begins in neutral.
void BikeControl::on_create() {
  add_crash_rebound(*this);
  SteerRotation = bikeSetting.bikeSteer->local_rotation();
  Frist_Rotaion = object().rotation();
  gearbox.NeutralGear = !gearbox.automaticGear;
  gearbox.shifted.connect(*this, [this] {
    if (!Is_Active_Sound_Motor || !bikeSounds.switchGear) return;
    // As soft as a car's, under the engine that runs on through the change.
    bikeSounds.switchGear->volume = vehicle_settings().maxGearShiftingSoundVolume;
    bikeSounds.switchGear->play();
  });
  for (WheelComponent& wheel : wheels) {
    // Wheel height and dust rate are recomputed from these two each time. Starting from the
    // current value instead would let the changes pile up.
    wheel.startPos = wheel.axle->local_position();
    if (wheel.dust) wheel.dustRate = wheel.dust->rate;
  }
  if (!enabled()) switch_parts(false);
}

// Parked, the bike rests on its stand with its wheel colliders off and its rotation frozen;
// ridden, it is the reverse. An inactive object is left untouched.
void BikeControl::switch_parts(bool on) {
  if (!object().active()) return;
  // Nobody is left to let go of a button.
  accelFwd = accelBack = steerAmount = steer = speed = 0;
  brake = shift = false;
  Rigidbody& body = myRigidbody().set_freeze(on ? kFreezeNone : kFreezeRotation);
  // A freeze may still be pending from the last time it was parked. Without this, a rider who
  // mounts within the 10 seconds would be frozen in place.
  cancel_call("freaze_all");
  if (!on) {
    body.set_velocity({}).set_angular_velocity({});
    bikeSetting.MainBody->set_local_rotation({});
    Wheelie = MotorRotation = 0;
    if (SaveRuntTime::MultiPlayer_Is) call_after("freaze_all", 10, &Self::freaze_all);
  }

  for (const Ref<Object>& part : {Sounds, Components, Player}) set_active(part, on);
  for (const WheelComponent& wheel : wheels) {
    wheel.collider->object().set_active(on);
    // `work_drive` carries nine tenths of the last torque into the next step, so a leftover would
    // push the bike when it is ridden again.
    wheel.collider->set_motor_torque(0).set_rpm(0);
  }
  Stand_Colider->set_enabled(!on);
  for (const Ref<Component>& script : _Scrips_Off_Or_On) script->set_enabled(on);
  hide_when_far(object(), !on);
  if (!on || !Is_Active_Sound_Motor) return;
  call_after("start_engine", 1, [this] {
    for (const auto& source : {bikeSounds.IdleEngine, bikeSounds.LowEngine, bikeSounds.HighEngine}) source->play();
  });
}

void BikeControl::freaze_all() { myRigidbody().set_freeze(kFreezeAll); }

void BikeControl::on_collision_enter(const Collision& collision) {
  // Knocks on the listed toe and hooves are part of riding and make no crash sound.
  if (!enabled() || std::ranges::count(kFeet, collision.own.object().name())) return;
  if (bikeSounds.lowCrash) bikeSounds.lowCrash->play();
  // At 40 or more the animal reacts a moment later. The "0" ends up as number 0 in
  // `Play_ani_Rnd_with_number`, the head shake.
  if (Is_Animal && speed >= 40) call_after("Play_ani_animal", 0.2, [this] { act("Play_Ani_HorseRnd", "0"); });
}

// Values travel as text. An axis is parsed and held to -1..1, so "1.7" gives 1 and an unreadable
// text keeps the old value; a button is down only for exactly "True". An unknown action does
// nothing.
void BikeControl::act(const std::string& action, const std::string& value, bool forced_Just_act) {
  if (!acts_at_once(forced_Just_act)) return Cmd_Send_request_Action_With_value(action, value);

  if (action == "BikeAccelForward_Iner") {
    read_input(accelFwd, value);
    change_Break_Light_color(kBlack);
  } else if (action == "BikeAccelBack_Iner") {
    read_input(accelBack, value);
    // The light turns red only at the full -1; a half-pressed -0.5 leaves it black.
    change_Break_Light_color(accelBack == -1 ? rgb(0xff0000) : kBlack);
  } else if (action == "BikeSteer_Iner") {
    read_input(steerAmount, value);
  } else if (action == "BikeHandBrake_Iner") {
    brake = value == "True";
  } else if (action == "BikeShift_Iner") {
    shift = value == "True";
  } else if (action == "Reset_bike") {
    // The reset turns and pushes the body, which makes sense only where its physics run.
    if (is_simulated_here(object())) Reset_bike();
  } else if (action == "Start_Dodza_1") {
    switch_smoke_trail(object(), "Smoke_Particel_Motor", value);
  } else if (action == "Play_Booq") {
    Play_Booq(value);
  } else if (auto* horse = object().get_in_children<Horse_Controler>(); horse && action == "Play_Ani_HorseRnd") {
    // An unreadable number becomes -1, which the horse answers by standing.
    horse->Play_ani_Rnd_with_number(parse_int(value).value_or(-1));
  }
}

void BikeControl::change_Break_Light_color(Color color) {
  if (Break_Light) Break_Light->emission = color;
}

void BikeControl::Play_Booq(const std::string& value) {
  if (_audioSource_Horn && value == "1") _audioSource_Horn->play();
  if (_audioSource_Horn && value == "0") _audioSource_Horn->stop();
}

// Where the bike can't be painted at once, each part has a command of its own.
void BikeControl::set_color(Paint part, Color color) {
  if (acts_at_once(false)) return paint(part, color);
  if (part == Paint::kBody) Cmd_Set_Color_Car_Trafice(color);
  if (part == Paint::kFrontWheel) Cmd_Set_Color_Forwared_Whell(color);
  if (part == Paint::kBackWheel) Cmd_Set_Color_Back_Whell(color);
}

void BikeControl::paint(Paint part, Color color) {
  // The colour is made opaque whatever alpha came with it, and a part this bike has no paint for
  // is skipped.
  if (paints.contains(part)) paints[part]->color = color.with_alpha(1);
}

void BikeControl::Click_Option_btns(int number) {
  if (This_Bike_Tag_btn_Option.empty()) return;
  acts_at_once(false) ? Act_Option(number) : Cmd_Set_option(number);
}

// 1 neighs and 2 kicks; another number, another option tag or a bike without a horse does nothing.
void BikeControl::Act_Option(int number) {
  auto* horse = object().get_in_children<Horse_Controler>();
  if (This_Bike_Tag_btn_Option != kHorseOptions || !horse || (number != 1 && number != 2)) return;
  number == 1 ? horse->Play_act1_Horse() : horse->Play_act2_Horse();

  // Only the bike's owner has the option buttons on screen, so elsewhere the camera isn't looked
  // up.
  const auto* camera = is_owned() ? find<Camera_Motor>() : nullptr;
  if (camera)
    (number == 1 ? camera->Btn_1_Option : camera->Btn_2_Option)->require<Auto_HideAndShow_Brn>().Timer_Start_Hide_btn();
}

void BikeControl::Is_SinglePlayer_or_owned_And_Send_Request_Option_Human(const std::string& savename, int number) {
  acts_at_once(false) ? Select_item(savename, number) : CmdSend_Request_Option_Human_2(savename, number);
}

// Shows one item of the named group and hides its siblings. With four items, 2 shows the third and
// -1 hides them all, while 4 is out of range and leaves the group as it was.
void BikeControl::Select_item(const std::string& savename, int number) {
  if (!Option_Head_Player) return;
  for (const Object* group : Option_Head_Player->children()) {
    const std::vector<Object*>& items = group->children();
    if (group->name() != savename || number < -1 || number >= std::ssize(items)) continue;
    for (int i = 0; i < std::ssize(items); ++i) items[i]->set_active(i == number);
  }
}

}  // namespace game
