/*
 * Flies a helicopter from three held inputs and relays its single actions. Each step settles
 * whether it is on the ground, feeds the inputs to engine and stick, and applies forces only where
 * the craft is simulated. Button actions pass through a command and come back as forced calls,
 * which carry them out.
 */
#include "game/player/aircraft/helicopter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/ui/ui.h"
#include "game/player/aircraft/bird.h"
#include "game/player/aircraft/helicopter_panel.h"
#include "game/player/craft_extras.h"

namespace game {
namespace {

// At or below this force an airborne helicopter is pulled down, and from y 65 up the force is not
// allowed to stay lower.
constexpr double kWeakEngine = 10;

template <class Input>
Input known_or_none(int value) {
  // Inputs arrive as plain numbers, so -1 or anything from none upwards becomes none. This relies
  // on none coming after every real input in the enum.
  return value >= 0 && value < static_cast<int>(Input::none) ? static_cast<Input>(value) : Input::none;
}

}  // namespace

void Checkpoint::on_trigger_enter(Collider&) {
  log_info("Activate");
  CheckpointActivated();
}

void HelicopterController::on_enable() {
  panel_ = find<ControlPanel>();
  if (HelicopterSound) HelicopterSound->set_enabled(true);
  // The engine is set to zero on boarding and on leaving, so no force carries over from one flight
  // to the next.
  set_engine_force(0);
  enable_rotors(true);
  hide_when_far(object(), false);
}

void HelicopterController::on_disable() {
  if (HelicopterSound) HelicopterSound->set_enabled(false);
  set_engine_force(0);
  enable_rotors(false);
  hide_when_far(object(), true);
}

void HelicopterController::on_step() {
  const bool simulated = is_simulated_here(object());
  if (simulated) {
    // The ground state has to be settled before the inputs are worked, because the stick is live
    // only off the ground.
    host_on_ground_ = IsOnGround;
  } else {
    IsOnGround = host_on_ground_;
  }
  InPuts();
  if (simulated) {
    LiftProcess();
    MoveProcess();
    TiltProcess();
    Force_Down();
  }
  Chek_No_DecerasePower();
  // Other players' helicopters must not write their force into this player's panel.
  if (!is_spawned() || is_owned()) Rfresh_Power_Text();
}

void HelicopterController::InPuts() {
  work_engine(0.6);
  work_stick(!IsOnGround);
}

void HelicopterController::Force_Down() {
  if (!IsOnGround && EngineForce() <= kWeakEngine) HelicopterModel().add_force(-kUp * Force_EngineLow_Down);
}

void HelicopterController::Chek_No_DecerasePower() {
  // At y 70 with a force of 4, this raises it to 10. That still counts as weak, so the downward
  // pull goes on and the craft keeps sinking until it is below 65, where the force may fall
  // further.
  if (!IsOnGround && object().position().y >= 65 && EngineForce() <= kWeakEngine) set_engine_force(kWeakEngine);
}

void HelicopterController::Rfresh_Power_Text() {
  if (panel_ && panel_->EngineText_needcanovas)
    panel_->EngineText_needcanovas->text = persian_digits(static_cast<int>(EngineForce()));
}

void HelicopterController::Change_Event_Moves() {
  Cmd_Send_Request_Control(static_cast<int>(_SpeedHeli), static_cast<int>(_MoveTargetHeli),
                           static_cast<int>(_DoorHeli));
}

void HelicopterController::take_inputs(int speed, int move, int turn) {
  _SpeedHeli = known_or_none<SpeedHeli>(speed);
  _MoveTargetHeli = known_or_none<MoveTargetHeli>(move);
  _DoorHeli = known_or_none<DoorHeli>(turn);
}

void HelicopterController::perform(const std::string& action) {
  // Forced, because a received action that was sent round again would never be carried out.
  if (action == "Shelike_bomb") Shelike_bomb(true);
  if (action == "Btn_Option1_a") Btn_Option1_a(true);
  if (action == "Btn_Option2_a") Btn_Option2_a(true);
}

void HelicopterController::Shelike_bomb(bool forced) {
  if (acts_at_once(forced)) return fire_gun(object());
  Cmd_Send_Request_Single_Helicopter("Shelike_bomb");
}

bool HelicopterController::is_option_allowed(int number, bool only_on_ground, bool only_in_sky) const {
  // Only the rule against the present place matters: on the ground, an option limited to the sky
  // is refused, and one limited to the ground passes.
  const bool refused = IsOnGround ? only_in_sky : only_on_ground;
  if (refused) log_info("Just_Work_BtnOption_{}_On_{}", number, IsOnGround ? "Sky" : "Ground");
  return !refused;
}

void HelicopterController::Btn_Option1_a(bool forced) {
  // The check comes before the relay and runs again on each receiver, against that copy's own
  // IsOnGround.
  if (!is_option_allowed(1, Just_Work_BtnOption_1_On_Ground, Just_Work_BtnOption_1_On_Sky)) return;
  if (!acts_at_once(forced)) return Cmd_Send_Request_Single_Helicopter("Btn_Option1_a");
  // A helicopter without a bird among its children does nothing here.
  if (auto* bird = object().get_in_children<Bird_Controler>()) bird->op1();
}

void HelicopterController::Btn_Option2_a(bool forced) {
  if (!is_option_allowed(2, Just_Work_BtnOption_2_On_Ground, Just_Work_BtnOption_2_On_Sky)) return;
  if (!acts_at_once(forced)) return Cmd_Send_Request_Single_Helicopter("Btn_Option2_a");
  if (auto* bird = object().get_in_children<Bird_Controler>()) bird->op2();
}

void HelicopterController::Start_Dodza_1(const std::string& value, bool forced) {
  if (acts_at_once(forced)) return switch_smoke_trail(object(), "Smoke_Particel_Helicopter", value);
  // The value travels with the name, so that receivers know whether to start or stop the trail.
  Cmd_Send_request_Action_With_value("Start_Dodza_1", value);
}

}  // namespace game
