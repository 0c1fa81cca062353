#include "content/garage/room/room.h"

#include "content/scenes/scenes.h"

namespace content {

void add_garage_room() { add_bare_ground({}); }

screen::Node room_choices() { return screen::column(); }

}  // namespace content
