#pragma once

#include "content/vehicles/car_build.h"
#include "engine/audio/audio_source.h"

// A car's working equipment. What sits on an accessory must be added before the accessories read their saved items.
namespace content {

/// The actions, effects and shared keys of all of these.
void register_car_features();

// The main car's.
void add_doors(CarBuild& car);
void add_wipers(CarBuild& car);
/// Folding mirrors, door bars, the pickup's ramps and the air brake.
void add_turning_parts(CarBuild& car);
void add_mirror_cameras(CarBuild& car);
/// The clock, the digital dashboard and the reverse camera.
void add_displays(CarBuild& car);
/// The reverse beeper, the parking sensor and the speed warning.
void add_warnings(CarBuild& car);
void add_boosts(CarBuild& car);
void add_jet_flames(CarBuild& car);
void add_exhaust_sounds(CarBuild& car);
/// Makes the pop-up lamps of the accessory work, by the option buttons.
void add_fitted_pop_up_lamps(CarBuild& car);

// Every car's.
void add_flipping_plates(CarBuild& car);
void add_gear_puffs(CarBuild& car);

/// What only that kind of city car has: a siren, pop-up lamps, spot lamps, doors that open, air brakes.
void add_special_equipment(CarBuild& car);
inline constexpr std::string_view kPlatesId = "rotate_Pelak";

struct SoundOnCar {
  AudioClipPtr clip;
  bool loop = false;
  double volume = 1;
  double reach = 250;  ///< units
};

/// A new child with a source that is heard in full from behind the car.
AudioSource& add_sound(Object& parent, std::string_view name, const SoundOnCar& sound = {});
/// Runs `fit` on each part whose name ends so, in each of that accessory's models as it is first made.
void on_accessory_part(CarBuild& car, std::string_view selector, std::string ending, std::function<void(Object&)> fit);

}  // namespace content
