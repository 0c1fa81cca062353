#pragma once

namespace engine {

/// Makes drawn frames clear the screen and show the cameras. Cameras and screens call it; it needs no context.
void start_renderer();

/// What the cameras drew in the last drawn frame.
struct RenderStats {
  int draw_calls = 0;
  int triangles = 0;
};

RenderStats& render_stats();

}  // namespace engine
