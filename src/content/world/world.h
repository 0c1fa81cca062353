#pragma once

#include <functional>

#include "content/content.h"
#include "engine/scene/object.h"

namespace content {

inline constexpr Vec3 kCityStart{-1695.2, 59.2, 22.8};

/// The land with all that stands on it, streamed around the camera and every free body.
void add_world();

/// Something that exists only while the camera is within `reach`: `build` fills an object at that pose, each time anew.
Object& add_while_near(std::string_view name, const Pose& pose, double reach, std::function<void(Object&)> build);

}  // namespace content
