/*
 * Fills the cars' action table with named actions for doors, windows, turning parts, wipers and
 * boosts. Most entries look up the car's parts of one type when the action is performed and call
 * one method on each; two others take a text value instead. Registration also connects the signals
 * for option buttons and gate codes, and shares the saved keys with their types.
 */
#include "game/vehicle_features/buttons/feature_actions.h"

#include "engine/physics/rigidbody.h"
#include "game/foundation/saved/owner_values.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_actions.h"
#include "game/vehicle_features/boosts/boosts.h"
#include "game/vehicle_features/boosts/exhaust_pipes.h"
#include "game/vehicle_features/buttons/option_buttons.h"
#include "game/vehicle_features/openings/doors.h"
#include "game/vehicle_features/openings/wipers.h"
#include "game/vehicle_features/rotating/rotators.h"
#include "game/vehicle_features/sounds/exhaust_sounds.h"
#include "game/vehicle_features/towing/tow_hitch.h"

namespace game {
namespace {

using Doors = OpenCloseThingsCar_Maniger;

/// The action calls that method of every active `Part` of the car, of which there may be none.
template <class Part>
void add(std::string_view name, auto method, auto... arguments) {
  // The method and its arguments are captured by value, because the entry is used long after this
  // call has returned. The parts are searched for at each use, so a part fitted or shown later is
  // still found.
  add_car_action({.name = name, .effect = [=](Car& car) {
                    for (Part* part : car.object().all_in_children<Part>()) (part->*method)(arguments...);
                  }});
}

// One door gives three actions. For the front right, "oc-fr-door" toggles the door, "FRO_Glass"
// calls move_window with true and "FRC_Glass" calls it with false.
void add_door(DoorPlace place, std::string_view door, std::string_view window_down, std::string_view window_up) {
  add<Doors>(door, &Doors::toggle_door, place);
  add<Doors>(window_down, &Doors::move_window, place, true);
  add<Doors>(window_up, &Doors::move_window, place, false);
}

// The two names belong together: after "down" the boost stays pressed until "up" arrives or its
// component is disabled.
template <class Boost>
void add_boost(std::string_view down, std::string_view up) {
  add<Boost>(down, &Boost::OnPointerDown);
  add<Boost>(up, &Boost::OnPointerUp);
}

/// While it tows, the trailer's parts and not its own.
void SWR_incar_Id(Car& car, std::string_view id) { Rotate_things_inCity_Id::toggle_all(id, &fire_source(car)); }

}  // namespace

void register_feature_actions() {
  add_door(kFrontRight, "oc-fr-door", "FRO_Glass", "FRC_Glass");
  add_door(kFrontLeft, "oc-fl-door", "FLO_Glass", "FLC_Glass");
  add_door(kBackLeft, "oc-bl-door", "BLO_Glass", "BLC_Glass");
  add_door(kBackRight, "oc-br-door", "BRO_Glass", "BRC_Glass");
  add<Doors>("Up_Glass", &Doors::Up_Click_Glass);
  add<Doors>("open_hood", &Doors::OpenOrClose_Hood_Click);
  add<Doors>("open_sandoq", &Doors::OpenOrClose_Sandoq_Click);
  // These three call the same ToggleRotator method; the part type alone decides which of the car's
  // parts turn.
  add<Mirror_Rotate>("CloseOrOpen_Miror", &ToggleRotator::CloseOrOpen_Click);
  add<doorbar_Rotate>("CloseOrOpen_doorbar", &ToggleRotator::CloseOrOpen_Click);
  add<Rotate_Click_Id>("CloseOrOpen_RamperCar", &ToggleRotator::CloseOrOpen_Click);
  add<WiperCar>("ChangeStateWiper", &WiperCar::ChangeStateWiper);
  add_boost<click>("Down_Nitrojen", "Up_Nitrojen");
  add_boost<back_fire>("Down_Backfire", "Up_BackFire");
  add_boost<Dodza_code>("Down_Dodza", "Up_Dodza");
  add_car_action({.name = "Start_Dodza_1", .with_value = Start_Dodza_1});
  add_car_action({.name = "Start_Work_Rotate_things_inCity_Id", .with_value = SWR_incar_Id});

  // Each game in a process registers anew.
  Local_Player_Scene::option_pressed.clear();
  // The clearing has to come first. With a second connection, one signal would run perform_option
  // twice, and an option that toggles would end where it began.
  Local_Player_Scene::option_pressed.connect(perform_option);
  Local_Player_Scene::gates_toggled.clear();
  // No car is passed here, unlike in SWR_incar_Id, so the id is not looked up within one car.
  Local_Player_Scene::gates_toggled.connect([](const std::string& id) { Rotate_things_inCity_Id::toggle_all(id); });

  // The getter given with a key has to match the type it is saved as: SetGet_Locate_Eqzoze, for
  // one, writes its place with SetVector3 and its turn with SetQuaternion.
  share_key(kDoorTypeKey, GetType::Get_String);
  share_key(M_egzoze::kKey, GetType::Get_String);
  share_key(CutOff_Sound_Car::kKey);
  share_key(Dodza_code::kColorKey, GetType::Get_Color_TypedPrefs);
  share_key(SetGet_Locate_Eqzoze::kPlaceKey, GetType::Get_Vector3_TypedPrefs);
  share_key(SetGet_Locate_Eqzoze::kTurnKey, GetType::Get_Quaternion_TypedPrefs);
}

}  // namespace game
