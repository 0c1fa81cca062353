#pragma once

#include <string_view>
#include <vector>

#include "content/kit/shapes/outline.h"

// The way from each point of a route to the next is a straight line, paved and free of obstacles.
namespace content {

enum class Travel { kDriven, kWalked, kFlown };

struct MissionRoute {
  std::string_view name;
  Travel travel;
  Path points;
};

const std::vector<MissionRoute>& mission_routes();
/// By its name, such as "Pos_Leve1_1". Throws if there is none.
const Path& mission_route(std::string_view name);

/// Somewhere that the phone can lead the player to.
struct Destination {
  int id;
  std::string_view name;
  std::string_view icon;
  std::string_view table;  ///< the name of its route; empty for a single point
  Path route;              ///< ends at the place
};

struct DestinationGroup {
  std::string_view title;
  std::vector<Destination> places;
};

const std::vector<DestinationGroup>& destination_groups();
/// Those of all groups.
const std::vector<Destination>& destinations();

}  // namespace content
