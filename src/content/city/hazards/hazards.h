#pragma once

#include <string_view>

#include "content/content.h"

namespace content {

/// It drives at the player and shells them.
inline constexpr std::string_view kChasingTankTemplate = "Hazards/Tank";

void register_hazards();
/// The barrel yard, the forbidden city's tank and mines, and the edge of the world.
void add_hazards();
/// The musical road, the boards, the warning lamps and the cars with alarms.
void add_roadside_attractions();

}  // namespace content
