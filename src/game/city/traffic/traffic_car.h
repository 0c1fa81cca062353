#pragma once

#include <deque>
#include <optional>

#include "engine/scene/object.h"
#include "game/city/traffic/footprint.h"
#include "game/city/traffic/lane_route.h"

namespace game {

class TrafficSystem;

/// Drives a kinematic body, whose origin is on the road under its middle.
///
/// A car claims the stretch of its route that it needs to stop in, and never drives beyond its claim. No two claims
/// overlap, so no two cars do. A junction is claimed in one piece, with room to stand beyond it, so none is blocked.
class TrafficCar final : public Component {
 public:
  Vec2 size{3, 7};       ///< width and length
  double eagerness = 1;  ///< the share of a road's speed that it drives at
  Ref<Object> brake_lamps;

  /// Gives it a route that begins at its tail, and puts it there. False if that is in another's way.
  bool set_out(TrafficSystem& traffic, const LaneSpot& spot, std::uint64_t seed);

  double speed() const { return speed_; }  ///< units/s
  double top_speed() const { return 34 * eagerness; }
  Footprint footprint() const { return here_; }
  /// Seconds for which it has not moved.
  double standing_time() const { return standing_time_; }
  /// It was rammed, and is a loose body now.
  bool is_wreck() const { return !route_; }

 private:
  void on_step() override;
  void on_collision_enter(const Collision& collision) override;
  void plan();
  void extend_claim();
  bool may_wait_at(int mark);
  /// Whether its wish cannot be granted now.
  bool must_wait() const;
  bool must_wait_for(const TrafficCar* other) const;
  bool has_right_of_way() const;
  double way_to_obstacle();
  void find_another_way(bool round_obstacle);
  void take_place();
  Footprint footprint_at(double mark);
  /// With the room that it keeps round itself.
  Footprint room_at(int mark);
  int half_length() const { return static_cast<int>(size.y / 2 / LaneRoute::kSpacing) + 1; }  ///< in marks
  int claim_end() const { return claim_start_ + static_cast<int>(claim_.size()) - 1; }

  Ref<TrafficSystem> traffic_;
  std::optional<LaneRoute> route_;
  double mark_ = 0;  ///< where its middle is on the route
  Footprint here_;
  std::deque<Footprint> claim_;  ///< one for each mark from `claim_start_`
  std::deque<Footprint> wish_;   ///< what it would claim next
  int claim_start_ = 0;
  double stop_mark_ = 0;                  ///< the claim's end, or short of an obstacle
  double speed_ = 0, allowed_speed_ = 0;  ///< units/s
  double standing_time_ = 0;              ///< seconds
  double last_choice_ = 0;                ///< the standing time at which it last chose another way
  int steps_to_plan_ = 0;
};

}  // namespace game
