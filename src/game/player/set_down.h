#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Puts a body that the game moves at a stroke (a dialled thing, a car at a mission's start) in the free room nearest
/// `wanted`, turned as it is, and stops it. Where there is no room near, it goes to `wanted`.
void set_down(Object& body, Vec3 wanted);
/// The same for the walker, who keeps room round him to walk off in. `left` is what he steps out of: the way to the
/// room runs from the middle of that, and may cross it, but no other solid.
void set_down_walker(Object& walker, Vec3 wanted, const Object* left = nullptr);
/// Where a walker who is not made yet finds room on stepping out of `left` at `wanted`.
Vec3 room_for_walker(Vec3 wanted, const Object& left);

}  // namespace game
