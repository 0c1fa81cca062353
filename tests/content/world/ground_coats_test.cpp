#include <unordered_map>

#include "content/world/build/ground.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "playtest/conditions/body.h"
#include "support/game_test.h"

namespace content {
namespace {

class GroundCoats : public GameTest {};

struct Facet {
  Vec2 corners[3];  ///< on the map
  int decal;

  bool holds(Vec2 point) const {
    const double a = turn(corners[1] - corners[0], point - corners[0]),
                 b = turn(corners[2] - corners[1], point - corners[1]),
                 c = turn(corners[0] - corners[2], point - corners[2]);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
  }
};

/// The ground's triangles round a place, found by squares of the map.
class GroundMap {
 public:
  static constexpr double kSquare = 20;  // units

  GroundMap(Vec2 middle, double reach) {
    std::vector<std::pair<const Material*, int>> materials;
    for (int surface = 0; surface < kGroundCount; ++surface) {
      materials.emplace_back(soil_material(Ground(surface)).get(), soil_material(Ground(surface))->decal);
    }
    for (int coat = 0; coat <= static_cast<int>(Coat::kAsphalt); ++coat) {
      materials.emplace_back(coat_material(Coat(coat)).get(), coat_material(Coat(coat))->decal);
    }
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
      for (const auto& [mesh, material] : renderer->parts) {
        const auto found = std::ranges::find(materials, material.get(), &std::pair<const Material*, int>::first);
        if (found == materials.end()) continue;
        const std::vector<Vertex>& points = mesh->vertices();
        const std::vector<std::uint32_t>& corners = mesh->indices();
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
          Facet facet{.decal = found->second};
          for (int k = 0; k < 3; ++k)
            facet.corners[k] = on_map(renderer->object().to_world(points[corners[i + k]].position));
          // The largest, a square of bare soil, is some 180 units across.
          if (distance(facet.corners[0], middle) > reach + 200) continue;
          add(std::move(facet));
        }
      }
    }
  }

  const std::vector<Facet>& facets() const { return facets_; }

  /// Whether some facet above that level holds the point; below the lowest level, any facet.
  bool covered(Vec2 point, int above) const {
    const auto found = squares_.find(key(point));
    if (found == squares_.end()) return false;
    return std::ranges::any_of(found->second,
                               [&](int index) { return facets_[index].decal > above && facets_[index].holds(point); });
  }

 private:
  static std::int64_t key(Vec2 point) {
    const glm::ivec2 square = glm::floor(point / kSquare);
    return static_cast<std::int64_t>(square.x) << 32 ^ static_cast<std::uint32_t>(square.y);
  }

  void add(Facet facet) {
    const int index = facets_.size();
    Vec2 low = glm::min(glm::min(facet.corners[0], facet.corners[1]), facet.corners[2]);
    Vec2 high = glm::max(glm::max(facet.corners[0], facet.corners[1]), facet.corners[2]);
    for (double y = std::floor(low.y / kSquare) * kSquare; y <= high.y; y += kSquare) {
      for (double x = std::floor(low.x / kSquare) * kSquare; x <= high.x; x += kSquare)
        squares_[key({x, y})].push_back(index);
    }
    facets_.push_back(std::move(facet));
  }

  std::vector<Facet> facets_;
  std::unordered_map<std::int64_t, std::vector<int>> squares_;
};

// The soil of a cell and each coat of its ground lie only where no higher coat hides them, since a software renderer
// shades every pixel of a triangle before it finds it hidden; and the town's ground has no hole for it.
TEST_F(GroundCoats, LieOnlyWhereNothingAboveHidesThem) {
  player.run("ride Morning Sun");
  prepare_picture();
  const Vec2 middle = on_map(playtest::controlled_body()->position());
  constexpr double kReach = 1200;  // units
  const GroundMap ground(middle, kReach);
  ASSERT_GT(ground.facets().size(), 1000u);
  Random random(3);
  // Further in than a coat's edge reaches over what lies under it.
  constexpr double kDeep = 0.8;  // units
  double hidden = 0, whole = 0;  // square units
  for (const Facet& facet : ground.facets()) {
    const double area = std::abs(turn(facet.corners[1] - facet.corners[0], facet.corners[2] - facet.corners[0])) / 2;
    whole += area;
    for (int i = 0; i < 2; ++i) {
      double a = random.value(), b = random.value();
      if (a + b > 1) std::tie(a, b) = std::pair(1 - a, 1 - b);
      const Vec2 point =
          facet.corners[0] + (facet.corners[1] - facet.corners[0]) * a + (facet.corners[2] - facet.corners[0]) * b;
      bool deep = ground.covered(point, facet.decal);
      for (int k = 0; k < 8 && deep; ++k) deep = ground.covered(point + heading(45.0 * k) * kDeep, facet.decal);
      if (deep) hidden += area / 2;
    }
  }
  EXPECT_LT(hidden / whole, 0.01) << "of the ground's area lies deep under a higher coat";
  int bare = 0;
  random = Random(5);
  for (int i = 0; i < 20'000; ++i) {
    const Vec2 point = middle + heading(random.real(0, 360)) * (kReach * 0.9 * std::sqrt(random.value()));
    // Dug out for what lies under the ground.
    const auto dug = [&](const Plot* plot) {
      return plot->place && plot->place->cover == Cover::kDug && plot->area.contains(point);
    };
    if (!ground.covered(point, -1000) && std::ranges::none_of(plots_in(Area::of_cell(cell_of(point))), dug)) ++bare;
  }
  EXPECT_EQ(bare, 0) << "points of 20,000 with no ground at all, nor dug out";
}

}  // namespace
}  // namespace content
