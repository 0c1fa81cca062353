#pragma once

#include "content/content.h"
#include "engine/render/texture.h"

namespace content {

class Painter;

struct Backdrop {
  std::string_view label;
  std::function<void(Painter&)> paint;
  TexturePtr picture, thumbnail;  ///< painted when they are first needed
};

/// The game's own pictures for the photo scene.
std::vector<Backdrop> photo_backdrops();

}  // namespace content
