/*
 * Turns a far goal into a few corners on the ground. `way_to` first tries the straight line, and
 * where that is blocked it runs a grid search and drops the grid points that a straight run can
 * skip. Both rest on the same two probes, a ray down for the ground and a box for obstacles, and
 * both probes leave out the body itself.
 */
#include "playtest/pilot/way_finder.h"

#include <queue>

#include "engine/physics/casts.h"

namespace playtest {
namespace {

constexpr double kHorizon = 260;                    // units
constexpr double kNearEnough = 7;                   // units from the goal, which may itself be solid
constexpr double kSteepest = 0.8;                   // rise over run
constexpr double kRoomFactor = 2.2;                 // of the body's width: what it likes to have clear
constexpr double kStepOver = 0.9, kHeadroom = 2.6;  // units over the ground
constexpr int kMostPlaces = 5000;

}  // namespace

// The ray starts `climb` above the point and ends `climb` + 3 below it: with a climb of 1, from 1
// above to 4 below. Nothing comes back over a deeper drop.
std::optional<Vec3> WayFinder::ground_near(Vec3 point, double climb) const {
  const auto hit = raycast(point + kUp * climb, -kUp, 2 * climb + 3, {.skip = &body_});
  return hit ? std::optional(hit->point) : std::nullopt;
}

bool WayFinder::is_blocked(Vec3 from, Vec3 to, double width) const {
  const Pose middle{(from + to) / 2 + kUp * (kStepOver + kHeadroom) / 2, look_rotation(to - from)};
  return !overlap_box(middle, {width, kHeadroom - kStepOver, distance(from, to)}, {.skip = &body_}).empty();
}

// Goes from one ground hit to the next, so it follows slopes. With a width of 2, a run of 10 units
// is tested in strides of 4, 4 and 2. The height of `to` plays no part.
bool WayFinder::is_straight_way(Vec3 from, Vec3 to) const {
  const double stride = 2 * width_;
  const Vec3 heading = normalized(flat(to - from));
  for (double left = std::min(length(flat(to - from)), kHorizon); left > 0.1; left -= stride) {
    const std::optional<Vec3> next = ground_near(from + heading * std::min(left, stride), stride * kSteepest);
    if (!next || is_blocked(from, *next, width_ * kRoomFactor)) return false;
    from = *next;
  }
  return true;
}

/// A*, on a grid whose places are told apart by their height too.
std::vector<Vec3> WayFinder::search(Vec3 start, Vec3 goal) const {
  struct Place {
    Vec3 point;
    double cost;
    int from;
  };
  const double cell = 1.5 * width_;
  const auto key_of = [&](Vec3 point) {
    // Layers are 5 units high, so a bridge and the road well below it are different places.
    const Vec3 cells = (point - start) / Vec3(cell, 5, cell);
    return std::array{round_to_int(cells.x), round_to_int(cells.y), round_to_int(cells.z)};
  };
  const auto left_from = [&](Vec3 point) { return distance(point, goal); };

  std::vector<Place> places{{start, 0, -1}};
  std::priority_queue<std::pair<double, int>> open;
  std::set<std::array<int, 3>> settled;
  open.emplace(0, 0);
  int best = 0;
  while (!open.empty() && settled.size() < kMostPlaces) {
    const int index = open.top().second;
    // A copy, because the `push_back` below may move the elements.
    const Place here = places[index];
    open.pop();
    // A cell can be queued several times; the first entry taken settles it.
    if (!settled.insert(key_of(here.point)).second) continue;
    const bool arrived = left_from(here.point) < kNearEnough || distance(here.point, start) > kHorizon;
    // Remembers the place nearest the goal, so a search that runs dry still gives a way.
    if (arrived || left_from(here.point) < left_from(places[best].point)) best = index;
    if (arrived) break;
    for (const Vec2& way : {Vec2{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}) {
      const Vec3 step = Vec3(way.x, 0, way.y) * cell;
      if (settled.contains(key_of(here.point + step))) continue;
      const std::optional<Vec3> next = ground_near(here.point + step, cell * kSteepest);
      if (!next) continue;
      const bool tight = is_blocked(here.point, *next + normalized(step) * width_, width_ * kRoomFactor);
      // A gap that only just fits stays usable at four times the cost; a narrower one is dropped.
      if (tight && is_blocked(here.point, *next, width_ * 1.1)) continue;
      places.push_back({*next, here.cost + length(step) * (tight ? 4 : 1), index});
      // The queue gives its largest entry first, hence the minus signs.
      open.emplace(-places.back().cost - 1.3 * left_from(*next), std::ssize(places) - 1);
    }
  }
  std::vector<Vec3> way;
  for (int index = best; index >= 0; index = places[index].from) way.insert(way.begin(), places[index].point);
  return way;
}

std::vector<Vec3> WayFinder::way_to(Vec3 goal) const {
  const std::optional<Vec3> start = ground_near(body_.position(), 1);
  if (!start) return {body_.position(), goal};
  if (is_straight_way(*start, move_towards(goal, *start, kNearEnough))) return {*start, goal};
  const std::vector<Vec3> steps = search(*start, goal);
  if (steps.size() < 2) return {*start, goal};

  std::vector<Vec3> way{*start};
  // A grid point becomes a corner only if the one after it cannot be reached straight from the
  // last corner.
  for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
    if (!is_straight_way(way.back(), steps[i + 1])) way.push_back(steps[i]);
  }
  way.push_back(distance(steps.back(), goal) < kNearEnough ? goal : steps.back());
  return way;
}

}  // namespace playtest
