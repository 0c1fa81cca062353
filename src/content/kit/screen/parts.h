#pragma once

#include "content/kit/screen/screen.h"

// What the kit's own files build from.
namespace content::screen {

/// An empty element.
Node blank(std::string_view name);
/// Gives it a rounded background with the theme's fine outline.
Node backed(Node node, Color color, double radius);
/// Adds an icon and a label, each only if it is not empty.
Node captioned(Node node, std::string_view icon, double icon_size, std::string_view label);

}  // namespace content::screen
