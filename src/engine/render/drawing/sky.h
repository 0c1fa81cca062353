#pragma once

#include "engine/render/drawing/view.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// The haze at and below the horizon, all of one colour: a frame is cleared to it, and the dome covers only the sky
/// above, since whatever lies below the horizon mostly hides it.
Color sky_below_horizon(const Environment& environment);
/// The gradient and clouds, on a dome of that radius round the camera, from the horizon up.
void draw_sky_dome(const Environment& environment, const glm::mat4& to_clip, double radius);
/// Sun or moon, and stars, as sprites at distance 1. Good until the next call.
const MeshPart& heavenly_bodies(const View& view);

}  // namespace engine
