/*
 * Repeating calls refresh a clock and a digital speed and rev readout as text.
 */
#include "game/vehicle_features/aids/displays.h"

#include "engine/device/wall_clock.h"
#include "engine/render/text_mesh.h"
#include "game/vehicle/car.h"
#include "game/vehicle/dashboard/dashboard.h"

namespace game {

void Clock_car::Ref_Clock() {
  const DateTime::Fields time = wall_time().fields();
  object().require<TextMesh>().set_text(fmt::format("{:02}:{:02}", time.hour, time.minute));
}

void Digital_Dashbored::refresh() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  // With its car disabled the readout keeps its last figures. Otherwise 100 km/h shows as 62 and
  // 3200 rpm as 3.2.
  if (!car.enabled()) return;
  _Speed->set_text(std::to_string(round_to_int(car.speed * kMilesPerKilometre)));
  _Rpm->set_text(fmt::format("{:.1f}", car.engineRPM / 1000));
}

}  // namespace game
