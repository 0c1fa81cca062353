/*
 * Carries changes to a car between the copies of it in a shared game, and applies them directly
 * when the game is not shared. Outgoing methods look at MultiPlayer_Is and either send a command
 * or do the work here. The receiving methods write to this copy without sending again, so a change
 * does not circle between peers. Named actions run both ways through act, whose last argument
 * tells a received action from a fresh one.
 */
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_actions.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle_features/paint/traffic_paint.h"
#include "game/vehicle_features/rims/traffic_rims.h"
#include "game/vehicle_features/weapons/turret.h"

namespace game {

using SaveRuntTime::MultiPlayer_Is;

// The stored id is text, so the local player's number is turned into text for the comparison.
// Without a local player the answer is false.
bool Car::IsCar_Cereted_This_System() const {
  const Object* player = net::local_player();
  return player && NetId_LocalPlayer_Created_This_obj == std::to_string(net::id_of(*player));
}

void Car::act(std::string_view name, std::string_view value, bool forced_Just_act) {
  const CarAction* action = find_car_action(name);
  if (!action || (action->guard && !action->guard(*this))) return;
  if (!MultiPlayer_Is || forced_Just_act) {
    // The effect goes first: if a row had both functions, the value would be dropped.
    action->effect ? action->effect(*this) : action->with_value(*this, value);
  } else if (action->effect) {
    Cmd_Send_Request_Optioncarmain(std::string(name));
  } else {
    Cmd_Send_request_Action_With_value(std::string(name), std::string(value));
  }
}

void Car::take_plain_action(const std::string& name) {
  // The check for an effect keeps a value action from arriving by the plain route and running with
  // an empty text. Passing true makes act perform the action here instead of sending it once more.
  if (const CarAction* action = find_car_action(name); action && action->effect) act(name, {}, true);
}

void Car::take_value_action(const std::string& name, const std::string& value) {
  if (const CarAction* action = find_car_action(name); action && action->with_value) act(name, value, true);
}

void Car::Synce_propertis_Car_ToAll_Client() {
  Cmd_Set_Propertis(Is_On_SmokeTire, useTurbo, indicatorsOn, Is_Brevik_Feoosound);
}

void Car::take_properties(bool tyre_smoke, bool turbo, IndicatorsOn indicators, bool gear_sound) {
  Is_On_SmokeTire = tyre_smoke;
  useTurbo = turbo;
  indicatorsOn = indicators;
  Is_Brevik_Feoosound = gear_sound;
}

// The left wheels speak for both sides, because Set_Camber_And_Ertefah gives the two wheels of an
// axle the same numbers.
void Car::Set_Other_player_Camber_height() {
  Cmd_Set_C_E(FrontLeftWheelCollider->camber, RearLeftWheelCollider->camber,
              FrontLeftWheelCollider->wheelCollider->suspension_distance(),
              RearLeftWheelCollider->wheelCollider->suspension_distance());
}

void Car::take_stance(double camber_front, double camber_rear, double height_front, double height_rear) {
  // Set_Camber_And_Ertefah would merely skip such a height and still apply the camber, so the
  // whole message is refused first.
  if (height_front <= 0 || height_rear <= 0) throw net::BadMessage("a ride height is not above 0");
  Set_Camber_And_Ertefah(camber_front, camber_rear, height_front, height_rear, false, false);
}

void Car::Set_Ring_trafic_city_car_multi_player(int number) { Cmd_Set_Ring_Car_Trafice(number); }

void Car::Change_Rim_TraficeCar(int number) {
  const auto* rims = find<Change_Rim_TraficeCar_manage>(Inactive::kInclude);
  const MaterialPtr material = rims ? rims->Get_Matrial_With_Nubmer(number) : nullptr;
  // A number without a material, or a scene without the rim list, leaves the rims as they are.
  if (!material) return;
  for (const auto& wheel :
       {FrontLeftWheelTransform, RearRightWheelTransform, RearLeftWheelTransform, FrontRightWheelTransform}) {
    if (auto* rim = wheel->get_in_children<MeshRenderer>()) rim->set_material(material);
  }
}

void Car::Set_Color_trafic_city_car(Color _color) {
  MultiPlayer_Is ? Cmd_Set_Color_Car_Trafice(_color) : Change_Color_carcity(_color);
}

void Car::Change_Color_carcity(Color _color) {
  for (const auto* panel : object().all_in_children<Get_CarCity_ChangeColor>(Inactive::kInclude)) {
    panel->object().require<MeshRenderer>().own_material(panel->Nubmer_Change_Matrial).color = _color;
  }
}

void Car::turn_turret(Vec3 local_euler) {
  if (Rotate_Tank* turret = Rotate_Tank::of(*this)) turret->turn_to(local_euler);
}

void Car::place_on_host(Vec3 pos, Quat Rot) {
  // Speed and spin are cleared before the move, or the car would carry its old momentum into the
  // new pose.
  rigid->set_velocity({}).set_angular_velocity({}).set_freeze(kFreezeAll);
  object().set_pose({pos, Rot});
  brakeInput = 1;
  // A second placement within the second drops the pending release, so the car is held for a full
  // second after the latest one.
  cancel_call("Break_Stop");
  call_after("Break_Stop", 1, [this] {
    rigid->set_freeze(kFreezeNone);
    brakeInput = 0;
  });
}

void Car::Paresh_Car_Click() { MultiPlayer_Is ? Cmd_PareshCar_In_Server() : paresh_main(); }

void Car::paresh_main() {
  // The upward part is fixed and the sideways parts are random: with a Power_Jump of 1000 the
  // upward force is 4000.
  const Vec3 way{rng().whole(0, 2), 4, rng().whole(0, 2)};
  rigid->add_force(way * Power_Jump);
}

}  // namespace game
