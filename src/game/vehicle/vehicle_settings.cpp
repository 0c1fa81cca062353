/*
 * Holds the single settings object, built on first use, and yields its selected preset, or null if
 * overriding is off or the index is out of range.
 */
#include "game/vehicle/vehicle_settings.h"

namespace game {

const BehaviorType* Mavik_Settings::selectedBehaviorType() const {
  const bool known = behaviorSelectedIndex >= 0 && behaviorSelectedIndex < std::ssize(behaviorTypes);
  return overrideBehavior && known ? &behaviorTypes[behaviorSelectedIndex] : nullptr;
}

Mavik_Settings& vehicle_settings() {
  static Mavik_Settings settings;
  return settings;
}

}  // namespace game
