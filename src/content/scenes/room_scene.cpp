/*
 * Registers the room scene and builds it: the shared scene switch, tap sound and quit panel come
 * first, and the lobby is its only content.
 */
#include "content/scenes/scenes.h"
#include "content/screens/lobby/lobby_screens.h"
#include "content/screens/shell/shell.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"

namespace content {
namespace {

void build_room() {
  add_scene_switch();
  add_tap_sound();
  add_quit_panel();
  add_lobby();
}

}  // namespace

void register_room_scene() {
  SceneDefinition scene{.name = kSceneNames[kRoomScene], .build = build_room};
  register_scene(kRoomScene, std::move(scene));
}

}  // namespace content
