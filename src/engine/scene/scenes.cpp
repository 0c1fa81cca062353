/*
 * Keeps the registered scenes by index and at most one requested load. The load functions just
 * record the request; `advance_scene_load`, run near the end of each frame, does the preparations
 * and then swaps the scenes.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/scene/stage_state.h"

namespace engine {
namespace {

struct Load {
  int index;
  bool in_background;
  std::size_t prepared = 0;
};

struct Current {
  int index = -1;
  std::string name;
  double loaded_at = 0;  ///< seconds of game time
  std::optional<Load> load;
  Signal<int> loaded;
};

Current current;

auto& definitions() {
  static std::map<int, SceneDefinition> registered;
  return registered;
}

void request(Load load) {
  if (!definitions().contains(load.index)) throw std::runtime_error("no scene " + std::to_string(load.index));
  // Replaces a load that is under way, whose count of finished preparations is lost.
  current.load = load;
}

void replace_scene(int index, const SceneDefinition& scene) {
  stage().clear_scene();
  stage().tell_systems(&System::scene_cleared);
  // Set before the build, so that a builder that asks for the index, name or age gets those of its
  // own scene.
  current.index = index;
  current.name = scene.name;
  current.loaded_at = now();
  guarded("scene " + scene.name, [&] { build(scene.build); });
  current.loaded(index);
}

}  // namespace

void register_scene(int index, SceneDefinition scene) { definitions()[index] = std::move(scene); }

void load_scene(int index) { request({.index = index, .in_background = false}); }

void load_scene_in_background(int index) { request({.index = index, .in_background = true}); }

std::optional<double> scene_load_progress() {
  if (!current.load) return std::nullopt;
  const std::size_t count = definitions().at(current.load->index).preparations.size();
  // With two preparations this gives 0.3, then 0.6 and 0.9. Adding one keeps the divisor above
  // zero when there are none.
  return 0.9 * static_cast<double>(current.load->prepared + 1) / static_cast<double>(count + 1);
}

int scene_index() { return current.index; }

const std::string& scene_name() { return current.name; }

double time_since_scene_load() { return now() - current.loaded_at; }

Signal<int>& scene_loaded() { return current.loaded; }

void advance_scene_load() {
  if (!current.load) return;
  Load& load = *current.load;
  const SceneDefinition& scene = definitions().at(load.index);
  while (load.prepared < scene.preparations.size()) {
    guarded("scene " + scene.name, scene.preparations[load.prepared++]);
    if (load.in_background) return;
  }
  // The request is emptied before the swap, so a load requested by the new scene's builder stays
  // for the next frame.
  replace_scene(std::exchange(current.load, std::nullopt)->index, scene);
}

void forget_scene() { current = {}; }

}  // namespace engine
