/*
 * Runs a pursuer and its gun. Every two seconds Follow_tank picks the body the player controls, or
 * none, and each physics step decides from the distances whether to move. Moving also switches the
 * listed components and the sound on, and holding switches them off. TankGunner works on its own
 * timer and does not look at the target.
 */
#include "game/city/hazards/chasing_tank.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/city/hazards/explosives.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"

namespace game {

void Follow_tank::on_start() {
  // Detached so that the centre stays put while the tank moves; otherwise the range would travel
  // along. on_destroy() then has to remove it, as no parent does.
  if (acces_rang_move != kNoRange && Center_rang && Center_rang->is_within(object())) Center_rang->set_parent(nullptr);
  get_target();
}

void Follow_tank::on_destroy() {
  if (Center_rang && !Center_rang->parent()) Center_rang->destroy();
}

void Follow_tank::get_target() {
  using namespace Tools_projects;
  const bool chased = (Is_Person_Active() && !Dont_follow_person) || Is_Cars_Active() || Is_Motor_and_animals_Active();
  target_follow = chased ? _Get_ManagePlayercontroler()->controlled_body() : nullptr;
}

void Follow_tank::on_step() {
  const auto target_from = [&](const Object& place) { return distance(place.position(), target_follow->position()); };
  const bool ranged = acces_rang_move != kNoRange && Center_rang;
  // The target is tested first because target_from() dereferences it. With a limit of 100 and a
  // range of 300, a target 150 away and 250 from the centre is chased.
  Set_statuse_is_access_Move(target_follow && target_from(object()) > Acces_near_target &&
                             (!ranged || target_from(*Center_rang) < acces_rang_move));
  if (is_access_Move) Update1();
}

void Follow_tank::Set_statuse_is_access_Move(bool moves) {
  // Acts only on a change, so the components are not set again at every step.
  if (std::exchange(is_access_Move, moves) == moves) return;
  for (const Ref<Component>& each : _work_tank_things) {
    if (each) each->set_enabled(moves);
  }
  if (Tank_sound) Tank_sound->set_enabled(moves);
}

void Follow_tank::Update1() {
  const Vec3 place = object().position(), goal = target_follow->position();
  object().set_position(move_towards(place, goal, speed * kStepTime));
  object().set_rotation(lerp(object().rotation(), look_rotation(goal - place), speed * kStepTime));
}

void Follow_tank::on_collision_enter(const Collision& collision) {
  if (!Dont_GameOver && is_player(collision.other)) lose_to_a_hit();
}

void TankGunner::fire() {
  constexpr double kMuzzleSpeed = 60, kShellLife = 9;  // units/s, seconds
  Object& shell = instantiate(shell_template, object().pose());
  shell.require<Rigidbody>().set_velocity(object().forward() * kMuzzleSpeed);
  shell.destroy(kShellLife);
  object().require<AudioSource>().play();
}

}  // namespace game
