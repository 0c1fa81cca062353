/*
 * Boards and leaves a craft by way of the holder that the mode controller keeps for its kind.
 * offer() points the holder at this craft, and held() goes the other way, from the holder to the
 * craft's trigger. take_controls() and Getoff() switch the craft's controller and the mode's
 * camera on and off together with the player's mode.
 */
#include "game/player/boarding/craft_boarding.h"

#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/player/boarding/craft.h"
#include "game/player/mode_controller.h"

namespace game {
namespace {

ManagePlayercontroler& modes() { return *Ref(Tools_projects::_Get_ManagePlayercontroler()); }

CraftHolder* holder_of(PlayerTypeSelected mode) {
  const ManagePlayercontroler* controller = Tools_projects::_Get_ManagePlayercontroler();
  return controller ? controller->holder_of(mode) : nullptr;
}

}  // namespace

CraftBoarding* CraftBoarding::held(PlayerTypeSelected mode) {
  const CraftHolder* holder = holder_of(mode);
  // Inactive triggers count, so a craft can still be left while its trigger is switched off.
  return holder && holder->craft ? holder->craft->object().get_in_children<CraftBoarding>(Inactive::kInclude) : nullptr;
}

Component& CraftBoarding::controller() const { return vehicle().require<CraftController>(); }

void CraftBoarding::offer() {
  if (CraftHolder* holder = holder_of(mode_)) holder->craft = vehicle().get<CraftController>();
}

const Component* CraftBoarding::on_offer() const {
  const CraftHolder* holder = holder_of(mode_);
  return holder ? holder->craft.get() : nullptr;
}

void CraftBoarding::take_controls() {
  CraftHolder* holder = holder_of(mode_);
  if (!holder) return;
  // The holder may still point at another craft that was offered later. It has to be this one
  // before on_boarded() runs, since Camera_Motor reads its bike from there.
  offer();
  controller().set_enabled(true);
  set_active(modes().camera_of(mode_), true);
  modes().SetPlyertypeSelected(mode_);
  show_button(false);
  holder->on_boarded();
}

void CraftBoarding::Getoff() {
  controller().set_enabled(false);
  set_active(modes().camera_of(mode_), false);
  modes().SetPlyertypeSelected(PlayerTypeSelected::human);
  if (SaveRuntTime::MultiPlayer_Is) {
    // In multiplayer the getting-off methods below are not called; the vehicle is handed to the
    // local player's scene instead.
    if (Local_Player_Scene* me = Local_Player_Scene::local()) me->Destroy_Vehicle(vehicle(), mode_);
  } else if (mode_ == PlayerTypeSelected::helecopter) {
    modes().Getoffheli(vehicle());
  } else if (mode_ == PlayerTypeSelected::airplane) {
    modes().Getoff_Airplane(vehicle());
  } else {
    modes().GetoffMotor(vehicle());
  }
}

}  // namespace game
