/*
 * Switches parts of the scene on and off in answer to a vehicle's speed, the walker entering a
 * trigger, or a camera's view.
 */
#include "game/city/missions/scene_switches.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "game/player/mode_controller.h"

namespace game {

void Tank_with_Mavik::on_step() { run(length(_car_rigibody->velocity()) >= 1); }

void Tank_with_Mavik::run(bool Is_run) {
  // Acts only on a change. was_run begins as true, so a vehicle that stands still at first has its
  // parts switched off.
  if (std::exchange(was_run, Is_run) == Is_run) return;
  for (const Ref<Component>& part : _work_tank_things) {
    if (part) part->set_enabled(Is_run);
  }
}

void text_show_rnd_single::on_trigger_enter(Collider& other) {
  if (ManagePlayercontroler::IS_Human(other)) sign->set_text(rng().pick(Text));
}

void Detector_ShowGame::on_trigger_enter(Collider& other) {
  if (ManagePlayercontroler::IS_Human(other)) set_active(Obj, true);
}

void DetectorStateObj::stateobj(bool state) const {
  for (const Ref<Object>& each : obj) set_active(each, state);
}

}  // namespace game
