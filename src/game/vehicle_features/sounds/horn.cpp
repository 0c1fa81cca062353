/*
 * Finds horn clips by number, and starts or stops the horn of the car in hand, reading the saved
 * number afresh at each press.
 */
#include "game/vehicle_features/sounds/horn.h"

#include "engine/device/preferences.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {

AudioClipPtr Horn_Maniger::Get_AudioClip(int Number) const {
  return Number >= 0 && Number < std::ssize(_Horns_clips) ? _Horns_clips[Number] : nullptr;
}

void Horn_Maniger::hold(bool held) {
  if (Car* car = car_in_hand()) car->Statuse_Horn(held, held ? prefs::get_int(kHornKey, 0) : 0);
}

}  // namespace game
