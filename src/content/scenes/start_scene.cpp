#include "content/scenes/scenes.h"
#include "content/screens/shell/shell.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"

namespace content {
namespace {

void build_start() {
  add_start_screen();
  add_quit_panel();
}

}  // namespace

void register_start_scene() {
  SceneDefinition scene{.name = kSceneNames[kStartScene], .build = build_start};
  register_scene(kStartScene, std::move(scene));
}

}  // namespace content
