#include "engine/render/capture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>

#include "engine/device/window.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/offscreen.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

constexpr glm::ivec2 kLargestTile{1920, 1080};

/// Puts back what drawing a picture disturbs, because a lazily painted texture may ask for one in mid-frame.
class SavedState {
 public:
  SavedState() {
    window::require_context();
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_SCISSOR_BOX, scissor_);
    for (auto& [name, value] : numbers_) glGetIntegerv(name, &value);
    for (auto& [feature, on] : features_) on = glIsEnabled(feature);
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;
  ~SavedState() {
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, numbers_[GL_FRAMEBUFFER_BINDING]);
    glUseProgram(numbers_[GL_CURRENT_PROGRAM]);
    glBindVertexArray(numbers_[GL_VERTEX_ARRAY_BINDING]);
    glBindBuffer(GL_ARRAY_BUFFER, numbers_[GL_ARRAY_BUFFER_BINDING]);
    glActiveTexture(numbers_[GL_ACTIVE_TEXTURE]);
    glBlendFuncSeparate(numbers_[GL_BLEND_SRC_RGB], numbers_[GL_BLEND_DST_RGB], numbers_[GL_BLEND_SRC_ALPHA],
                        numbers_[GL_BLEND_DST_ALPHA]);
    for (const auto& [feature, on] : features_) on ? glEnable(feature) : glDisable(feature);
  }

 private:
  GLint viewport_[4], scissor_[4];
  std::map<GLenum, GLint> numbers_{{GL_FRAMEBUFFER_BINDING, 0},  {GL_CURRENT_PROGRAM, 0}, {GL_VERTEX_ARRAY_BINDING, 0},
                                   {GL_ARRAY_BUFFER_BINDING, 0}, {GL_BLEND_SRC_RGB, 0},   {GL_BLEND_DST_RGB, 0},
                                   {GL_BLEND_SRC_ALPHA, 0},      {GL_BLEND_DST_ALPHA, 0}, {GL_ACTIVE_TEXTURE, 0}};
  std::map<GLenum, bool> features_{{GL_BLEND, false},
                                   {GL_DEPTH_TEST, false},
                                   {GL_CULL_FACE, false},
                                   {GL_SCISSOR_TEST, false},
                                   {GL_POLYGON_OFFSET_FILL, false}};
};

/// Parts at a place in the world.
struct Placed {
  const MeshParts* parts;
  Mat3 basis{1};
  Vec3 position;
  Color tint;
};

std::vector<Placed> nearest_detail_of(const Object& root) {
  std::vector<Placed> all;
  for_each_renderer(root, [&](const MeshRenderer& renderer) {
    if (renderer.min_distance > 0) return;
    const Object& object = renderer.object();
    if (renderer.copies().empty()) all.push_back({&renderer.parts, object.basis(), object.position(), renderer.tint});
    for (const Placement& copy : renderer.copies()) {
      all.push_back({&renderer.parts, object.basis() * glm::mat3_cast(euler(0, copy.yaw, 0)) * copy.scale,
                     object.to_world(copy.position), renderer.tint * copy.tint});
    }
  });
  return all;
}

/// Pushes the four sides of the view in until each touches a vertex.
Pose fitted_eye(const std::vector<Placed>& things, const Pose& subject, const Portrait& portrait) {
  const Quat facing = subject.rotation * euler(portrait.pitch, portrait.yaw + 180, 0);
  const Mat3 to_view = glm::mat3_cast(glm::conjugate(facing));
  const double rise = std::tan(radians(portrait.field_of_view / 2)) * portrait.fill;
  const Vec2 slope{rise * portrait.width / portrait.height, rise};
  Vec2 high{-1e30}, low{-1e30};
  for (const Placed& thing : things) {
    for (const auto& [mesh, material] : *thing.parts) {
      if (!material || is_light_or_shade(*material)) continue;
      for (const Vertex& vertex : mesh->vertices()) {
        const Vec3 p = to_view * (thing.basis * Vec3(vertex.position) + thing.position - subject.position);
        high = glm::max(high, Vec2(p) - slope * p.z);
        low = glm::max(low, -Vec2(p) - slope * p.z);
      }
    }
  }
  if (high.x < -1e29) return {subject.position - facing * kForward * 10, facing};
  const Vec2 back = (high + low) / (slope * 2);
  return {subject.position + facing * Vec3{(high - low) / 2, -std::max(back.x, back.y)}, facing};
}

/// Drawn large and shrunk: multisampling would make a software renderer compile every shader anew.
View picture_view(const std::vector<Placed>& things, const Pose& subject, const Portrait& portrait) {
  View view{.lens = {.field_of_view = portrait.field_of_view,
                     .near_clip = 0.01,
                     .clear = Lens::Clear::kColor,
                     .background = kClear},
            .eye = fitted_eye(things, subject, portrait),
            .size = glm::ivec2{portrait.width, portrait.height} * 2,
            .top_row_first = true};
  view.environment.to_sun = view.eye.rotation * Vec3{-0.45, 0.6, -0.66};
  view.environment.ambient = rgb(0xa4a8b0);
  view.environment.sky.ground = rgb(0x77746e);
  return view;
}

