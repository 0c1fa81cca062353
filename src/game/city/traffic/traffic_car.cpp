#include "game/city/traffic/traffic_car.h"

#include <algorithm>

#include "engine/physics/casts.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/city/traffic/traffic_system.h"
#include "game/foundation/layers_and_tags.h"

namespace game {
namespace {

constexpr double kSpacing = LaneRoute::kSpacing;
constexpr double kAcceleration = 7, kBraking = 11;         // units/s²
constexpr Vec2 kRoom{0.5, 1.8};                            ///< kept clear beside it, and before and behind
constexpr double kObstacleGap = 10;                        ///< which leaves room to steer round
constexpr double kPatience = 3, kPatienceAtJunction = 10;  ///< seconds
constexpr double kRammingSpeed = 12;                       ///< units/s
constexpr int kStepsBetweenPlans = 5;

/// The speed from which it can slow to `goal` within that distance.
double speed_before(double distance, double goal = 0) {
  return std::sqrt(goal * goal + 2 * kBraking * std::max(distance, 0.0));
}

/// In marks: enough to stop in, also from the speed that it may have gained by its next plan.
int look_ahead(double speed) { return static_cast<int>(((speed + 3) * (speed + 3) / (2 * kBraking) + 6) / kSpacing); }

/// The rectangle on the map, square to its axes, that holds them all.
std::pair<Vec2, Vec2> bounds_of(const std::deque<Footprint>& grounds) {
  Vec2 low(1e30), high(-1e30);
  for (const Footprint& ground : grounds) {
    const Vec2 reach{ground.extent({1, 0}), ground.extent({0, 1})};
    low = glm::min(low, ground.center - reach);
    high = glm::max(high, ground.center + reach);
  }
  return {low, high};
}

bool overlap(const std::deque<Footprint>& one, const std::deque<Footprint>& other) {
  // Two claims far apart are told so by their bounds alone, without a test of each footprint against each.
  const auto [low, high] = bounds_of(one);
  const auto [other_low, other_high] = bounds_of(other);
  if (glm::any(glm::lessThan(high, other_low)) || glm::any(glm::lessThan(other_high, low))) return false;
  return std::ranges::any_of(one, [&](const Footprint& ground) {
    return std::ranges::any_of(other, [&](const Footprint& theirs) { return ground.overlaps(theirs); });
  });
}

/// Of a box of that size, turned.
Bounds bounds_of(const Pose& pose, Vec3 size) {
  const Mat3 turn = glm::mat3_cast(pose.rotation);
  const Vec3 reach = glm::abs(turn[0]) * size.x / 2 + glm::abs(turn[1]) * size.y / 2 + glm::abs(turn[2]) * size.z / 2;
  return {pose.position - reach, pose.position + reach};
}

bool meet(const Bounds& one, const Bounds& other) {
  return glm::all(glm::lessThanEqual(one.min, other.max)) && glm::all(glm::lessThanEqual(other.min, one.max));
}

bool is_obstacle(const Collider* collider) {
  const auto* car = collider->object().get<TrafficCar>();
  return !car || car->is_wreck();
}

}  // namespace

bool TrafficCar::set_out(TrafficSystem& traffic, const LaneSpot& spot, std::uint64_t seed) {
  traffic_ = traffic;
  route_.emplace(*traffic.roads, spot, seed);
  mark_ = claim_start_ = half_length();
  steps_to_plan_ = static_cast<int>(seed % kStepsBetweenPlans);
  take_place();
  wish_ = {room_at(claim_start_)};
  if (must_wait() || way_to_obstacle() < kObstacleGap) return false;
  claim_ = wish_;
  speed_ = (*route_)[claim_start_].top_speed * eagerness;
  plan();
  speed_ = std::min({speed_, allowed_speed_, speed_before((stop_mark_ - mark_) * kSpacing)});
  return true;
}

void TrafficCar::on_step() {
  standing_time_ = speed_ > 0.1 ? 0 : standing_time_ + kStepTime;
  if (is_wreck()) return;
  if (--steps_to_plan_ < 0) {
    steps_to_plan_ = kStepsBetweenPlans - 1;
    plan();
  }
  const double wanted = std::min(allowed_speed_, speed_before((stop_mark_ - mark_) * kSpacing));
  set_active(brake_lamps, wanted < speed_ - 0.05 || wanted < 1);
  // Somebody may step in front of it, so in need it brakes far harder than it plans to.
  speed_ = clamp(wanted, speed_ - 5 * kBraking * kStepTime, speed_ + kAcceleration * kStepTime);
  if (speed_ <= 0) return;
  mark_ = std::min<double>(mark_ + speed_ * kStepTime / kSpacing, claim_end());
  take_place();
}

void TrafficCar::plan() {
  const int mark = static_cast<int>(mark_);
  for (; claim_start_ < mark; ++claim_start_) claim_.pop_front();
  route_->forget_before(mark - half_length());

  const double obstacle = way_to_obstacle();
  const bool obstructed = obstacle < kObstacleGap + 2 * kSpacing;
  wish_.clear();
  if (!obstructed) extend_claim();
  stop_mark_ = std::min<double>(claim_end(), mark_ + (obstacle - kObstacleGap) / kSpacing);

  allowed_speed_ = top_speed();
  for (int ahead = 0; ahead <= look_ahead(speed_); ++ahead) {
    const double limit = (*route_)[mark + ahead].top_speed * eagerness;
    allowed_speed_ = std::min(allowed_speed_, speed_before((ahead - 2) * kSpacing, limit));
  }

  if (standing_time_ < last_choice_) last_choice_ = 0;
  if (standing_time_ > last_choice_ + (obstructed ? kPatience : kPatienceAtJunction) && speed_ == 0) {
    last_choice_ = standing_time_;
    find_another_way(obstructed || may_wait_at(mark + half_length()));
  }
}

void TrafficCar::extend_claim() {
  while (claim_end() < mark_ + look_ahead(speed_)) {
    int mark = claim_end();
    do {
      wish_.push_back(room_at(++mark));
    } while (!may_wait_at(mark));
    if (must_wait()) return;
    claim_.insert(claim_.end(), wish_.begin(), wish_.end());
    wish_.clear();
  }
}

bool TrafficCar::must_wait() const {
  return std::ranges::any_of(traffic_->cars(),
                             [&](const Ref<TrafficCar>& other) { return must_wait_for(other.get()); });
}

bool TrafficCar::must_wait_for(const TrafficCar* other) const {
  if (!other || other == this) return false;
  const std::size_t marks = claim_.size() + wish_.size() + other->claim_.size() + other->wish_.size();
  if (distance(here_.center, other->here_.center) > marks * kSpacing + size.y + other->size.y) return false;
  if (overlap(wish_, other->claim_)) return true;
  // Whoever has waited longer goes first, unless this car is what it waits for.
  return other->has_right_of_way() && other->standing_time_ > standing_time_ && overlap(wish_, other->wish_) &&
         !overlap(claim_, other->wish_);
}

/// It lapses now and then, so that cars which wait for each other in a ring get free.
bool TrafficCar::has_right_of_way() const { return repeat(standing_time_, kPatienceAtJunction) > 2; }

bool TrafficCar::may_wait_at(int mark) {
  for (int along = -half_length(); along <= half_length(); ++along) {
    if (!(*route_)[mark + along].in_lane) return false;
  }
  return true;
}

/// How far it can go before it touches a walker, a loose thing or a vehicle that is not traffic.
double TrafficCar::way_to_obstacle() {
  constexpr CastFilter kMovables{.layers = mask_of(kVehicleLayer, kWalkerLayer, kPropLayer)};
  const double reach = look_ahead(speed_) * kSpacing + kObstacleGap;
  // Every stretch tested below lies within this much of it. The town's posts and the other traffic are nearly always
  // about, so their bounds alone pick the stretches whose shapes are worth testing.
  const Vec3 around(reach + size.y);
  std::vector<Bounds> obstacles;
  for (const Collider* collider :
       colliders_near({object().position() - around, object().position() + around}, kMovables))
    if (is_obstacle(collider)) obstacles.push_back(collider->bounds());
  if (obstacles.empty()) return 1e9;
  for (double way = kSpacing; way < reach; way += kSpacing) {
    // Its front half only: what stands behind it is no reason to stop.
    const Footprint ground = footprint_at(mark_ + way / kSpacing);
    const Vec2 middle = ground.center + ground.heading * (size.y / 4);
    const Pose pose{traffic_->on_road(middle) + kUp * 2, look_rotation({ground.heading.x, 0, ground.heading.y})};
    const Vec3 box{size.x + kRoom.x, 3.6, size.y / 2};
    const Bounds stretch = bounds_of(pose, box);
    if (std::ranges::none_of(obstacles, [&](const Bounds& bounds) { return meet(bounds, stretch); })) continue;
    if (std::ranges::any_of(overlap_box(pose, box, kMovables), is_obstacle)) return way - kSpacing;
  }
  return 1e9;
}

void TrafficCar::find_another_way(bool round_obstacle) {
  const int mark = static_cast<int>(std::ceil(mark_ - 1e-6));
  if (!may_wait_at(mark)) return;
  claim_.resize(mark - claim_start_ + 1);
  wish_.clear();
  stop_mark_ = mark_;
  route_->choose_anew(mark + half_length(), round_obstacle);
}

Footprint TrafficCar::footprint_at(double mark) {
  const double to_axle = size.y * 0.3 / kSpacing;
  const Vec2 front = route_->point_at(mark + to_axle), rear = route_->point_at(mark - to_axle);
  return {(front + rear) / 2, normalized(front - rear), size / 2};
}

Footprint TrafficCar::room_at(int mark) {
  Footprint ground = footprint_at(mark);
  ground.half += kRoom;
  return ground;
}

void TrafficCar::take_place() {
  here_ = footprint_at(mark_);
  const Vec2 to_axle = here_.heading * (size.y * 0.3);
  const Vec3 front = traffic_->on_road(here_.center + to_axle), rear = traffic_->on_road(here_.center - to_axle);
  object().set_pose({(front + rear) / 2, look_rotation(front - rear)});
}

/// It has just stood like a wall; a hard hit is shared out afterwards as between two loose bodies.
void TrafficCar::on_collision_enter(const Collision& collision) {
  Rigidbody* other = collision.other.body();
  if (is_wreck() || !other || other->kinematic()) return;
  Rigidbody& own = object().require<Rigidbody>();
  const Vec3 normal = collision.contacts[0].normal;
  const double closing = dot(collision.relative_velocity, normal), share = other->mass() / (other->mass() + own.mass());
  if (closing < kRammingSpeed || share < 0.1) return;
  const Vec3 line = normalized(flat(normal)), velocity = object().forward() * speed_ + line * (closing * share);
  other->set_velocity(other->velocity() + line * dot(velocity - other->velocity(), line));
  own.set_kinematic(false).set_velocity(velocity);
  route_.reset();
  claim_.clear();
  wish_.clear();
  speed_ = 0;
}

}  // namespace game
