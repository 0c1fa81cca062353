#pragma once

#include "content/content.h"
#include "engine/render/texture.h"

namespace content {

inline constexpr int kPosterCount = 4;

/// A wide picture of the road and the city, each at another hour. It is painted when it is first drawn.
TexturePtr poster(int index);

}  // namespace content
