/*
 * Gives the car in hand the numbered rim, first directly and then through its multiplayer call;
 * without a car, nothing happens or sounds.
 */
#include "game/vehicle_features/rims/traffic_rims.h"

#include "engine/audio/audio_source.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {

void Change_Rim_TraficeCar_manage::Change_Rim_TraficeCar_Click(int number) {
  Car* car = car_in_hand();
  if (!car) return;
  car->Change_Rim_TraficeCar(number);
  car->Set_Ring_trafic_city_car_multi_player(number);
  object().require<AudioSource>().play();
}

}  // namespace game
