#pragma once

#include "content/kit/screen/screen.h"

namespace content {

/// Gives every accessory selector its entry in the customise menu.
void register_selector_panels();

/// A selector's items over its save button. The few items of a selector that shares the key of this one come too.
screen::Node selector_panel(Object& car, std::string_view selector);

/// The name of an item's button: "Item" and its number, or on a shared panel, the guest selector's name and the number.
std::string item_button(std::string_view selector, int item);

}  // namespace content
