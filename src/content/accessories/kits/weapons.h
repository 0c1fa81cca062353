#pragma once

#include "content/accessories/frame/fitting.h"

// Weapons for the roof and for the army's trailers. Each is added to a fitting as parts that stand on `base`.
namespace content {

inline constexpr int kMissileDesigns = 10, kRocketRackDesigns = 6;

/// "Turret" > "Barrel" > "Muzzle".
void add_turret(Fitting& fitting, Vec3 base, double size, Tint color);
/// "Launcher" > "Missile". The last three designs are drones.
void add_missile(Fitting& fitting, Vec3 base, int design, double size);
/// "Launcher" > "Rocket 1", "Rocket 2" and so on.
void add_rocket_rack(Fitting& fitting, Vec3 base, int design, double size);

}  // namespace content
