/*
 * Adds the engine, exhaust and road sounds that depend on driving, each as a source on a child
 * object with the component that governs it beside it or on the root. Gear puffs hang straight
 * from the root, outside the group of the car's own sources.
 */
#include "content/sounds/car_equipment.h"
#include "content/sounds/car_noises.h"
#include "content/sounds/engines.h"
#include "content/vehicles/features/features.h"
#include "game/vehicle/car_audio.h"
#include "game/vehicle_features/sounds/air_sounds.h"
#include "game/vehicle_features/sounds/exhaust_sounds.h"
#include "game/vehicle_features/sounds/road_noise.h"

namespace content {

void add_exhaust_sounds(CarBuild& car) {
  auto& sets = car.root.add<M_egzoze>();
  // The set number is the engine's enum value and also the index in both lists, so `E1[n]` and
  // `E2[n]` must stay a pair.
  for (int set = 0; set < sounds::kEngineCount; ++set) {
    const sounds::EngineClips clips = sounds::engine(static_cast<sounds::Engine>(set));
    sets.E1.push_back(clips.low);
    sets.E2.push_back(clips.high);
  }

  // Among the car's own sources, which fall silent when it is parked.
  Object& group = car.root.add_child(kAllAudioSources);
  auto& cut_off = car.root.add<CutOff_Sound_Car>();
  cut_off._audios_Cutoffs = sounds::clips_of(sounds::cut_offs());
  // Starts looping at zero volume with no clip; the candidate clips are in the list above.
  cut_off._audioSource = add_sound(group, "Cut-off", {.loop = true, .volume = 0});
  cut_off.Gan_Audio_1 = add_sound(group, "Bark", {sounds::throttle_bark(), false, 0.3});
  cut_off.Gan_Audio_2 = add_sound(group, "Second bark", {sounds::throttle_bark(), false, 0.3});
  add_sound(group, "Launch", {sounds::launch_squeal(), false, 0.6}).object().add<othersoundcar>();
  add_sound(group, "Road noise", {sounds::road_noise(), true, 0}).object().add<RoadNoise>();
}

void add_gear_puffs(CarBuild& car) {
  add_sound(car.root, "Gear puffs").object().add<changingGear_Sound>().Clips = {sounds::air_puff(0),
                                                                                sounds::air_puff(1)};
}

}  // namespace content
