#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// Gives every accessory selector its entry in the customise menu.
void register_selector_panels();

/// A selector's items, named "Item" and their number, over its save button.
screen::Node selector_panel(Object& car, std::string_view selector);

}  // namespace content
