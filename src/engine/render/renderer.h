#pragma once

namespace engine {

/// Makes drawn frames clear the screen and show the cameras. Cameras and screens call it; it needs no context.
void start_renderer();

/// Draws into the target of every running camera that has one, due or not: for a picture of this moment.
void draw_camera_targets();

/// Compiles every common way of drawing now, so that no later frame stalls on one. Opens the context if need be.
void warm_up_renderer();
/// Waits until all that was drawn is finished: for timing a frame.
void finish_drawing();

/// From 0 to the best, with which it starts. Below that the world is drawn with fewer pixels; the screens stay sharp.
inline constexpr int kBestQuality = 5;
int quality_level();
void set_quality_level(int level);

/// What the cameras drew in the last drawn frame.
struct RenderStats {
  int draw_calls = 0;
  int triangles = 0;
};

RenderStats& render_stats();

}  // namespace engine
