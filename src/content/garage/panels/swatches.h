#pragma once

#include <span>

#include "content/kit/screen/choices.h"
#include "content/vehicles/looks/lists.h"

// Grids of colours and materials for the garage's panels.
namespace content {

/// Twelve lights, white first.
std::span<const Color> light_colors();

/// A button that is all one colour, or that runs from one to another.
screen::Node color_chip(Color color, std::optional<Color> second = {});

/// Chips named `name` and their number; the one that equals `current` is marked.
screen::Node color_grid(std::string_view name, std::span<const Color> colors, std::function<void(Color)> choose,
                        std::function<Color()> current);

/// The same for buttons that store their colour under a key, which names them too.
screen::Node color_swatches(std::string_view key, std::span<const Color> colors);

/// A tile that shows a ball of that material; null is the body's paint.
screen::Node material_tile(const NamedMaterial& choice);

/// A tile of a pattern on black.
screen::Node pattern_tile(const TexturePtr& pattern, Color tint = kWhite);

}  // namespace content
