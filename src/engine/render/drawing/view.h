#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"

namespace engine {

/// One picture to draw: from where, through what, in what light, and into which pixels of the bound framebuffer.
struct View {
  Lens lens;
  Pose eye;
  Environment environment;
  glm::ivec2 size;             ///< of the whole picture, in pixels
  glm::ivec2 origin{0, 0};     ///< where its first pixel lies in the framebuffer; negative for a tile
  glm::ivec2 tile{0, 0};       ///< the framebuffer's size, where it holds only a part of the picture
  bool top_row_first = false;  ///< as textures and images are; the screen starts at the bottom
  const Texture* target = nullptr;

  double aspect() const { return static_cast<double>(size.x) / size.y; }
};

class DrawList;

/// The camera's view of the scene as it stands.
View view_of(const Camera& camera, glm::ivec2 size);
/// Draws everything that is running.
void draw_scene(const View& view);
/// Clears as the lens says, and draws that list.
void draw_view(const View& view, DrawList& list);

}  // namespace engine
