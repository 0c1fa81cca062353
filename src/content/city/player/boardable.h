#pragma once

#include "content/content.h"
#include "engine/scene/templates.h"
#include "game/city/props/culling.h"
#include "game/player/boarding/boarding_trigger.h"

namespace content {

/// Gives a vehicle that is otherwise complete the trigger of its kind, a few steps larger than it is.
BoardingTrigger& add_boarding_trigger(Object& vehicle, PlayerTypeSelected mode, std::string_view name);

/// Makes one vehicle of the city known by a name of its own, under which the host of a shared game builds it again.
void register_boardable(PlayerTypeSelected mode, std::string_view name, Builder builder);
Object& add_boardable(PlayerTypeSelected mode, std::string_view name, const Pose& pose);
/// The same, but it is built and shown only while the player is within `reach`.
optimizecar& add_placeholder(PlayerTypeSelected mode, std::string_view name, const Pose& pose, double reach);

/// What stands in for a vehicle in a shared game, while it is parked far from everybody; `dress` gives it its meshes.
/// A builder that adds none gets the vehicle's larger parts, merged.
void add_proxy(Object& vehicle, Vec3 origin, Builder dress);

}  // namespace content
