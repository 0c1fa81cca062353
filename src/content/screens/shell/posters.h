#pragma once

#include "content/content.h"
#include "engine/render/texture.h"

namespace content {

inline constexpr int kPosterCount = 4;

/// A wide picture of a car on the road, each at another place and hour. It is painted when it is first drawn.
TexturePtr poster(int index);

}  // namespace content
