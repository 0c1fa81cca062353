#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

/// Draws every camera's view, under the screens.
class Renderer final : public System {
  SystemOrder order() const override { return SystemOrder::kRender; }

  void draw() override {
    render_stats() = {};
    gl::bind_screen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

}  // namespace

void start_renderer() { system<Renderer>(); }

RenderStats& render_stats() {
  static RenderStats stats;
  return stats;
}

}  // namespace engine
