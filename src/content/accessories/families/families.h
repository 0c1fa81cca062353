/*
 * Declares one entry point for registering accessories, together with the functions of the single
 * families that it calls in turn.
 */
#pragma once

namespace content {

/// Gives every selector its builder of models.
void register_families();

// Each file of models does so for its own.
void register_body_forms();
// These functions share one form, without arguments or result, and register_families calls each of
// them once. Declaring another one here does not register anything until a call is added there.
void register_front_bumpers();
void register_hood_fittings();
void register_spot_and_marker_lamps();
void register_front_lamp_lines();
void register_side_and_rear_lamp_lines();
void register_signal_lamps();
void register_signs_and_balloons();
void register_cloths();
void register_dashboard_ornaments();
void register_mud_flaps();
void register_flags();
void register_glass_dressing();
void register_visors();
void register_trailers();
void register_roof_weapons();
void register_work_and_flight_kits();
void register_exhausts();
void register_racks();
void register_cabin_fittings();
void register_steering_wheels();
void register_guards_and_grilles();
void register_whole_car_kits();
void register_lamp_changers();
void register_tail_fittings();
void register_roof_fittings();
void register_side_fittings();
void register_body_stickers();
void register_wheel_dressing();

}  // namespace content
