#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/device/window.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

void draw_to_target(const Camera& camera) {
  const bool due = game_clock.frame % std::max(camera.frames_per_redraw, 1) == 0;
  if (!due && camera.target->drawn_into()) return;
  View view = view_of(camera, {camera.target->width(), camera.target->height()});
  view.top_row_first = true;
  view.target = camera.target.get();
  camera.target->bind_as_target();
  draw_scene(view);
}

void draw_to_screen(const Camera& camera) {
  const Vec2 screen = window::size();
  View view = view_of(camera, glm::round(camera.pixel_size()));
  view.origin =
      glm::round(Vec2{camera.viewport_origin.x, 1 - camera.viewport_origin.y - camera.viewport_size.y} * screen);
  draw_scene(view);
}

/// Draws every camera's view, under the screens.
class Renderer final : public System {
  SystemOrder order() const override { return SystemOrder::kRender; }

  void draw() override {
    window::require_context();
    render_stats() = {};
    const std::vector<Camera*> cameras = cameras_in_order();
    for (const Camera* camera : cameras) {
      if (camera->target) draw_to_target(*camera);
    }
    gl::bind_screen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Whatever comes before the main camera would be painted over.
    for (auto camera = std::ranges::find(cameras, main_camera()); camera != cameras.end(); ++camera) {
      draw_to_screen(**camera);
    }
    gl::bind_screen();
  }
};

/// One speck for every way of drawing. A software renderer compiles anew for each kind of texture and blending too.
MeshParts every_kind_of_surface() {
  const auto speck = std::make_shared<Mesh>(std::vector<Vertex>{{{0, 0, 2}}, {{0, 1, 2}}, {{1, 0, 2}}},
                                            std::vector<std::uint32_t>{0, 1, 2});
  const TexturePtr picture = make_texture(Image(4, 4)), tiles = make_texture(Image(4, 4), {.repeat = true});
  MeshParts parts;
  for (const Material& material : std::initializer_list<Material>{{},
                                                                  {.gloss = 1},
                                                                  {.blend = Blend::kAlpha},
                                                                  {.gloss = 1, .blend = Blend::kAlpha},
                                                                  {.texture = picture},
                                                                  {.texture = tiles},
                                                                  {.gloss = 1, .texture = picture},
                                                                  {.texture = picture, .blend = Blend::kAlpha},
                                                                  {.texture = picture, .blend = Blend::kCutOut}}) {
    parts.push_back({speck, make_material(material)});
  }
  return parts;
}

}  // namespace

void start_renderer() { system<Renderer>(); }

void warm_up_renderer() {
  gl::bind_screen();
  const MeshParts parts = every_kind_of_surface();
  const View view{.size = {16, 16}};
  for (int lamps = 0; lamps <= 3; ++lamps) {
    DrawList list(view);
    for (int i = 0; i < lamps; ++i) list.add_lamp({.position = kRight * i * 2, .light = Vec3(1), .range = 10});
    list.add(parts, Mat3(1), {});
    draw_view(view, list);
  }
  finish_drawing();
}

void finish_drawing() {
  if (window::is_open()) glFinish();
}

RenderStats& render_stats() {
  static RenderStats stats;
  return stats;
}

}  // namespace engine
