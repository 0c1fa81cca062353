#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// What the creator of the car that a component sits on has saved; without a car, what this device has.
class OwnerChoices {
 public:
  explicit OwnerChoices(const Component& on_car);

  int whole(std::string_view key, int fallback = 0) const;
  double real(std::string_view key, double fallback) const;
  bool flag(std::string_view key, bool fallback) const;
  Color color(std::string_view key, Color fallback) const;
  std::string text(std::string_view key, std::string_view fallback) const;

 private:
  std::string creator_;
};

}  // namespace game
