/*
 * Plays the flag salute as a chain of delayed calls. Enabling the component fades the screen to
 * black; `start_ani_1` then swaps cameras and turns the walker to the flag; the clip's end event
 * fades to black again, and `End_Ani_1` undoes the swap and disables the component. The veil in
 * `_Temp_Canmovas` is made in the first step and destroyed in the last.
 */
#include "game/player/walker/salute.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"

namespace game {

void Canovas_Effect::Start_Slerp_ColortoColor(Color C1, Color C2, double duration) {
  stop_routines();
  start(over(duration, [=, this](double share) { Effect_offoron->color = lerp(C1, C2, share); }));
}

void Detect_Tag::begin_at(Object& spot) {
  Detector_pos_tag_salamnezami = spot;
  set_enabled(true);
}

void Detect_Tag::start_ani_0() {
  if (!_Temp_Canmovas) _Temp_Canmovas = instantiate(Canovas_Effect::kTemplate).require<Canovas_Effect>();
  _Temp_Canmovas->Start_Slerp_ColortoColor(kClear, kBlack, 2);
  call_after("play_sound", 0.2, [this] { _audioSource->play(); });
  // Slightly longer than the fade of 2, so the swap takes place behind a black screen.
  call_after("start_ani_1", 2.1, &Detect_Tag::start_ani_1);
}

void Detect_Tag::start_ani_1() {
  _Temp_Canmovas->Start_Slerp_ColortoColor(kBlack, kClear, 4);
  show_salute(true);
  Last_Rotate = object().rotation();
  if (const Object* flag = Detector_pos_tag_salamnezami ? Detector_pos_tag_salamnezami->find_child(kLookAt) : nullptr) {
    object().set_rotation(look_rotation(flat(flag->position() - object().position())));
  }
  call_after("start_ani_2", 0.2, [this] { object().require<Animation>().play(kClip); });
}

void Detect_Tag::on_message(const Message& message) {
  if (message.name == kEndEvent && enabled()) End_Ani();
}

void Detect_Tag::End_Ani() {
  _Temp_Canmovas->Start_Slerp_ColortoColor(kClear, kBlack, 1);
  call_after("End_Ani_1", 1, &Detect_Tag::End_Ani_1);
}

void Detect_Tag::End_Ani_1() {
  // He is moved aside before `show_salute(false)` brings the spot back, since appearing on top of
  // him it could start the salute again.
  object().translate(kRight * 10);
  object().require<Animation>().stop();
  show_salute(false);
  object().require<ThirdPersonUserControl>().TurnOn_Ismove();
  object().set_rotation(Last_Rotate);
  _Temp_Canmovas->object().destroy();
  set_enabled(false);
}

void Detect_Tag::on_destroy() {
  // The veil is not a child of the walker, so it would outlast one who is destroyed in mid-salute.
  if (_Temp_Canmovas) _Temp_Canmovas->object().destroy();
}

void Detect_Tag::show_salute(bool saluting) {
  set_active(Detector_pos_tag_salamnezami, !saluting);
  if (const ManagePlayercontroler* modes = Tools_projects::_Get_ManagePlayercontroler()) {
    set_active(modes->Canvas_Charecter, !saluting);
    set_active(modes->camera_of(PlayerTypeSelected::human), !saluting);
  }
  set_active(Camera_Internal_person, saluting);
  object().require<Animator>().set_enabled(!saluting);
  object().require<Animation>().set_enabled(saluting);
}

}  // namespace game
