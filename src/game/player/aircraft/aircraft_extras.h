#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/game.h"

// What airplanes and helicopters have in common besides flying.
namespace game {

inline constexpr std::string_view kSmokeTrailTemplate = "Effects/Smoke trail";

/// Keeps its object flat on whatever lies under the parent, by which a pilot judges a landing.
class FlightShadow final : public Component {
  void after_frame() override;

  Vec3 cast_from_;
};

/// "down" starts and "up" stops the trail of that name, which is made on first use.
void switch_smoke_trail(Object& aircraft, std::string_view trail_name, std::string_view value);
bool has_gun(const Object& aircraft);
/// Does nothing on an aircraft without one.
void fire_gun(Object& aircraft);

/// In multiplayer a parked aircraft shows only to those who are near it.
void hide_when_far(const Object& aircraft, bool hide);

/// Whether an action that this player asks for is to be done here and now, rather than sent round.
bool acts_at_once(bool forced);
/// Whether this copy is the one that physics moves.
bool is_simulated_here(const Object& aircraft);
/// Units/s, also of a copy that only follows.
Vec3 velocity_of(const Object& aircraft);

}  // namespace game
