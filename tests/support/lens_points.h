#pragma once

#include <vector>

#include "engine/render/camera.h"

/// The eye of the player's camera and the corners of its near plane: where the lens would cut into a solid.
inline std::vector<engine::Vec3> lens_points() {
  const engine::Camera& camera = *engine::main_camera();
  const engine::Object& eye = camera.object();
  const double high = camera.near_clip * std::tan(engine::radians(camera.field_of_view / 2)),
               wide = high * camera.aspect();
  std::vector<engine::Vec3> points{eye.position()};
  for (const double x : {-wide, wide}) {
    for (const double y : {-high, high}) {
      points.push_back(eye.position() + eye.forward() * camera.near_clip + eye.right() * x + eye.up() * y);
    }
  }
  return points;
}
