#include "content/accessories/families/families.h"

namespace content {

void register_families() {
  register_body_forms();
  register_front_bumpers();
  register_hood_fittings();
  register_spot_and_marker_lamps();
  register_mud_flaps();
  register_flags();
  register_glass_dressing();
  register_visors();
  register_trailers();
  register_roof_weapons();
  register_work_and_flight_kits();
  register_exhausts();
  register_racks();
}

}  // namespace content
