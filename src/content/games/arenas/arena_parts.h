#pragma once

#include "content/kit/model.h"
#include "engine/scene/templates.h"

namespace content {

/// A hidden root whose content is built when it is first shown.
Object& add_arena_space(std::string_view name, const Pose& pose, Builder build);

/// Lets cars stand on that shape and run into it.
void make_solid(Object& arena, const Shape& shape);

enum class Outcome { kLoses, kWins };
/// A box that ends the round of whoever drives or falls into it.
void add_zone(Object& arena, Outcome outcome, Vec3 center, Vec3 size, double yaw = 0);

/// Two posts and a board across them, standing on y = 0 and read from −z.
Model gate(double width, std::string_view text, Tint color, std::string_view icon);

/// A car's origin, a little above that point of an arena's floor.
Pose start_point(const Object& arena, Vec3 on_floor, double yaw = 0);

}  // namespace content
