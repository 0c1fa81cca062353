/*
 * Finds the camera and the mode controller once, keeps them in references shared by all callers,
 * and searches again whenever one is empty. The `Is_` queries compare the controller's current
 * mode, so they all give false while there is no controller.
 */
#include "engine/scene/find.h"
#include "game/foundation/tools.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/camera/driving_camera.h"

namespace game::Tools_projects {
namespace {

Ref<Mavik_Camera> _MavikCamera;
Ref<ManagePlayercontroler> _ManagePC;

bool is_mode(PlayerTypeSelected mode) {
  const ManagePlayercontroler* controller = _Get_ManagePlayercontroler();
  return controller && controller->_PlayerTypeSelected == mode;
}

}  // namespace

Mavik_Camera* _Get_MavikCamera() {
  if (!_MavikCamera) _MavikCamera = find<Mavik_Camera>(Inactive::kInclude);
  return _MavikCamera.get();
}

ManagePlayercontroler* _Get_ManagePlayercontroler() {
  if (!_ManagePC) _ManagePC = find<ManagePlayercontroler>();
  return _ManagePC.get();
}

// Makes the next query search again.
void on_force_null() {
  _MavikCamera = nullptr;
  _ManagePC = nullptr;
}

bool Is_Person_Active() { return is_mode(PlayerTypeSelected::human); }
// Also true in `cartrafic` mode, which `Is_Just_MainCar_Active` leaves out.
bool Is_Cars_Active() { return Is_Just_MainCar_Active() || is_mode(PlayerTypeSelected::cartrafic); }
bool Is_Just_MainCar_Active() { return is_mode(PlayerTypeSelected::carasli); }
bool Is_helecopter_Active() { return is_mode(PlayerTypeSelected::helecopter); }
bool Is_airplane_Active() { return is_mode(PlayerTypeSelected::airplane); }
bool Is_Motor_and_animals_Active() { return is_mode(PlayerTypeSelected::motorcycle); }

}  // namespace game::Tools_projects
