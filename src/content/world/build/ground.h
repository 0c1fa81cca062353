#pragma once

#include "content/world/build/scenery.h"
#include "content/world/plan/land_use.h"
#include "content/world/plan/relief.h"

namespace content {

/// The coats of the ground, from the lowest up. All lie at the same height; a later one shows over an earlier one.
enum class Coat { kSoil, kField, kLawn, kPaving, kAsphalt, kWear, kPaint };
inline constexpr int kCoatCount = 7;

/// For a shape whose uv is `Shape::uv_tiled(kCoatTile, kCoatTile)`.
const MaterialPtr& coat_material(Coat coat);
/// The bare land of a cell, which looks like what its wheels feel.
const MaterialPtr& soil_material(Ground surface);
inline constexpr double kCoatTile = 25;
inline constexpr Tint kAsphaltGrey = 0x66686c, kTyreWorn = 0x57595d, kPavingBeige = 0xcfc4b0, kRoadWhite = 0xe8e8e2,
                      kRoadYellow = 0xe8b830;

/// Lays one cell's ground: the soil, and whatever is spread on it.
class CellGround {
 public:
  CellGround(Scenery& scenery, glm::ivec2 cell);

  const Area& square() const { return square_; }
  const std::vector<const Plot*>& plots() const { return plots_; }

  /// Spreads a convex outline of the map over the ground, as far as it lies in the cell. With a surface, wheels feel
  /// it.
  void spread(const Outline& outline, Coat coat, Color color, std::optional<Ground> surface = {});
  void finish();

 private:
  void lay_soil();
  void lay_plots();
  /// Rain water that stands in the low places of a road.
  void lay_puddles(const Area& road);
  /// Calls `visit` with each flat piece of the outline that is left round the hole.
  void for_each_facet(const Outline& outline, const std::function<void(const Outline&)>& visit) const;
  void add_facet(Geometry& geometry, const Outline& facet, Color color, double lift = 0) const;
  Geometry::Point point_at(Vec2 place, Color color) const;
  /// Leaves out of each coat what higher coats hide, so that nothing is drawn twice over.
  void cut_hidden_coats();

  Scenery& scenery_;
  const Relief& relief_;
  Area square_;
  std::vector<const Plot*> plots_;
  std::optional<Area> hole_;
  bool snowy_ = false;
  Ground soil_ = kGrass;
  std::array<Geometry, kCoatCount> coats_;
  /// What each coat covers, in the cell's own space.
  std::array<std::vector<Outline>, kCoatCount> covers_;
  Geometry puddles_;
  std::array<Geometry, kGroundCount> surfaces_;
};

}  // namespace content
