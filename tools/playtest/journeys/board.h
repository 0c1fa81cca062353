#pragma once

#include "game/player/boarding/boarding_trigger.h"
#include "playtest/driver.h"

namespace playtest {

/// By the walking stick, round whatever is in the way. It stops early once `arrived` holds.
void walk_to(Driver& player, Vec3 point, const std::function<bool()>& arrived = {});
/// The trigger of the vehicle with that `Prefab_Name_obj`. One that is only a placeholder is woken for a moment.
BoardingTrigger& vehicle_named(std::string_view name);
/// The trigger of this player's own car; null while there is none.
BoardingTrigger* own_car();
/// Walks until the vehicle's boarding button shows.
void walk_up_to(Driver& player, const BoardingTrigger& vehicle);
/// Walks there, gets in and waits until it can be driven.
void board(Driver& player, const BoardingTrigger& vehicle);
/// The vehicle that the route guide leads to, or else the own car.
void board(Driver& player);
void leave(Driver& player);

}  // namespace playtest
