#pragma once

#include "content/content.h"

namespace game {
class ManagePlayercontroler;
}

namespace content {

void register_missions();
/// What the missions stand on. Most of it is there only in the mission that needs it.
void add_missions(ManagePlayercontroler& modes);

}  // namespace content
