#include "game/vehicle_features/boosts/jet.h"

#include "game/accessories/selector.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/car.h"

namespace game {

void jetcontroler::on_enable() {
  // The owner's saved values reach a shared car a moment after the car itself.
  if (SaveRuntTime::MultiPlayer_Is) return call_after("chek_active_jeet", 1, &jetcontroler::chek_active_jeet);
  chek_active_jeet();
}

void jetcontroler::chek_active_jeet() {
  Is_Active_Jet |= saved_item("Jet", object().require<Car>().NetId_LocalPlayer_Created_This_obj) != 1;
}

void jetcontroler::on_step() {
  if (!Is_Active_Jet) return;
  const Car& car = object().require<Car>();
  for (const Ref<Object>& flame : Nitro) set_active(flame, car.enabled() && car.gasInput >= 0.2);
}

}  // namespace game
