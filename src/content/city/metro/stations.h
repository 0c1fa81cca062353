#pragma once

#include <string_view>

#include "content/content.h"
#include "engine/core/math.h"

namespace content {

inline constexpr double kPlatformHeight = 2;  ///< and that of the train's floor
inline constexpr double kCarriageHalfWidth = 4.5;
inline constexpr double kCanopyHeight = 21;
inline constexpr Vec3 kTrainStop{0, 0, 30};  ///< in a station's own space

/// The track runs along a station's own z.
struct MetroStation {
  std::string_view place, title;
  double side;  ///< the sign of x on its platform, which is always to the east
};

inline constexpr MetroStation kCentralStation{"central station", "ایستگاه مرکزی", 1};
inline constexpr MetroStation kNorthStation{"north station", "ایستگاه شمال", -1};
/// From the line's first stop to its last.
inline constexpr MetroStation kMetroStations[] = {kCentralStation, kNorthStation};

}  // namespace content
