#pragma once

#include <functional>
#include <string_view>

#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// Something that a player has a car do by name: `car.act(name)`. In a shared game the name goes through the host and
/// every copy of the car performs it. Names are matched exactly, letter case included.
struct CarAction {
  std::string_view name;
  /// A plain action's effect. A row has this or `with_value`.
  std::function<void(Mavik_CarControllerV3&)> effect;
  /// The effect of an action that carries a text, which may come from a peer.
  std::function<void(Mavik_CarControllerV3&, std::string_view value)> with_value;
  /// Asked before anything is sent or done, and again on every copy; false ends the action.
  std::function<bool(Mavik_CarControllerV3&)> guard;
};

/// Adds a row to the table, or replaces the row of that name. The name must be a literal.
void add_car_action(CarAction action);
std::vector<std::string_view> car_action_names();
/// Null for an unknown name.
const CarAction* find_car_action(std::string_view name);

}  // namespace game
