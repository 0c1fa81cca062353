#pragma once

#include <deque>

#include "engine/core/random.h"
#include "game/city/roads/road_graph.h"

namespace game {

/// A place in one lane of a link.
struct LaneSpot {
  int link = 0;
  int from = 0;  ///< the node behind
  int lane = 0;
  double along = 0;  ///< from that node

  Vec2 point(const RoadGraph& roads) const { return roads.lane_point(link, from, lane, along); }
  /// What is left of the link before its next junction or bend begins; negative within that.
  double room_ahead(const RoadGraph& roads) const;
  double room_behind(const RoadGraph& roads) const;
};

/// An endless way along the lanes, which takes its turns at random. Its marks are numbered from 0, `kSpacing` apart,
/// and are laid as they are asked for.
class LaneRoute {
 public:
  static constexpr double kSpacing = 2;

  struct Mark {
    Vec2 point;
    double top_speed = 0;  ///< units/s
    /// In a lane of its own, where a car may wait without standing across anybody's way.
    bool in_lane = false;
    LaneSpot spot;  ///< while in a lane
  };

  LaneRoute(const RoadGraph& roads, const LaneSpot& start, std::uint64_t seed);

  const Mark& operator[](int number);
  /// Between the marks.
  Vec2 point_at(double number);
  void forget_before(int number);
  /// Chooses anew from that mark on, which must be in a lane, and moves over to the next lane if there is room.
  void choose_anew(int number, bool change_lane);

 private:
  void lay_more();
  LaneSpot choose_next_link();
  void lay_curve(const LaneSpot& to);
  void lay_towards(Mark goal);

  const RoadGraph& roads_;
  Random random_;
  std::deque<Mark> marks_;
  int first_ = 0;
  LaneSpot end_;  ///< where the laying has got to
};

}  // namespace game
