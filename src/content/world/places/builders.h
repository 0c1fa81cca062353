/*
 * Declares the functions that furnish the world's places, grouped by the source that defines them.
 * Nearly all share one signature, taking a Scenery by reference and returning nothing, so that a
 * table can hold them alike. Showroom and Lodge reach the same call shape as objects, since they
 * carry details that differ from one place to the next. A place's coordinates start from its own
 * origin, so a builder need not know where in the world it stands.
 */
#pragma once

#include "content/kit/shapes/shape.h"

// One builder for each place of the table in plan/places.cpp. Each works in its place's own space.
namespace content {

// A forward declaration is enough here, because the builders take a Scenery by reference; a source
// that uses its members needs the full type.
class Scenery;

// town_squares.cpp
void build_start_square(Scenery& scenery);
void build_start_pad(Scenery& scenery);
void build_fountain_park(Scenery& scenery);
void build_old_mosque(Scenery& scenery);
void build_grand_mosque(Scenery& scenery);
void build_bazaar(Scenery& scenery);
void build_provincial_shrine(Scenery& scenery);
void build_blossom_garden(Scenery& scenery);

// services.cpp
struct Showroom {
  // A view that owns no text: what it points to must outlive the Showroom, as a string literal
  // does.
  std::string_view name;
  Tint color;
  // Comes last with a default, so that a showroom can be written with just a name and a color.
  std::string_view icon = "car";

  // Const, and with the signature of the plain builders, so that a filled-in Showroom can be
  // called wherever one of them is.
  void operator()(Scenery& scenery) const;
};
void build_award_lot(Scenery& scenery);
void build_police_station(Scenery& scenery);
void build_hospital(Scenery& scenery);
void build_fuel_station(Scenery& scenery);
void build_fire_station(Scenery& scenery);
void build_fire_yard(Scenery& scenery);
void build_repair_shop(Scenery& scenery);
void build_lorry_depot(Scenery& scenery);
void build_fruit_shop(Scenery& scenery);
void build_road_camera(Scenery& scenery);

// leisure.cpp
void build_stadium(Scenery& scenery);
void build_wrestling_ground(Scenery& scenery);
void build_funfair(Scenery& scenery);
void build_drift_ground(Scenery& scenery);
void build_city_stairs(Scenery& scenery);
void build_launch_ramp(Scenery& scenery);
void build_long_jump(Scenery& scenery);
void build_musical_road(Scenery& scenery);
void build_off_road_ground(Scenery& scenery);

// airport.cpp
void build_runway(Scenery& scenery);
void build_apron(Scenery& scenery);
void build_terminal(Scenery& scenery);
void build_airport_sign(Scenery& scenery);
void build_helipad(Scenery& scenery);
void build_launch_view(Scenery& scenery);

// proving_ground.cpp
void build_test_ground(Scenery& scenery);
void build_race_track(Scenery& scenery);
void build_race_paddock(Scenery& scenery);

// road_works.cpp
void build_flyover(Scenery& scenery);
void build_multi_storey_car_park(Scenery& scenery);
void build_underground_car_park(Scenery& scenery);
void build_basement(Scenery& scenery);
void build_tunnel(Scenery& scenery);

// Beside what lives and moves there, in content/city.
void build_central_station(Scenery& scenery);
void build_metro_line(Scenery& scenery);
void build_north_station(Scenery& scenery);
void build_zoo(Scenery& scenery);
void build_zoo_meadow(Scenery& scenery);
void build_airliner_stands(Scenery& scenery);

// school.cpp
void build_school(Scenery& scenery);
/// Where the board that writes sums stands: before the back wall of the maths classroom on the ground floor.
Vec3 school_sums_board();

// monuments.cpp
void build_arch_square(Scenery& scenery);
void build_arch_view(Scenery& scenery);
void build_tall_tower(Scenery& scenery);
void build_caravanserai(Scenery& scenery);
void build_forbidden_city(Scenery& scenery);

// industry.cpp
void build_container_yard(Scenery& scenery);
void build_solar_plant(Scenery& scenery);
void build_refinery(Scenery& scenery);
void build_salt_works(Scenery& scenery);
void build_scrap_yard(Scenery& scenery);
void build_barrel_yard(Scenery& scenery);
void build_barracks(Scenery& scenery);
void build_missile_city(Scenery& scenery);

// wilds.cpp
struct Lodge {
  // Also a view, so the text must live as long as the Lodge does.
  std::string_view name;
  Tint roof;

  // Makes a Lodge callable like a plain builder, with its name and roof colour carried along.
  void operator()(Scenery& scenery) const;
};
void build_village(Scenery& scenery);
void build_cave(Scenery& scenery);
void build_rockfall(Scenery& scenery);
void build_frozen_lake(Scenery& scenery);
void build_abandoned_station(Scenery& scenery);
void build_worlds_end(Scenery& scenery);

}  // namespace content
