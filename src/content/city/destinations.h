#pragma once

#include "content/content.h"
#include "engine/core/math.h"

namespace content {

/// A place to which the phone can lead.
struct Destination {
  int id;
  std::string_view name, icon;
  std::vector<Vec3> route;  ///< ends at the place; a fixed point has nothing else
};

struct DestinationGroup {
  std::string_view title;
  std::vector<Destination> places;
};

const std::vector<DestinationGroup>& destination_groups();

}  // namespace content
