#pragma once

#include "content/content.h"
#include "game/player/mode_controller.h"

namespace content {

void register_traffic();
/// The traffic system, and the scripted cars that run in its place when it is switched off.
void add_traffic(ManagePlayercontroler& modes);
/// They stand at the airport, and now and then one makes its round over the town.
void add_airliners();

}  // namespace content
