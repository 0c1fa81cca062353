#pragma once

#include <span>
#include <string_view>

#include "content/content.h"
#include "content/garage/menu/tuning_places.h"

namespace content {

/// How the garage offers one selector.
struct Accessory {
  std::string_view name;  ///< of its row in the selector table
  std::string_view label;
  std::string_view icon;
  TuningCategory category;
  CarView view;
  std::string_view place;  ///< the part of the car that it has to itself
};

/// In the order of the menu.
std::span<const Accessory> accessories();
/// Throws if there is none of that name.
const Accessory& accessory(std::string_view name);

/// The item that a car has until one is chosen; 0 if none of them looks like the plain car.
int stock_item(std::string_view selector);
/// The selector whose key and panel this one shares; empty for most.
std::string_view partner_of(std::string_view selector);
/// What missions and hints call an item; empty for most.
std::string_view item_label(std::string_view selector, int item);

}  // namespace content
