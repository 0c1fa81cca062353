#pragma once

#include "content/content.h"

namespace game {
class ManagePlayercontroler;
}

namespace content {

/// What stays with the player in every mode: the buttons for the phone, the settings, slow motion and the way home, the
/// route guide, and the keys.
void add_city_hud(ManagePlayercontroler& modes);

}  // namespace content
