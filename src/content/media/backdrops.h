#pragma once

#include "content/content.h"
#include "engine/render/texture.h"

namespace content {

struct Backdrop {
  std::string_view label;
  TexturePtr picture, thumbnail;  ///< painted when they are first needed
};

/// The game's own pictures for the photo scene.
std::vector<Backdrop> photo_backdrops();

}  // namespace content
