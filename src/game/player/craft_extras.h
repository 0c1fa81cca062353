#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/game.h"

// What aircraft, bikes and mounts have in common besides moving.
namespace game {

inline constexpr std::string_view kSmokeTrailTemplate = "Effects/Smoke trail";

/// Keeps its object flat on whatever lies under the parent, by which a pilot judges a landing.
class FlightShadow final : public Component {
  void after_frame() override;

  Vec3 cast_from_;
};

/// "down" starts and "up" stops the trail of that name, which is made on first use.
void switch_smoke_trail(Object& craft, std::string_view trail_name, std::string_view value);
bool has_gun(const Object& craft);
/// Does nothing on a craft without one.
void fire_gun(Object& craft);

/// In multiplayer a parked craft shows only to those who are near it.
void hide_when_far(const Object& craft, bool hide);

/// Whether an action that this player asks for is to be done here and now, rather than sent round.
bool acts_at_once(bool forced);
/// Whether this copy is the one that physics moves.
bool is_simulated_here(const Object& craft);
/// Units/s, also of a copy that only follows.
Vec3 velocity_of(const Object& craft);

}  // namespace game