void draw_picture(const std::vector<Placed>& things, const View& view) {
  DrawList list(view);
  for (const Placed& thing : things) list.add(*thing.parts, thing.basis, thing.position, thing.tint);
  draw_view(view, list);
}

Image picture(const std::vector<Placed>& things, const Pose& subject, const Portrait& portrait) {
  const SavedState saved;
  const View view = picture_view(things, subject, portrait);
  Offscreen canvas(view.size, false);
  draw_picture(things, view);
  Image image = canvas.read();
  for (Rgba& p : image.pixels) {
    if (p.a == 0 || p.a == 255) continue;
    for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::min(*channel * 255 / p.a, 255);
  }
  return image.resized(portrait.width, portrait.height);
}

struct Picture {
  MeshParts parts;
  Portrait portrait;
};

/// A picture handed over and not drawn yet. Its texture holds the picture, and neither outlasts it.
struct Waiting {
  std::weak_ptr<const Picture> picture;
  std::weak_ptr<Texture> target;
};

std::vector<Waiting>& waiting() {
  static std::vector<Waiting> pictures;
  return pictures;
}

/// The pictures drawn by the GPU that live.
int& pictures_alive() {
  static int count = 0;
  return count;
}

/// Shrinks a canvas's pictures into their tiles: each pixel is the mean of four, weighted by their alpha, with its
/// colour no longer premultiplied, as `Image::resized` gives it. It is kept while any of those pictures lives, so that
/// leaving the garage lets the driver free it with what it compiled for it. Needs the context.
class Shrinker {
 public:
  static const gl::Program& program() {
    if (!kept()) kept() = std::make_unique<Shrinker>();
    return kept()->program_;
  }
  /// Once the last picture has gone.
  static void let_go() {
    if (kept() && window::is_open()) kept()->program_.release();
    kept().reset();
  }

 private:
  static std::unique_ptr<Shrinker>& kept() {
    static std::unique_ptr<Shrinker> shrinker;
    return shrinker;
  }

  gl::Program program_{R"(
void main() {
  // One triangle that covers the picture.
  gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0);
})",
                       R"(
uniform sampler2D large;
uniform ivec2 from;
out vec4 result;
void main() {
  ivec2 at = from + ivec2(gl_FragCoord.xy) * 2;
  vec4 sum = texelFetch(large, at, 0) + texelFetch(large, at + ivec2(1, 0), 0) + texelFetch(large, at + ivec2(0, 1), 0) +
             texelFetch(large, at + ivec2(1, 1), 0);
  result = vec4(sum.rgb / max(sum.a, 1e-6), sum.a / 4.0);
})"};
};

/// Pictures drawn side by side in one canvas, twice as large, each still to be shrunk into its texture. A software
/// renderer finishes a canvas before anything is drawn from it: one canvas for them all is one wait, where a canvas
/// each was a wait for each picture.
class Canvas {
 public:
  /// Draws the waiting pictures, as many as it holds. Needs the context; binds a framebuffer of its own.
  Canvas() {
    constexpr glm::ivec2 kLargest{2048, 2048};  ///< pixels; those that do not fit wait for the next canvas
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::vector<Waiting> later;
    glm::ivec2 next{0}, size{0};
    int row_height = 0;
    for (const Waiting& each : std::exchange(waiting(), {})) {
      std::shared_ptr<const Picture> picture = each.picture.lock();
      if (!picture || each.target.expired()) continue;
      const glm::ivec2 drawn = glm::ivec2{picture->portrait.width, picture->portrait.height} * 2;
      glm::ivec2 place = next;
      if (place.x > 0 && place.x + drawn.x > kLargest.x) place = {0, next.y + row_height};
      if (!pictures.empty() && place.y + drawn.y > kLargest.y) {
        later.push_back(each);
        continue;
      }
      if (place.x == 0) row_height = 0;
      places_.push_back(place);
      next = place + glm::ivec2{drawn.x, 0};
      row_height = std::max(row_height, drawn.y);
      size = glm::max(size, place + drawn);
      pictures.push_back(std::move(picture));
      targets_.push_back(each.target);
    }
    waiting() = std::move(later);
    if (pictures.empty()) return;

    glBindTexture(GL_TEXTURE_2D, large_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, large_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const std::vector<Placed> things{{&pictures[i]->parts}};
      View view = picture_view(things, {}, pictures[i]->portrait);
      view.origin = places_[i];
      draw_picture(things, view);
    }
  }

  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  /// Needs the context; binds the last texture.
  void shrink_into_textures() {
    if (std::ranges::all_of(targets_, [](const auto& target) { return target.expired(); })) return;
    const gl::Program& program = Shrinker::program();
    for (const GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL})
      glDisable(feature);
    glBindVertexArray(0);
    program.use();
    glUniform1i(program.uniform("large"), 0);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
      const TexturePtr target = targets_[i].lock();
      if (!target) continue;
      target->bind_as_target();
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, large_.id());
      glViewport(0, 0, target->width(), target->height());
      glUniform2i(program.uniform("from"), places_[i].x, places_[i].y);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      // A software renderer hands the drawing into each framebuffer to its painters as a batch of its own, which keeps
      // what it drew with until it is taken for new drawing, and it takes the first batch that is done. Filling many
      // textures at once, unwaited, leaves batches that later frames never take again: they would keep this canvas,
      // these pictures and whatever else they drew for as long as the game runs.
      glFinish();
    }
  }

 private:
  std::vector<std::weak_ptr<Texture>> targets_;
  std::vector<glm::ivec2> places_;
  gl::Name large_{gl::Name::kTexture};
  gl::Name depth_{gl::Name::kRenderbuffer};
  gl::Name framebuffer_{gl::Name::kFramebuffer};
};

