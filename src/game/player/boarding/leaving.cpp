/*
 * Gets the player out of a car or an airplane and sets the walker down near it. Getoffcar() first
 * deals with refusals, then cancels a running start and leaves the first-person view. In
 * multiplayer it then hands the car over and returns; in single player it switches the mode,
 * disables the car and places the walker itself.
 */
#include "engine/physics/rigidbody.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/player/boarding/car_boarding.h"
#include "game/player/boarding/craft.h"
#include "game/player/mode_controller.h"
#include "game/player/set_down.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {
namespace {

constexpr int kPressesRefusedWhileStarting = 4;
constexpr Vec3 kPushOutOfCar{-1300, -200, 0};  ///< N

}  // namespace

void ManagePlayercontroler::Getoffcar() {
  if (Is_Blocked_GetOff) return Tools_projects::Show_ToastMessage(txt_Blocked_GetOff);
  Mavik_CarControllerV3* car = driven_car();
  if (!car) return;
  auto* boarding = car->object().get_in_children<GettingonCars>(Inactive::kInclude);
  // Presses count only while the engine is starting. The first four raise the counter to 4 and are
  // refused; the fifth makes it 5, fails the test and lets the player out.
  if (boarding && boarding->Is_Starting && ++start_try_number <= kPressesRefusedWhileStarting) {
    return Tools_projects::Show_ToastMessage("صبر کنید ماشین روشن شود یا مجدد چند بار کلیک کنید.");
  }
  start_try_number = 0;
  // Otherwise TimerStart() would go on and enable the controller of the empty car once the sound
  // ended.
  if (boarding) boarding->cancel_start();
  leave_first_person_view();
  if (SaveRuntTime::MultiPlayer_Is) {
    if (Local_Player_Scene* me = Local_Player_Scene::local()) me->Destroy_Car_trafic(*car);
    return;
  }

  SetPlyertypeSelected(PlayerTypeSelected::human);
  car->set_enabled(false);
  if (car->DOOR_GETOFF_POS) return place_walker(car->DOOR_GETOFF_POS->position(), car->object());
  place_walker(car->object().position(), car->object());
  // Without a door position the walker is set down at the car's own position, so a force pushes it
  // away from there.
  if (ThirdPersonControllerPlayer) ThirdPersonControllerPlayer->require<Rigidbody>().add_force(kPushOutOfCar);
}

void ManagePlayercontroler::Getoff_Airplane(const Object& airplane) { place_walker(airplane_exit(airplane), airplane); }

void ManagePlayercontroler::place_walker(Vec3 position, const Object& vehicle) {
  if (ThirdPersonControllerPlayer) set_down_walker(*ThirdPersonControllerPlayer, position, &vehicle);
}

Vec3 airplane_exit(const Object& airplane) {
  const auto* craft = airplane.get<CraftController>();
  const double reach = craft ? craft->Rang_Getoff_Airplane : CraftController::kUsualReach;
  // The offset is along the world's axes and does not turn with the airplane: a reach of 10 gives
  // (−20, 10, 0).
  return airplane.position() + Vec3(-2, 1, 0) * reach;
}

}  // namespace game
