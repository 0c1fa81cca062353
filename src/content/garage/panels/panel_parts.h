#pragma once

#include "content/kit/screen/late_picture.h"

// What the tuning panels have in common.
namespace content {

inline constexpr double kItemHeight = 116;

/// A button with a late picture over a caption, on a background against which both black and white things show.
screen::Node item_tile(std::string_view caption, std::string_view fallback_icon = "block-helper");

/// The same background for any tile.
screen::Node showcase(screen::Node tile);

inline constexpr double kSaveButtonHeight = 56;

/// Named "Save". It turns green, and says that it has saved, for as long as `is_saved` holds.
screen::Node save_button(screen::Action save, std::function<bool()> is_saved);

}  // namespace content