/// Drawn and not yet shrunk.
std::unique_ptr<Canvas>& drawn() {
  static std::unique_ptr<Canvas> canvas;
  return canvas;
}

/// Once the last picture drawn by the GPU has gone, a canvas still drawn for it has nothing to be shrunk into, and
/// nothing would take it: the driver may free it, its depth and the program that shrinks.
void let_go_of_pictures() {
  drawn().reset();
  waiting().clear();
  Shrinker::let_go();
}

void shrink_drawn() {
  // Taken first: a texture that it shrinks into may ask for the pictures to be finished.
  if (const std::unique_ptr<Canvas> canvas = std::move(drawn())) canvas->shrink_into_textures();
}

/// Shrinks what was drawn, and draws and shrinks what still waits.
void finish_pictures() {
  const SavedState saved;
  shrink_drawn();
  while (!waiting().empty()) Canvas().shrink_into_textures();
}

void build_what_shows(Object& object) {
  if (auto* pending = object.get<BuildWhenShown>()) pending->build_now();
  for (Object* child : std::vector(object.children())) {
    if (child->active_self()) build_what_shows(*child);
  }
}

Image opaque(Image image) {
  for (Rgba& pixel : image.pixels) pixel.a = 255;
  return image;
}

}  // namespace

Image capture_frame() {
  start_renderer();
  prepare_picture();
  Offscreen canvas(window::size(), true);
  gl::redirect_screen(canvas.framebuffer());
  draw_frame();
  gl::redirect_screen(0);
  Image image = opaque(canvas.read());
  image.flip_vertically();
  return image;
}

Image capture_camera(const Camera& camera, int width, int height) {
  const SavedState saved;
  // The world is made, and the mirrors drawn, only for frames that are drawn: this picture is taken between two.
  prepare_picture();
  draw_camera_targets();
  View view = view_of(camera, {width, height});
  view.top_row_first = true;
  view.tile = glm::min(view.size, kLargestTile);
  Image image(width, height);
  for (int y = 0; y < height; y += view.tile.y) {
    for (int x = 0; x < width; x += view.tile.x) {
      view.origin = {-x, -y};
      Offscreen canvas(view.tile, true);
      draw_scene(view);
      image.paste(canvas.read(), x, y);
    }
  }
  return opaque(std::move(image));
}

bool pictures_wait() {
  return std::ranges::any_of(waiting(), [](const Waiting& each) { return !each.target.expired(); });
}

void start_pictures() {
  if (waiting().empty() && !drawn()) return;
  const SavedState saved;
  // One that the last frame left holds pictures that went before any screen showed them.
  shrink_drawn();
  if (!waiting().empty()) drawn() = std::make_unique<Canvas>();
}

Pose framing(const Object& root, const Portrait& portrait) {
  return fitted_eye(nearest_detail_of(root), root.pose(), portrait);
}

Image picture_of(Object& root, const Portrait& portrait) {
  build_what_shows(root);
  return picture(nearest_detail_of(root), root.pose(), portrait);
}

Image picture_of(const MeshParts& parts, const Portrait& portrait) { return picture({{&parts}}, {}, portrait); }

TexturePtr picture_texture(MeshParts parts, const Portrait& portrait) {
  auto picture = std::make_shared<const Picture>(std::move(parts), portrait);
  // The first that is drawn draws those that wait with it.
  ++pictures_alive();
  const TexturePtr texture(new Texture(portrait.width, portrait.height, [picture](Texture&) { finish_pictures(); }),
                           [](Texture* gone) {
                             delete gone;
                             if (--pictures_alive() == 0) let_go_of_pictures();
                           });
  std::erase_if(waiting(), [](const Waiting& each) { return each.target.expired(); });
  waiting().push_back({picture, texture});
  return texture;
}

}  // namespace engine
