/*
 * Holds the helpers the other features share: registration, positioned sound sources, and work put
 * off until an accessory's model is made.
 */
#include "content/vehicles/features/features.h"

#include "content/vehicles/features/boost_effects.h"
#include "game/accessories/accessory_slots.h"
#include "game/vehicle_features/buttons/feature_actions.h"

namespace content {

void register_car_features() {
  register_feature_actions();
  register_boost_effects();
}

AudioSource& add_sound(Object& parent, std::string_view name, const SoundOnCar& sound) {
  auto& source = parent.add_child(name).add<AudioSource>(sound.clip);
  source.loop = sound.loop;
  source.volume = sound.volume;
  source.spatial_blend = 1;
  // A twentieth of the reach: the default 250 is at full volume within 12.5 units.
  source.min_distance = sound.reach / 20;
  source.max_distance = sound.reach;
  return source;
}

void on_accessory_part(CarBuild& car, std::string_view selector, std::string ending, std::function<void(Object&)> fit) {
  // Copies `ending` and `fit`, since the signal fires after this call has returned.
  slots_on(car.root, selector)->slot_made.connect([=](int, Object& slot) {
    // Collected first, because `fit` may add children to the tree being walked.
    std::vector<Object*> parts;
    slot.for_each_in_subtree([&](Object& part) {
      if (part.name().ends_with(ending)) parts.push_back(&part);
    });
    build([&] {
      for (Object* part : parts) fit(*part);
    });
  });
}

}  // namespace content
