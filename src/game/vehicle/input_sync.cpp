/*
 * The owner's copy samples its car's inputs on a repeating call and sends them as a command when
 * they change. The command runs `publish`, which writes the synced values, and `feed` puts those
 * into a car. In a single-player game nothing is scheduled.
 */
#include "game/vehicle/input_sync.h"

#include "game/foundation/saved/run_time.h"
#include "game/vehicle/car.h"

namespace game {

void Car_synce_var::on_enable() {
  if (!SaveRuntTime::MultiPlayer_Is) return;
  last_sent_.reset();
  // Until the new driver's first inputs arrive, the car must not drive off on the last one's.
  if (is_server()) publish(0, 0, 0, 0);
  call_every("Set_Rigibody_velocity_magnitude", 1, 0.05, &Car_synce_var::Set_Rigibody_velocity_magnitude);
}

void Car_synce_var::Set_Rigibody_velocity_magnitude() {
  const Car& car = object().require<Car>();
  const std::array inputs{car.gasInput, car.brakeInput, car.steerInput, car.handbrakeInput};
  // An empty `last_sent_` equals no sample, so even four zeros are sent once; after that,
  // unchanged pedals send nothing.
  if (is_owned() && inputs != last_sent_) {
    last_sent_ = inputs;
    std::apply(Cmd_Set_Rigibody_velocity_magnitude, inputs);
  }
  if (is_server()) _Is_sleeping = car.isSleeping;
}

void Car_synce_var::publish(double gas, double brake, double steer, double handbrake) {
  // Values are limited before they are shared: a gas of 1.7 goes out as 1.
  _Gas_Input = clamp01(gas);
  _Break_Input = clamp01(brake);
  _steerInput = clamp(steer, -1, 1);
  handbrakeInput = clamp01(handbrake);
}

void Car_synce_var::feed(Car& car) const {
  car.gasInput = clamp01(_Gas_Input);
  car.brakeInput = clamp01(_Break_Input);
  car.steerInput = clamp(_steerInput, -1, 1);
  car.handbrakeInput = clamp01(handbrakeInput);
}

}  // namespace game
