/*
 * Draws the cameras' views once a frame, in two passes. Cameras with a target texture come first,
 * when due, so that their pictures are ready before the world that may show them is drawn. Then
 * the main camera and those after it in order go to the screen. Below the best quality the main
 * camera takes a detour through a smaller texture that is stretched over the window. The free
 * functions reach the same Renderer system for its quality, or draw outside the frame.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/device/window.h"
#include "engine/render/capture.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

// The picture gets its top row at v = 0, as painted images have, and stretch_over_screen relies on
// that.
void draw_into(Texture& target, const Camera& camera) {
  View view = view_of(camera, {target.width(), target.height()});
  view.top_row_first = true;
  view.target = &target;
  target.bind_as_target();
  draw_scene(view);
}

void draw_to_target(const Camera& camera) {
  // With 3 frames per redraw it is due at frames 0, 3, 6 and so on. The lower bound of 1 keeps a
  // zero from dividing and makes it mean every frame.
  const bool due = game_clock.frame % std::max(camera.frames_per_redraw, 1) == 0;
  if (due || !camera.target->drawn_into()) draw_into(*camera.target, camera);
}

void stretch_over_screen(const TexturePtr& picture) {
  static const MeshPtr square = std::make_shared<Mesh>(std::vector<Vertex>{{.position = {-1, 1, 1}, .uv = {0, 0}},
                                                                           {.position = {1, 1, 1}, .uv = {1, 0}},
                                                                           {.position = {1, -1, 1}, .uv = {1, 1}},
                                                                           {.position = {-1, -1, 1}, .uv = {0, 1}}},
                                                       std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
  const View view{.lens = {.orthographic_size = 1, .clear = Lens::Clear::kDepthOnly}, .size = window::size()};
  // Unlit, because the light is already in the picture.
  const MeshParts parts{{square, make_material({.texture = picture, .unlit = true})}};
  Mat3 widening(1);
  // The square is 2 units wide and high, which fits only the view's height. On a 1280×720 window x
  // is stretched by 1.78, so that it reaches both sides.
  widening[0][0] = view.aspect();
  DrawList list(view);
  list.add(parts, widening, {});
  // draw_into left the small texture bound as the target.
  gl::bind_screen();
  draw_view(view, list);
}

void draw_to_screen(const Camera& camera) {
  const Vec2 screen = window::size();
  View view = view_of(camera, glm::round(camera.pixel_size()));
  // Turns y round to count from the opposite edge: a viewport at y 0 with a height of 0.25 starts
  // at 0.75 × 720 = 540 on 720 lines.
  view.origin =
      glm::round(Vec2{camera.viewport_origin.x, 1 - camera.viewport_origin.y - camera.viewport_size.y} * screen);
  draw_scene(view);
}

/// Draws every camera's view, under the screens.
class Renderer final : public System {
 public:
  int quality = kBestQuality;

 private:
  SystemOrder order() const override { return SystemOrder::kRender; }

  void draw() override {
    window::require_context();
    start_pictures();
    render_stats() = {};
    const std::vector<Camera*> cameras = cameras_in_order();
    for (const Camera* camera : cameras) {
      if (camera->target) draw_to_target(*camera);
    }
    // The targets drawn above leave their own framebuffers bound, and the clearing below would
    // wipe the last of them.
    gl::bind_screen();
    // Black remains wherever no viewport reaches, and everywhere if the main camera is not in the
    // list, since the loop below then has nothing to draw.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Whatever comes before the main camera would be painted over.
    for (auto camera = std::ranges::find(cameras, main_camera()); camera != cameras.end(); ++camera) {
      // Only the main camera is drawn small; later ones are laid over the stretched picture at
      // full sharpness.
      quality < kBestQuality && *camera == main_camera() ? draw_coarsely(**camera) : draw_to_screen(**camera);
    }
    gl::bind_screen();
    // A software renderer starts painting the world now, while the screens are being laid out.
    glFlush();
  }

  void draw_coarsely(const Camera& camera) {
    // At quality 0 each side has 3/8 of the window's pixels, so 1280×720 becomes 480×270; at 4 it
    // has 7/8. A side never falls below 1 pixel, even if the window has none.
    const glm::ivec2 size = glm::max(Vec2(window::size()) * (quality + 3.0) / (kBestQuality + 3.0), 1.0);
    if (!coarse_ || size != glm::ivec2(coarse_->width(), coarse_->height()))
      coarse_ = make_render_target(size.x, size.y);
    draw_into(*coarse_, camera);
    stretch_over_screen(coarse_);
  }

  // Null until a frame is first drawn below the best quality, then kept and remade only when its
  // size changes.
  TexturePtr coarse_;
};

/// One speck for every way of drawing. A software renderer compiles anew for each kind of texture and blending too.
MeshParts every_kind_of_surface() {
  // It lies 2 units ahead of a default view, so that it is in sight and really drawn.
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

void draw_camera_targets() {
  for (const Camera* camera : cameras_in_order()) {
    if (camera->target) draw_into(*camera->target, *camera);
  }
}

void warm_up_renderer() {
  gl::bind_screen();
  const MeshParts parts = every_kind_of_surface();
  // Few pixels are enough, as only the compiling matters.
  const View view{.size = {16, 16}};
  // Surfaces lit by lamps are compiled when they are first seen: most play is by day, and each kept compilation holds
  // about a megabyte of the software renderer's memory.
  DrawList list(view);
  list.add(parts, Mat3(1), {});
  draw_view(view, list);
  // Without this wait the work could spill over into the first frames.
  finish_drawing();
}

int quality_level() { return system<Renderer>().quality; }

// A level out of range is brought to the nearest end: −2 becomes 0 and 9 becomes 5. The next frame
// picks it up and resizes the small texture itself.
void set_quality_level(int level) { system<Renderer>().quality = std::clamp(level, 0, kBestQuality); }

void finish_drawing() {
  if (window::is_open()) glFinish();
}

RenderStats& render_stats() {
  static RenderStats stats;
  return stats;
}

}  // namespace engine
