#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

struct SceneDefinition {
  std::string name;
  /// Makes the scene's objects; nothing is created or enabled before it ends.
  std::function<void()> build;
  /// Slow work that makes no objects (meshes, textures, sounds). One runs each frame while the old scene still shows.
  std::vector<std::function<void()>> preparations;
};

void register_scene(int index, SceneDefinition scene);

/// Replaces the scene at this frame's end. Throws if there is no such scene.
void load_scene(int index);
/// Replaces it after its preparations, over several frames.
void load_scene_in_background(int index);
/// 0..0.9 while a load is under way.
std::optional<double> scene_load_progress();

/// −1 before the first load. While a scene is being built it is already the current one.
int scene_index();
const std::string& scene_name();
/// Seconds of game time.
double time_since_scene_load();

/// Fires with the index once the new scene's objects are created and enabled, before they start.
Signal<int>& scene_loaded();

}  // namespace engine
