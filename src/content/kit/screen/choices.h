#pragma once

#include "content/kit/screen/screen.h"

namespace content::screen {

/// A grid of buttons, named `name` and their number from 0, of which the one that `current` gives is marked.
Node choices(std::string_view name, int columns, const Nodes& buttons, std::function<void(int)> choose,
             std::function<int()> current);

/// Runs `update` when the node is shown and in every frame that it is, to keep it true to what it shows.
Node kept_up(Node node, Action update);

}  // namespace content::screen
