/*
 * Registers the start scene and builds its screen, tap sound and quit panel, with a separate
 * object that carries the `fps_set` component.
 */
#include "content/scenes/scenes.h"
#include "content/screens/shell/shell.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"
#include "game/foundation/widgets/switches.h"

namespace content {
namespace {

void build_start() {
  add_start_screen();
  add_tap_sound();
  add_quit_panel();
  create_object("Frame rate").add<fps_set>();
}

}  // namespace

void register_start_scene() {
  SceneDefinition scene{.name = kSceneNames[kStartScene], .build = build_start};
  register_scene(kStartScene, std::move(scene));
}

}  // namespace content
