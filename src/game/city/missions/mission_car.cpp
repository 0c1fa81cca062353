/*
 * Gives missions short calls to hold, place and set up the driven car. Some act on the car
 * directly and skip the work when there is none; others go through the option controls, so that
 * the control and the car agree, and then hide the control's row.
 */
#include "game/city/missions/mission_car.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/dropdown.h"
#include "game/foundation/options/driving_options.h"
#include "game/foundation/tools.h"
#include "game/player/set_down.h"
#include "game/vehicle/camera/driving_camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/buttons/option_panel.h"

namespace game {
namespace {

template <class Dropdown>
void hide_rows_of() {
  // Inactive ones are included, so a row in a closed panel is already gone when the panel opens.
  for (const Dropdown* each : find_all<Dropdown>(Inactive::kInclude)) each->object().parent()->set_active(false);
}

template <class Dropdown>
void force(int value) {
  const Ref<Dropdown> choice = find<Dropdown>(Inactive::kInclude);
  // Set silently and followed by one explicit call of the handler, so the choice is applied once,
  // even if the value was already the same. The dropdown must exist in the scene, active or not.
  choice->Get_TMP_Dropdown().set_value_silently(value);
  choice->On_value_Chaged();
  hide_rows_of<Dropdown>();
}

}  // namespace

void Set_Freeze_Active_Car(bool statuse) {
  if (Car* car = driven_car()) car->rigid->set_freeze(statuse ? kFreezeAll : kFreezeNone).wake();
}

void Set_Pos_And_RotEuler_Active_Car(Vec3 pos, double yaw) {
  Car* car = driven_car();
  if (!car) return;
  // Only the heading is kept; pitch and roll become zero, so an overturned car is upright before
  // it is set down.
  car->object().set_rotation(euler(0, yaw, 0));
  set_down(car->object(), pos);
}

void Set_Ertefah(double Front, double Rear) {
  if (Car* car = driven_car()) car->Set_Camber_And_Ertefah(Car::kKeep, Car::kKeep, Front, Rear, false, false);
}

void Set_CameraCar(int Number_Camer) {
  Mavik_Camera* camera = Tools_projects::_Get_MavikCamera();
  // Skips a view that is already on.
  if (camera && camera->cameraSwitchCount != Number_Camer) camera->ChangeCamera(Number_Camer);
}

void Set_Rahnama(bool Statuse) {
  if (Car* car = driven_car()) car->indicatorsOn = Statuse ? IndicatorsOn::All : IndicatorsOn::Off;
}

// Not by the pedal: letting that go would also lift a finger that is waiting on it for the start.
void Set_Gaz_Active_Car(bool statuse) {
  if (Car* car = driven_car()) car->Gaz_pressed = statuse;
}

void Set_Gaz_Keshoi(bool statuse) { Ref(find<gazkeshoi_ui>(Inactive::kInclude))->Set_Statuse_Force_Keshoei(statuse); }

void Set_Behvior_Race(int type_b) {
  Behvior_Set_Ui::Click_menu_Select_Behvior(type_b);
  hide_rows_of<Behvior_Set_Ui>();
}

void Set_Dif_Active_Car(int adaddif) { force<DropDown_Dif>(adaddif); }

void Set_Taliq_Active_Car(int adadtaliq) { force<DropDown_taliq>(adadtaliq); }

}  // namespace game
