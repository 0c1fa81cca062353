/*
 * Keeps the roads round `focus` filled. A quarter-second timer runs `refresh`, which drops the
 * cars that are done, measures the stretches of road nearby, and tries random spots on them until
 * enough cars are listed. Removal comes first, so the places it frees count in the same pass. Cars
 * search the same list, `cars_`, for claims that bar their way, so a new one joins it only once
 * `set_out` has succeeded.
 */
#include "game/city/traffic/traffic_system.h"

#include <algorithm>

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"

namespace game {
namespace {

constexpr int kMostCars = 48;
constexpr double kFarthest = TrafficSystem::kSight + 90;
constexpr double kNearest = 70;                                    ///< within which none comes or goes, seen or not
constexpr double kFarthestBehind = 300;                            ///< out of view, cars are kept only this near
constexpr double kTownLaneToACar = 150, kCountryLaneToACar = 800;  // units
constexpr double kLongestWait = 15;                                ///< seconds, out of view
constexpr double kRoomToSetOut = 30, kCarReach = 12;

}  // namespace

void TrafficSystem::on_start() {
  random_ = Random(rng().bits());
  refresh(true);
  call_every("refresh", 0.25, 0.25, [this] {
    if (running()) refresh(false);
  });
}

void TrafficSystem::refresh(bool afresh) {
  std::erase_if(cars_, [this](const Ref<TrafficCar>& car) {
    if (car && !is_done(*car)) return false;
    if (car) car->object().destroy();
    return true;
  });
  const std::vector<Stretch> stretches = stretches_nearby();
  if (stretches.empty()) return;
  // Weights are running sums, so the last one is the number of cars that all the stretches
  // together ask for, rounded down.
  const int wanted = std::min<int>(kMostCars, static_cast<int>(stretches.back().weight));
  // After the first fill at most three cars come in a pass. If the roads ask for fewer than there
  // are, none is removed for that.
  const int goal = afresh ? wanted : std::min<int>(wanted, std::ssize(cars_) + 3);
  for (int tries = afresh ? 600 : 30; tries > 0 && std::ssize(cars_) < goal; --tries) try_to_add_car(stretches, afresh);
}

bool TrafficSystem::is_done(const TrafficCar& car) const {
  const Vec3 place = car.object().position();
  const double apart = length(flat(place - focus->position()));
  if (apart < kNearest) return false;
  // The last case also clears wrecks, because their standing time goes on growing.
  return apart > kFarthest || (apart > kFarthestBehind && !is_in_line_of_sight(place)) ||
         (car.standing_time() > kLongestWait && !is_in_view(place));
}

bool TrafficSystem::is_in_view(Vec3 point) const {
  return distance(focus->position(), point) < kSight + kCarReach && is_in_line_of_sight(point);
}

bool TrafficSystem::is_in_line_of_sight(Vec3 point) const {
  const Vec3 eye = focus->position();
  if (!is_seen({point - kCarReach, point + kCarReach})) return false;
  const Vec3 aside = normalized(cross(kUp, point - eye)) * kCarReach, roof = point + kUp * 6;
  // One free ray of the three is enough.
  return std::ranges::any_of(std::array{roof - aside, roof, roof + aside},
                             [&](Vec3 part) { return !linecast(eye, part, {.layers = mask_of(kWorldLayer)}); });
}

std::vector<TrafficSystem::Stretch> TrafficSystem::stretches_nearby() const {
  const Vec2 middle{focus->position().x, focus->position().z};
  std::vector<Stretch> stretches;
  double cars = 0;
  for (int i = 0; i < std::ssize(roads->links()); ++i) {
    const RoadGraph::Link& link = roads->links()[i];
    const Vec2 offset = middle - roads->nodes()[link.nodes[0]].position;
    const double aside = turn(link.direction, offset), along = dot(link.direction, offset);
    if (!link.has_traffic() || std::abs(aside) >= kFarthest) continue;
    // The circle round the focus cuts a chord from the link. At 250 units aside, half of it is
    // 600, since 250² + 600² = 650². The test above keeps the root from being taken of a negative
    // number.
    const double half = std::sqrt(kFarthest * kFarthest - aside * aside);
    const double from = std::max(0.0, along - half), to = std::min(link.length, along + half);
    if (from >= to) continue;
    // Both directions count: 300 units with one lane each way ask for 300 * 2 / 150 = 4 cars on a
    // street, and for 0.75 on other roads.
    cars += (to - from) * 2 * link.lanes() / (link.kind == RoadKind::kStreet ? kTownLaneToACar : kCountryLaneToACar);
    stretches.push_back({i, from, to, cars});
  }
  return stretches;
}

void TrafficSystem::try_to_add_car(const std::vector<Stretch>& stretches, bool afresh) {
  // Picks a stretch in proportion to its cars: with weights 4 and 4.75, a draw of 4.2 takes the
  // second. The list must not be empty.
  const Stretch& stretch =
      *std::ranges::lower_bound(stretches, random_.real(0, stretches.back().weight), {}, &Stretch::weight);
  const RoadGraph::Link& link = roads->links()[stretch.link];
  const double along = random_.real(stretch.from, stretch.to);
  const bool back = random_.chance(0.5);
  const LaneSpot spot{stretch.link, link.nodes[back], random_.whole(0, link.lanes()),
                      back ? link.length - along : along};
  if (spot.room_behind(*roads) < 0 || spot.room_ahead(*roads) < kRoomToSetOut) return;

  const Vec3 place = on_road(spot.point(*roads));
  const double apart = length(flat(place - focus->position()));
  // The same limits as in `is_done`, or the next pass would remove the car again.
  if (apart < kNearest || (apart > kFarthestBehind && !is_in_line_of_sight(place))) return;
  // Its tail is at the spot, and its nose must be hidden too.
  const Vec2 way = link.direction_from(spot.from);
  // Together with the test above, this lets later cars in only where they are hidden within 300
  // units, or in open sight from about 572 units on.
  if (!afresh && (is_in_view(place) || is_in_view(place + Vec3{way.x, 0, way.y} * 12))) return;

  build([&] {
    auto& car = instantiate(random_.pick(car_templates), object()).require<TrafficCar>();
    // This must come before `set_out`, which derives the starting speed from it.
    car.eagerness *= random_.real(0.85, 1.15);
    if (car.set_out(*this, spot, random_.bits())) return void(cars_.emplace_back(car));
    car.object().set_active(false).destroy();
  });
}

}  // namespace game
