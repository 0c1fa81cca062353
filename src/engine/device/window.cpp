#include "engine/device/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine::window {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  glm::ivec2 hidden_size{1280, 720};
  bool shown = false;
  bool software = false;
};

constinit State state;

[[noreturn]] void fail(std::string_view what) {
  const std::string line = fmt::format("{}: {}", what, SDL_GetError());
  close();
  throw Error(line);
}

void destroy() {
  if (state.context) SDL_GL_DeleteContext(std::exchange(state.context, nullptr));
  if (state.window) SDL_DestroyWindow(std::exchange(state.window, nullptr));
}

/// The smallest that a player may ask for, in pixels.
constexpr glm::ivec2 kSmallest{320, 240};

/// The size asked for, made small enough for the screen with its shape kept; full screen is the screen's own size. A
/// shape far wider or taller than the screen's would shrink to a sliver that nobody can read, so such a window only
/// loses what does not fit.
glm::ivec2 fitted(const Options& options) {
  const glm::ivec2 asked{options.width, options.height};
  SDL_DisplayMode mode{};
  SDL_Rect usable{};
  if (options.hidden || SDL_GetDesktopDisplayMode(0, &mode) != 0) return asked;
  if (options.fullscreen) return {mode.w, mode.h};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, mode.w, mode.h};
  const double shrink =
      std::min({1.0, static_cast<double>(usable.w) / asked.x, static_cast<double>(usable.h) / asked.y});
  const glm::ivec2 shrunk(glm::round(glm::dvec2(asked) * shrink));
  const glm::ivec2 cut = glm::min(asked, glm::ivec2(usable.w, usable.h));
  return glm::max(glm::any(glm::lessThan(shrunk, glm::min(asked, kSmallest))) ? cut : shrunk, glm::ivec2(1));
}

/// In place of any window that is open. `samples` is to a pixel; 0 leaves edges unsmoothed.
bool create(const Options& options, int samples) {
  destroy();
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const glm::ivec2 size = fitted(options);
  state.window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
  return state.context != nullptr;
}

}  // namespace

void open(const Options& options) {
  if (options.hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A hidden window has no event loop to turn Ctrl+C into a quit event.
  if (options.hidden) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open a window");
  // With no display SDL falls back to drawing where nobody can see it.
  if (!options.hidden && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    SDL_SetError("no display was found");
    fail("Cannot open a window");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  if (!create(options, 0)) fail("OpenGL ES 3.0 is not available");

  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  state.software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
  // Smooth edges are nearly free on a graphics card, and only an open context tells whether there is one.
  if (!options.hidden && !state.software && !create(options, 4) && !create(options, 0)) fail("Cannot open a window");
  state.hidden_size = {options.width, options.height};
  state.shown = !options.hidden;
  if (state.shown) {
    SDL_ShowWindow(state.window);
    SDL_SetWindowMinimumSize(state.window, 320, 180);
    SDL_GL_SetSwapInterval(state.software ? 0 : 1);
  }
}

void require_context() {
  if (!is_open()) open({.width = state.hidden_size.x, .height = state.hidden_size.y, .hidden = true});
}

bool is_open() { return state.context != nullptr; }

bool is_shown() { return state.shown; }

void close() {
  destroy();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state = {.hidden_size = state.hidden_size};
}

glm::ivec2 size() {
  glm::ivec2 pixels = state.hidden_size;
  if (state.shown) SDL_GL_GetDrawableSize(state.window, &pixels.x, &pixels.y);
  return pixels;
}

void set_size(int width, int height) {
  state.hidden_size = {width, height};
  if (state.shown) SDL_SetWindowSize(state.window, width, height);
}

void keep_awake() {
  if (state.shown) SDL_DisableScreenSaver();
}

void present() {
  if (state.shown) SDL_GL_SwapWindow(state.window);
}

bool is_software_renderer() { return state.software; }

}  // namespace engine::window
