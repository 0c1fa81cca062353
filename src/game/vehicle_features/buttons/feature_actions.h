#pragma once

namespace game {

/// Adds the actions of doors, windows, wipers, turning parts and boosts to the cars' table, listens for other players'
/// option buttons and gate codes, and shares the saved keys that those read for a car's owner.
void register_feature_actions();

}  // namespace game
