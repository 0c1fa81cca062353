/*
 * Makes noise without a stored table: each grid corner seeds a `Random` of its own, and a point
 * blends the four corners around it. `layered_noise` sums finer copies and divides by their total
 * weight.
 */
#include "engine/core/noise.h"

#include "engine/core/random.h"

namespace engine {

double noise(Vec2 point, int seed, int period) {
  const Vec2 cell = glm::floor(point), within = point - cell, t = within * within * (3.0 - 2.0 * within);
  const auto corner = [&](int dx, int dy) {
    const auto wrapped = [&](double whole) {
      // The half keeps rounding away from a cell's edge: with period 4, corner −1 gives 3.5 and so
      // 3.
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(period ? repeat(whole + 0.5, period) : whole));
    };
    return Random(wrapped(cell.x + dx) * 73856093 + wrapped(cell.y + dy) * 19349663'0001 + seed * 83492791ull).value();
  };
  return lerp(lerp(corner(0, 0), corner(1, 0), t.x), lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

double layered_noise(Vec2 point, int layers, int seed, int period) {
  double sum = 0, total = 0;
  for (int layer = 0; layer < layers; ++layer) {
    const int fineness = 1 << layer;
    sum += noise(point * fineness, seed + layer * 101, period * fineness) / fineness;
    total += 1.0 / fineness;
  }
  return sum / total;
}

}  // namespace engine
