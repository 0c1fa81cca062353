/*
 * Builds the gears of a car and evaluates their torque curves. build_gears splits the top speed
 * into equal steps and has curve_of lay three or four keys for each gear, which smooth then rounds
 * off. TorqueCurve::at reads the result as a cubic between neighbouring keys, so keys must be in
 * order of speed.
 */
#include "game/vehicle/car/gears.h"

#include <algorithm>

#include "engine/core/math.h"

namespace game {
namespace {

constexpr int kFewestGears = 3;
constexpr int kMostGears = 8;
constexpr double kRatios[][kMostGears] = {
    {2.0, 1.5, 1.0},
    {2.86, 1.62, 1.0, 0.72},
    {4.23, 2.52, 1.66, 1.22, 1.0},
    {4.35, 2.5, 1.66, 1.23, 1.0, 0.85},
    {4.5, 2.5, 1.66, 1.23, 1.0, 0.9, 0.8},
    {4.6, 2.5, 1.86, 1.43, 1.23, 1.05, 0.9, 0.72},
};

TorqueCurve curve_of(const Gear& gear, int index, int count) {
  const double ratio = gear.maxRatio, shift = gear.targetSpeedForNextGear, top = gear.maxSpeed;
  const double weakest = lerp(1, 0.05, (index + 1.0) / count);
  TorqueCurve curve;
  // First gear pulls hardest from standstill, while later gears start weak and peak at their shift
  // speed.
  if (index == 0) {
    curve.keys = {{0, ratio}, {shift, ratio / 1.25}, {top, weakest}};
    curve.smooth(1, 0.5);
  } else {
    curve.keys = {{0, weakest}, {shift / 3, ratio / 1.1}, {shift, ratio}, {top, weakest}};
    curve.smooth(1, -0.5);
    curve.smooth(2, 0.75);
  }
  return curve;
}

double slope_between(const TorqueCurve::Key& from, const TorqueCurve::Key& to) {
  // Speeds cut to whole numbers can coincide at a low top speed, so an empty span counts as level.
  return to.speed > from.speed ? (to.factor - from.factor) / (to.speed - from.speed) : 0;
}

}  // namespace

double TorqueCurve::at(double speed) const {
  // Finds the first key strictly beyond the speed, so the span below is above zero even where two
  // keys share a speed.
  const auto next = std::ranges::upper_bound(keys, speed, {}, &Key::speed);
  if (next == keys.begin()) return keys.empty() ? 0 : keys.front().factor;
  if (next == keys.end()) return keys.back().factor;
  const Key& last = *std::prev(next);
  const double span = next->speed - last.speed, t = (speed - last.speed) / span;
  return lerp(last.factor, next->factor, smooth_step(0, 1, t)) +
         span * t * (1 - t) * ((1 - t) * last.slope - t * next->slope);
}

void TorqueCurve::smooth(int key, double weight) {
  // The key needs a neighbour on both sides. A weight of 0.5 takes a quarter of the slope before
  // it and three quarters of the one after.
  keys[key].slope =
      lerp(slope_between(keys[key - 1], keys[key]), slope_between(keys[key], keys[key + 1]), (1 + weight) / 2);
}

std::vector<Gear> build_gears(int count, double top_speed, double threshold) {
  std::vector<Gear> gears;
  for (int i = 0; i < count; ++i) {
    // Gear 1 of 5 with a top speed of 200 and a threshold of 0.75 gets a maxSpeed of 80 and shifts
    // at 60.
    Gear gear{.maxRatio = count >= kFewestGears && count <= kMostGears ? kRatios[count - kFewestGears][i] : 0,
              .maxSpeed = static_cast<int>(top_speed * (i + 1) / count),
              .targetSpeedForNextGear = static_cast<int>(top_speed * threshold * (i + 1) / count)};
    gear.torqueCurve = curve_of(gear, i, count);
    gears.push_back(std::move(gear));
  }
  return gears;
}

}  // namespace game
