/*
 * Keeps the scene's shared Environment in a system, which resets it when the scene is cleared, and
 * builds two presets by value, which take effect only once a caller assigns them.
 */
#include "engine/render/environment.h"

#include "engine/scene/system.h"

namespace engine {
namespace {

struct EnvironmentKeeper final : System {
  void scene_cleared() override { current = {}; }

  Environment current;
};

}  // namespace

Environment& environment() { return system<EnvironmentKeeper>().current; }

// Fields not named keep their defaults, so the fog stays off; its colour equals the horizon's, so
// the two blend once it is on.
Environment night_environment() {
  return {.sky = {.zenith = rgb(0x040816),
                  .horizon = rgb(0x1c2748),
                  .ground = rgb(0x0c0d12),
                  .sun_glow = rgb(0x141c30),
                  .sun_size = 4,
                  .moon = true,
                  .stars = 1,
                  .clouds = 0.25,
                  .cloud_light = rgb(0x2f3a58),
                  .cloud_shade = rgb(0x141a2e)},
          .fog = {.color = rgb(0x1c2748)},
          .to_sun = {-0.35, 0.42, 0.84},
          .sunlight = rgb(0x222b42),
          .ambient = rgb(0x4a5372),
          .night = 1};
}

// to_sun rises 0.17 over a length of about 1, which puts the sun some 10 degrees up. Clouds stay
// at the default 0.42.
Environment sunset_environment() {
  return {.sky = {.zenith = rgb(0x34488e),
                  .horizon = rgb(0xf2a670),
                  .ground = rgb(0x3a2c2c),
                  .sun_glow = rgb(0xa86420),
                  .sun_size = 4,
                  .cloud_light = rgb(0xffbc8c),
                  .cloud_shade = rgb(0x7c5c84)},
          .fog = {.color = rgb(0xe0a07c)},
          .to_sun = {-0.6, 0.17, 0.78},
          .sunlight = rgb(0xd08848),
          .ambient = rgb(0x92879e),
          .night = 0.45};
}

}  // namespace engine
