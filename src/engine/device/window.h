#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/math.h"

/// The one window and its OpenGL ES 3 context. Without `open`, the screen is only a size, until something draws.
namespace engine::window {

struct Options {
  std::string title;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool hidden = false;  ///< needs no display
};

/// Says, in one line for the player, why there is no window or no OpenGL.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws `Error`.
void open(const Options& options);
/// Opens a hidden window of the current size unless one is open. Throws `Error`.
void require_context();
bool is_open();
/// Open, and not hidden.
bool is_shown();
/// For good: whatever was uploaded to the GPU is gone.
void close();

/// In pixels.
glm::ivec2 size();
void set_size(int width, int height);
/// Keeps the screen from going to sleep for the rest of the run.
void keep_awake();
/// Shows what was drawn.
void present();
/// True when the processor does the drawing, so that every pixel is dear.
bool is_software_renderer();

}  // namespace engine::window
