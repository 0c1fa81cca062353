#pragma once

#include "content/world/plan/area.h"
#include "content/world/plan/places.h"

namespace content {

inline constexpr double kPavementWidth = 11;

/// A piece of the map that is spoken for.
struct Plot {
  enum class Use {
    kRoad,
    kCorner,  ///< fills a bend, or rounds a junction off
    kPavement,
    kPlace,
  };

  Use use;
  Area area;
  RoadKind kind = RoadKind::kService;
  int link = -1;  ///< of a road or a pavement, in the road graph
  const Place* place = nullptr;

  bool is_roadway() const { return (use == Use::kRoad || use == Use::kCorner) && kind != RoadKind::kPath; }
  bool is_asphalt() const { return is_roadway() || (place && place->cover == Cover::kAsphalt); }
};

std::vector<const Plot*> plots_in(const Area& area);
/// Whether a route passes within a car's turning room of it.
bool is_on_a_route(const Area& area);
/// Whether a pier may stand there, under a route that runs in the air.
bool is_off_the_asphalt(Vec2 point, double radius);
/// Whether a post or a tree may stand there without being in a driver's way.
bool is_off_the_road(Vec2 point, double radius = 1);

}  // namespace content
