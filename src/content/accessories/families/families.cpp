/*
 * Runs the registration of every accessory family declared in the header, one after another, from
 * a single entry point.
 */
#include "content/accessories/families/families.h"

namespace content {

// Nothing is passed or returned, so what the calls register is kept elsewhere. A new family needs
// a call here besides its declaration.
void register_families() {
  register_body_forms();
  register_front_bumpers();
  register_hood_fittings();
  register_spot_and_marker_lamps();
  register_front_lamp_lines();
  register_side_and_rear_lamp_lines();
  register_signal_lamps();
  register_signs_and_balloons();
  register_cloths();
  register_dashboard_ornaments();
  register_mud_flaps();
  register_flags();
  register_glass_dressing();
  register_visors();
  register_trailers();
  register_roof_weapons();
  register_work_and_flight_kits();
  register_exhausts();
  register_racks();
  register_cabin_fittings();
  register_steering_wheels();
  register_guards_and_grilles();
  register_whole_car_kits();
  register_lamp_changers();
  register_tail_fittings();
  register_roof_fittings();
  register_side_fittings();
  register_body_stickers();
  register_wheel_dressing();
}

}  // namespace content
