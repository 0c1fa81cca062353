#pragma once

#include "content/content.h"

#include "game/city/missions/level_objects.h"

namespace game {
class ManagePlayercontroler;
}

namespace content {

void register_missions();
/// What the missions stand on. Most of it is there only in the mission that needs it.
void add_missions(ManagePlayercontroler& modes);
/// Whether a mission that asks for that entry gets it built.
bool builds_for_missions(LevelObject entry);

}  // namespace content
