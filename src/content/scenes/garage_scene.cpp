#include "content/scenes/scenes.h"
#include "content/screens/ride/ride_screens.h"
#include "content/screens/shell/shell.h"
#include "engine/scene/scenes.h"
#include "game/foundation/tools.h"

namespace content {
namespace {

void build_garage() {
  add_scene_switch();
  add_quit_panel();
  add_bare_ground({});
  add_bare_camera({});
  const screen::Node play = screen::button("play", "شروع بازی"), missions = screen::button("flag-checkered", "مراحل");
  screen::canvas("Start menu", theme::kHudOrder, {screen::row({play, missions}).at(screen::kBottom)});
  add_ride_menus(play, missions);
}

}  // namespace

void register_garage_scene() {
  SceneDefinition scene{.name = kSceneNames[kGarageScene], .build = build_garage};
  register_scene(kGarageScene, std::move(scene));
}

}  // namespace content
