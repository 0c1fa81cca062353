/*
 * Drives a bird's clips and sounds from the state of the helicopter it belongs to. Each physics
 * step checks whether the helicopter is flown; if so, a clip is chosen about ten times a second,
 * and walking forces are applied on every step while on foot. The remembered state keeps a running
 * clip from being restarted, and clearing it makes the next choice play again.
 */
#include "game/player/aircraft/bird.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "game/player/aircraft/helicopter.h"

namespace game {
namespace {

void switch_sound(const Ref<AudioSource>& source, bool on) {
  // Acts only on a change, since the source may be absent or already as wanted.
  if (!source || source->playing() == on) return;
  on ? source->play() : source->pause();
}

}  // namespace

void Bird_Controler::op1() {
  if (Is_Option_1_Use_For_JustSound && _audioSource_Is_Option_1) return _audioSource_Is_Option_1->play();
  // The state is left alone, so the option clip runs on until its end message arrives or the
  // wanted state changes.
  play_ani_Without_Tekrare(Ani_Act_Option_1);
}

bool Bird_Controler::IS_play(std::string_view clip) const { return _animation->is_playing(clip); }

void Bird_Controler::play_ani_Without_Tekrare(std::string_view clip) {
  if (!_animation->cross_fade(clip, 0.5)) log_error("No Exiests Ani clip in Animition in Bird_Controler:{}", clip);
}

void Bird_Controler::on_message(const Message& message) {
  if (message.name == kClipOver) Reset_Ani_Event();
}

void Bird_Controler::Reset_Ani_Event() {
  // With the state cleared, the next choice counts as a change and starts a fresh clip. Without a
  // pilot no choice follows, so the idle clip is started here.
  state = State::kNone;
  if (!_helicopterController->enabled()) play_ani_Without_Tekrare(Ani_Idle_Main);
}

void Bird_Controler::on_step() {
  set_active(rider, _helicopterController->enabled());
  if (!_helicopterController->enabled()) {
    // Left in mid-flight, it would beat its wings on the ground for ever.
    if (state == State::kNone) return;
    switch_sound(_Sound_Parzadan, false);
    switch_sound(_Wind_Sound, false);
    return Reset_Ani_Event();
  }
  if (timer += kStepTime; timer >= 0.1) {
    timer = 0;
    choose_clip();
  }
  if (is_on_foot()) walk();
}

bool Bird_Controler::is_on_foot() const {
  // Touching the ground is not enough: with an engine force above 10 the bird already flaps or
  // glides, and the walking forces stop.
  return _helicopterController->IsOnGround && _helicopterController->EngineForce() <= 10;
}

void Bird_Controler::choose_clip() {
  const MoveTargetHeli move = _helicopterController->_MoveTargetHeli;
  const bool resting = move == MoveTargetHeli::none && _helicopterController->_SpeedHeli == SpeedHeli::none;
  const bool hovering = move == MoveTargetHeli::none || move == MoveTargetHeli::BackPressed;
  // Held forward, it walks on the ground and glides in the air; with no move held, it flaps in the
  // air. On the ground a speed button alone is enough to make it walk.
  const State wanted =
      is_on_foot() ? (resting ? State::kIdle : State::kWalk) : (hovering ? State::kFlap : State::kGlide);
  // The exchange stores the new state and returns the old one, so an unchanged state leaves both
  // clip and sounds as they are.
  if (std::exchange(state, wanted) == wanted) return;

  switch (wanted) {
    case State::kWalk: play_ani_Without_Tekrare(Ani_Walk); break;
    case State::kFlap: play_ani_Without_Tekrare(Ani_Parzadan); break;
    case State::kGlide: play_ani_Without_Tekrare(Ani_Forward); break;
    default: play_ani_Without_Tekrare(random_idle());
  }
  switch_sound(_Wind_Sound, !is_on_foot());
  switch_sound(_Sound_Parzadan,
               wanted == State::kFlap || (wanted == State::kGlide && Active_Sound_Parzadan_For_Ani_Forward));
}

const char* Bird_Controler::random_idle() const {
  // An option that is not allowed gives its slot to the main idle, which then fills three of the
  // five slots when both are off and one when both are on.
  const char* idles[] = {Ani_Idle_Main, Ani_Idle_1, Ani_Idle_2,
                         Is_Ani_Option_1_Use_For_Idleani_Rnd ? Ani_Act_Option_1 : Ani_Idle_Main,
                         Is_Ani_Option_2_Use_For_Idleani_Rnd ? Ani_Act_Option_2 : Ani_Idle_Main};
  return rng().pick(idles);
}

void Bird_Controler::walk() {
  const HelicopterController& held = *_helicopterController;
  double push = 0, turn = 0;
  if (held._MoveTargetHeli == MoveTargetHeli::ForwardPressed || held._SpeedHeli == SpeedHeli::SpeedDownPressed)
    push = 1;
  // Later tests overwrite earlier ones: back beats a forward push, and right beats left when the
  // move and turn inputs disagree.
  if (held._MoveTargetHeli == MoveTargetHeli::BackPressed) push = -1;
  if (held._MoveTargetHeli == MoveTargetHeli::LeftPressed || held._DoorHeli == DoorHeli::TurnLeftPressed) turn = -1;
  if (held._MoveTargetHeli == MoveTargetHeli::RightPressed || held._DoorHeli == DoorHeli::TurnRightPressed) turn = 1;
  if (push == 0 && turn == 0) return;
  auto& body = held.object().require<Rigidbody>();
  body.add_force(object().forward() * (push * motorForce));
  body.add_torque(kUp * (turn * steerForce));
}

}  // namespace game
