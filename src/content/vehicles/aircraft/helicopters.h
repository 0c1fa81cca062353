#pragma once

#include "content/content.h"
#include "game/player/aircraft/helicopter.h"

namespace content {

enum class HelicopterKind { kCivil, kRescue, kPolice, kGunship };

/// Of a helicopter's origin, standing on its skids.
inline constexpr double kHelicopterHeight = 2.8;

/// Builds a parked helicopter on `root`.
void build_helicopter(Object& root, HelicopterKind kind);

/// The body and the controller of whatever flies on the helicopter's controls, parked and with no looks or colliders.
game::HelicopterController& add_rotor_flight(Object& root, double mass);

/// Sets the figures with which rotor flight answers its buttons well, for a body with these drags and inertia.
void tune_rotor_flight(game::RotorFlight& flight);

/// A rotor on a new child; a tail rotor stands on edge.
game::HeliRotorController& add_rotor(Object& parent, Vec3 hub, int blades, double radius, bool tail = false);

}  // namespace content
