#include "content/world/plan/relief.h"

#include "content/world/plan/land_use.h"
#include "content/world/plan/regions.h"
#include "content/world/plan/towns.h"
#include "engine/core/noise.h"

namespace content {
namespace {

constexpr int kCoarse = 8, kFine = 32;  // squares along a cell's side
/// Hills begin farther from a road than a square's diagonal, so that none reaches under it.
constexpr double kFootOfHills = 95, kFullHills = 620;

/// A round hill or hollow that roads do cross.
struct Mound {
  Vec2 center;
  double top_radius, foot_radius, rise;
  double easing;  ///< the share of the slope over which it steepens, at either end
};

constexpr Mound kMounds[] = {
    {{-1680, -5270}, 128, 660, 203.8 - kGroundLevel, 0.2},   // the village
    {{24770, -4497}, 270, 900, 152.59 - kGroundLevel, 0.3},  // the cave
    {{1497, 6361}, 18, 104, 52.18 - kGroundLevel, 0.5},      // the basement
};

double rise_of(const Mound& mound, Vec2 point) {
  return mound.rise *
         eased(inverse_lerp(mound.foot_radius, mound.top_radius, distance(point, mound.center)), mound.easing);
}

/// Where something paved lies on a mound, the ground needs a grid too fine for a car to feel.
bool is_fine(glm::ivec2 cell) {
  const Area square = Area::of_cell(cell);
  return std::ranges::any_of(kMounds, [&](const Mound& mound) {
    if (square.distance_to(mound.center) > mound.foot_radius) return false;
    return std::ranges::any_of(plots_in(square), [&](const Plot* plot) {
      return Area(square.inside(plot->area.corners())).distance_to(mound.center) < mound.foot_radius;
    });
  });
}

Relief make_relief(glm::ivec2 cell) {
  Relief relief{.corner = Vec2(cell) * kCellSize, .squares = is_fine(cell) ? kFine : kCoarse};
  const Area around = Area::between(relief.corner - kFullHills, relief.corner + kCellSize + kFullHills);
  std::vector<Area> built_up;
  for (const Town& town : towns()) {
    if (town.area().overlaps(around)) built_up.push_back(town.area());
  }
  const std::vector<const Plot*> plots = plots_in(around);
  const auto rise_at = [&](Vec2 point) {
    double clear = kFullHills, rise = 0;
    for (const Area& area : built_up) clear = std::min(clear, area.distance_to(point));
    for (const Plot* plot : plots) {
      if (clear > kFootOfHills) clear = std::min(clear, plot->area.distance_to(point));
    }
    for (const Mound& mound : kMounds) rise += rise_of(mound, point);
    if (clear <= kFootOfHills) return rise;
    const double hills = std::pow(inverse_lerp(0.3, 0.8, layered_noise(point / 1100, 4, 3)), 1.4);
    return rise + hills * hill_height_at(point) * smooth_step(kFootOfHills, kFullHills, clear);
  };
  for (int row = 0; row <= relief.squares; ++row) {
    for (int column = 0; column <= relief.squares; ++column) relief.rises.push_back(rise_at(relief.point(column, row)));
  }
  relief.level = std::ranges::all_of(relief.rises, [](float rise) { return rise == 0; });
  if (relief.squares == kCoarse) return relief;

  // A side that meets a coarse cell must follow that one's straight edges, or there would be cracks.
  constexpr int kRow = kFine + 1, kRatio = kFine / kCoarse;
  const auto straighten = [&](glm::ivec2 towards, int first, int stride) {
    if (is_fine(cell + towards)) return;
    const auto rise = [&](int i) -> float& { return relief.rises[first + i * stride]; };
    for (int i = 0; i < kFine; ++i)
      rise(i) = lerp(rise(i - i % kRatio), rise(i - i % kRatio + kRatio), 1.0 * (i % kRatio) / kRatio);
  };
  straighten({0, -1}, 0, 1);
  straighten({0, 1}, kFine * kRow, 1);
  straighten({-1, 0}, 0, kRow);
  straighten({1, 0}, kFine, kRow);
  return relief;
}

}  // namespace

double Relief::rise_at(Vec2 point) const {
  if (level) return 0;
  const Vec2 grid = (point - corner) / step();
  const glm::ivec2 square = glm::clamp(glm::ivec2(glm::floor(grid)), 0, squares - 1);
  const Vec2 t = grid - Vec2(square);
  const double near = rise(square.x, square.y), far = rise(square.x + 1, square.y + 1);
  const double side = t.x > t.y ? rise(square.x + 1, square.y) : rise(square.x, square.y + 1);
  return near + (side - near) * std::max(t.x, t.y) + (far - side) * std::min(t.x, t.y);
}

const Relief& relief_of(glm::ivec2 cell) {
  // A few hundred bytes each: the whole world would fit.
  static std::map<std::pair<int, int>, Relief> known;
  const auto found = known.find({cell.x, cell.y});
  return found != known.end() ? found->second : known[{cell.x, cell.y}] = make_relief(cell);
}

double ground_height(Vec2 point) { return kGroundLevel + relief_of(cell_of(point)).rise_at(point); }

}  // namespace content
