/*
 * Paints a frame into a DrawList and sends it to the screen with OpenGL ES, one draw call for each
 * batch. The paint callback also fills the glyph atlas, so it may run several times a frame and
 * must be repeatable. Upload then has to come before the draw calls, as it binds the vertex array
 * they read.
 */
#include "engine/ui/drawer.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/device/window.h"

namespace engine::ui {
namespace {

// Shapes get their soft edges from their triangles, so that a pixel costs one look-up and nothing more.
constexpr std::string_view kVertexShader = R"(
uniform vec2 screen_size;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_color;
out vec2 uv;
out vec4 color;
void main() {
  uv = vertex_uv;
  color = vertex_color;
  gl_Position = vec4((position / screen_size * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// Shapes without a texture take their uv from the atlas's solid spot, so one program serves
// pictures, glyphs and plain colour.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = color * texture(picture, uv); })";

// With a buffer bound, OpenGL reads these pointer parameters as byte offsets into it.
const void* buffer_offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Drawer::Drawer() : program_(kVertexShader, kFragmentShader) {}

void Drawer::draw(const std::function<void(DrawList&)>& paint) {
  glActiveTexture(GL_TEXTURE0);
  list_.clear();
  paint(list_);
  // A full atlas grows until this frame's glyphs fit in it; at its highest it is only emptied.
  for (bool growing = true; atlas_.full() && growing;) {
    // Read before the clear, which may change the height. Clearing also makes the uvs in the list
    // stale, hence the new paint. At the highest size this pass is the last, even if the atlas
    // fills up again.
    growing = atlas_.height() < GlyphAtlas::kHighest;
    atlas_.clear();
    list_.clear();
    paint(list_);
  }
  if (list_.indices().empty()) return;

  const glm::ivec2 screen = window::size();
  gl::bind_screen();
  program_.use();
  glUniform2f(program_.uniform("screen_size"), screen.x, screen.y);
  upload();
  glEnable(GL_BLEND);
  // Alpha has its own factors so that it adds up as coverage: 0.5 over an empty pixel gives 0.5,
  // where GL_SRC_ALPHA would give 0.25, and an opaque pixel stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  const std::vector<DrawList::Batch>& batches = list_.batches();
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const auto& [texture, clip, first] = batches[i];
    const std::size_t end = i + 1 < batches.size() ? batches[i + 1].first_index : list_.indices().size();
    // Rounds outward to whole pixels, and keeps `high` from falling below `low`, because glScissor
    // rejects a negative size.
    const glm::ivec2 low = glm::floor(clip.min), high = glm::max(glm::ceil(clip.max), Vec2(low));
    // OpenGL counts y from the bottom: on a screen 800 high, a clip from 100 to 300 starts at 500.
    glScissor(low.x, screen.y - high.y, high.x - low.x, high.y - low.y);
    texture ? texture->bind() : atlas_.bind();
    glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT, buffer_offset(first * sizeof(std::uint32_t)));
  }
  // A scissor left on would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // Unbound so that an index buffer bound elsewhere later doesn't replace the one recorded here.
  glBindVertexArray(0);
}

void Drawer::upload() {
  using Vertex = DrawList::Vertex;
  const auto fill = [](GLenum target, gl::Name& buffer, const auto& items) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, items.size() * sizeof(items[0]), items.data(), GL_STREAM_DRAW);
  };
  // Bound first, because it records the index buffer and the attributes set below. Each attribute
  // pointer in turn takes the array buffer bound at that moment.
  glBindVertexArray(vertex_array_.id());
  fill(GL_ARRAY_BUFFER, vertex_buffer_, list_.vertices());
  fill(GL_ELEMENT_ARRAY_BUFFER, index_buffer_, list_.indices());
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), buffer_offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), buffer_offset(offsetof(Vertex, uv)));
  // GL_TRUE maps the bytes 0 to 255 onto 0 to 1, as the shader expects.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), buffer_offset(offsetof(Vertex, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

}  // namespace engine::ui
