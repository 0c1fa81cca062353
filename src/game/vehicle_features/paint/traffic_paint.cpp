/*
 * Hands the picker's colour to the car in hand each time the picker reports a release, and does
 * nothing without a car.
 */
#include "game/vehicle_features/paint/traffic_paint.h"

#include "engine/ui/controls/color_picker.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {

void Detect_colorchageinselectorcolor::on_create() {
  ui::ColorPicker& picker = object().require<ui::ColorPicker>();
  picker.released.connect(*this, [&picker] {
    if (Car* car = car_in_hand()) car->Set_Color_trafic_city_car(picker.color());
  });
}

}  // namespace game
