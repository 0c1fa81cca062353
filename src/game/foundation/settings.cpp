/*
 * Gives out the one shared settings object, built on first use.
 */
#include "game/foundation/settings.h"

#include "version.h"

namespace game {

Settings& settings() {
  static Settings shared;
  return shared;
}

const char* game_version() { return VELMORA_VERSION; }

}  // namespace game
