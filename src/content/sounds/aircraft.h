#pragma once

#include "content/content.h"
#include "game/player/aircraft/winged_flight.h"

namespace content::sounds {

game::AeroEngineSounds propeller_engine();
game::AeroEngineSounds jet_engine();
/// A loop that hovers at about a quarter of its own pitch.
AudioClipPtr rotor_blades();
AudioClipPtr rushing_wind();
AudioClipPtr touchdown_chirp();
AudioClipPtr wing_beats();
AudioClipPtr eagle_cry();

}  // namespace content::sounds
