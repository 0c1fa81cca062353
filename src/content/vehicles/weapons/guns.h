#pragma once

#include "content/kit/model.h"
#include "engine/audio/audio_source.h"
#include "game/vehicle_features/weapons/gun.h"

namespace content {

AudioSource& add_far_sound(Object& object, AudioClipPtr clip);
/// It goes off whenever its object is enabled.
void add_loud_explosion(Object& object, double radius);
/// A tall red line that marks a missile's target.
const Model& target_beam();

/// A gun with its pool of shells, on a new child at its muzzle. Keep the muzzle clear of the carrier's colliders.
game::Tank_Script& add_gun(Object& carrier, game::Tank_Script::Type_Script type, Vec3 muzzle);

/// The gun turret of the city, standing on y = 0.
inline constexpr std::string_view kAutoTurretTemplate = "Weapons/Automatic turret";

void register_guns();

}  // namespace content
