/*
 * Registers the photo scene and builds it from the shared scene switch, tap sound and quit panel,
 * followed by the screenshots and the studio that are its own.
 */
#include "content/scenes/scenes.h"
#include "content/screens/photo/camera_roll.h"
#include "content/screens/photo/photo_screens.h"
#include "content/screens/shell/shell.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"

namespace content {
namespace {

void build_photo() {
  add_scene_switch();
  add_tap_sound();
  add_quit_panel();
  add_screenshots();
  add_photo_studio();
}

}  // namespace

void register_photo_scene() {
  SceneDefinition scene{.name = kSceneNames[kPhotoScene], .build = build_photo};
  register_scene(kPhotoScene, std::move(scene));
}

}  // namespace content
