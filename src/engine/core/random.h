#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine. Content seeds its own, so that a model or a
/// street always comes out the same; the rules share `rng()`.
class Random {
 public:
  constexpr explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  constexpr std::uint64_t bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }
  /// 0..1
  constexpr double value() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
  constexpr double real(double low, double high) { return low + (high - low) * value(); }
  /// Excludes `high`; gives `low` for an empty range.
  constexpr int whole(int low, int high) {
    return high <= low ? low : low + static_cast<int>(bits() % static_cast<std::uint64_t>(high - low));
  }
  constexpr bool chance(double probability) { return value() < probability; }
  constexpr auto& pick(auto& choices) { return choices[whole(0, static_cast<int>(std::size(choices)))]; }
  Vec3 direction() {
    const double height = real(-1, 1), turn = real(0, 2 * kPi), radius = std::sqrt(1 - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
  }
  Vec3 inside_unit_sphere() {
    const Vec3 way = direction();
    return way * std::cbrt(value());
  }

 private:
  std::uint64_t state_;
};

/// The game's one generator. Seed it with `rng() = Random(seed)`.
inline Random& rng() {
  static Random shared;
  return shared;
}

}  // namespace engine
