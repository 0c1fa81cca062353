/*
 * Sends a chaser straight at the player and ends the game when it touches them. The target is
 * refreshed on a timer, on_frame closes in on it, and the trigger starts the routine that shows
 * the loss after a short wait.
 */
#include "game/phone_media/dialer/dinosaur.h"

#include "engine/scene/find.h"
#include "game/city/weather/fog_zone.h"
#include "game/foundation/tools.h"
#include "game/phone_media/dialer/codes.h"
#include "game/player/mode_controller.h"

namespace game {

void follow_dinasor_me::on_start() {
  Chenge_sky_boxcolor::Set_Statuse_Wheteher("fog_sky_land_dode_hihi");
  // The repeated call first comes after 2 seconds, so the first target is fetched here.
  get_target();
  call_every("get_target", 2, 2, &follow_dinasor_me::get_target);
}

// Whoever flies is safe: it goes on to where they were.
void follow_dinasor_me::get_target() {
  using namespace Tools_projects;
  if (Is_Person_Active() || Is_Cars_Active() || Is_Motor_and_animals_Active()) target = dialling_body();
}

void follow_dinasor_me::on_frame() {
  if (!target) return;
  const Vec3 way = target->position() - object().position();
  // One step serves both: at speed 10 and a 0.02 s frame it moves 0.2 units and turns a fifth of
  // the remaining way.
  const double step = speed * frame_time();
  object().set_position(move_towards(object().position(), target->position(), step));
  // On top of the target there is no direction to look in, so the rotation is kept.
  if (way != Vec3{}) object().set_rotation(lerp(object().rotation(), look_rotation(way), step));
}

void follow_dinasor_me::on_trigger_enter(Collider& other) {
  if (game_is_lost_ || !is_player(other)) return;
  // All of them are marked, so the touch of a second one does not end the game again.
  for (follow_dinasor_me* each : find_all<follow_dinasor_me>()) each->game_is_lost_ = true;
  start(Start_Ani_text());
  Chenge_sky_boxcolor::Set_Statuse_Wheteher("fog_sky_land_red");
}

Routine follow_dinasor_me::Start_Ani_text() {
  co_await seconds(0.5);
  Tools_projects::Game_over("باختی", "نباید میزاشتی دایناسور بهت برسه :))", "باشه", false);
}

}  // namespace game
