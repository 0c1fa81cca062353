#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The game-over id with which a mission ends when a car touches the collider of that name in that step, if it does.
std::optional<int> game_over_by_contact(int level, int step, std::string_view collider_name);

}  // namespace game
