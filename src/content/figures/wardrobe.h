#pragma once

#include <string_view>
#include <vector>

#include "content/figures/person.h"

namespace content {

inline constexpr Color kUsualHatColor = rgb(0x1f6fd0);

struct Wearable {
  std::string_view label;
  /// Around its slot's place. What takes the hat colour is made of `dyed`.
  Model (*model)(const Finish& dyed);
};

/// A place on the walker, and what can be worn there.
struct WardrobeSlot {
  std::string_view name;  ///< the start of its saved key
  std::string_view icon, label;
  std::string_view joint;
  Vec3 place;
  int usual;  ///< what is worn until the player chooses; −1 is nothing
  std::vector<Wearable> items;
};

const std::vector<WardrobeSlot>& wardrobe();

/// A costume that hides a figure's trunk and head.
Model snowman_costume();

}  // namespace content
