#pragma once

#include "content/accessories/frame/fitting.h"

namespace content {

/// What a sidewall selector chooses from; the first is plain.
const std::vector<std::shared_ptr<Texture>>& sidewall_textures();
/// A ring on each tyre's outer wall, with that material.
Fitting sidewalls(const MaterialPtr& material);

}  // namespace content
