/*
 * Lays a route on demand: asking for a mark beyond the last one makes `lay_more` go on along the
 * lane or, where the lane runs out, curve into a link drawn by lot. `end_` is the spot the laying
 * has reached, and both straight pieces and curves start from it and move it on. All marks after
 * the first go through `lay_towards`, which keeps them evenly spaced. Old marks can be forgotten
 * without renumbering, because `first_` holds the number of the oldest one kept.
 */
#include "game/city/traffic/lane_route.h"

#include <algorithm>

namespace game {
namespace {

constexpr double kTownSpeed = 24, kCountrySpeed = 34, kCrawl = 6;  // units/s
constexpr double kSidewaysGrip = 9;                                // units/s²
constexpr double kSetBack = 9;                                     ///< before a junction's mouth, behind its crossing
constexpr double kLaneChange = 16;                                 ///< the length of one
constexpr double kWidestTurn = 26;                                 ///< from a corner, where a turn begins
constexpr double kSharpestTurn = -0.6;                             ///< as a cosine

double speed_on(const RoadGraph::Link& link) { return link.kind == RoadKind::kStreet ? kTownSpeed : kCountrySpeed; }

/// How far from that node its lanes begin.
double lanes_start(const RoadGraph::Link& link, int node) {
  // The comparison picks the mouth at that node. Half the length is the most, so that on a short
  // link the lanes from both ends meet in the middle instead of passing each other: a link of 30
  // with a mouth of 10 gives 15, not 19.
  return std::min(link.mouths[link.nodes[1] == node] + kSetBack, link.length / 2);
}

/// A curve that leaves one line and joins another. It may begin after `from`, and end before `to`.
struct Bend {
  // Both directions must be of unit length. From (0, 0) along +x to (30, 20) along +y, the corner
  // is 30 ahead and 20 short of the goal, at (30, 0); the curve then runs from (4, 0) to (30, 20).
  // Lines that are nearly parallel make the divisions meaningless, but the test of `sine` discards
  // those results.
  Bend(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving) {
    const double sine = turn(leaving, arriving);
    const double to_corner = turn(to - from, arriving) / sine, from_corner = turn(leaving, to - from) / sine;
    // Where the lines meet at a corner, it keeps near that corner, and so on the asphalt.
    if (std::abs(sine) > 0.3 && to_corner > 0 && from_corner > 0) {
      const Vec2 corner = from + leaving * to_corner;
      const Vec2 lead = leaving * std::min(to_corner, kWidestTurn),
                 tail = arriving * std::min(from_corner, kWidestTurn);
      points = {corner - lead, corner - lead * 0.1, corner + tail * 0.1, corner + tail};
      return;
    }
    // Without a usable corner the handles follow both directions, and are twice as long for a turn
    // back, to swing it wider.
    const double lead = distance(from, to) * (dot(leaving, arriving) < -0.9 ? 0.7 : 0.35);
    points = {from, from + leaving * lead, to - arriving * lead, to};
  }

  Vec2 at(double t) const {
    const double s = 1 - t;
    return points[0] * (s * s * s) + points[1] * (3 * s * s * t) + points[2] * (3 * s * t * t) +
           points[3] * (t * t * t);
  }

  std::array<Vec2, 4> points;
};

}  // namespace

double LaneSpot::room_ahead(const RoadGraph& roads) const {
  const RoadGraph::Link& road = roads.links()[link];
  return road.length - lanes_start(road, road.other_end(from)) - along;
}

double LaneSpot::room_behind(const RoadGraph& roads) const { return along - lanes_start(roads.links()[link], from); }

LaneRoute::LaneRoute(const RoadGraph& roads, const LaneSpot& start, std::uint64_t seed)
    : roads_(roads), random_(seed), end_(start) {
  marks_.push_back({start.point(roads), speed_on(roads.links()[start.link]), true, start});
}

// Loops because one laying may add no mark at all. A forgotten number yields the oldest mark kept.
// The reference survives further laying, but not the removal of its mark.
const LaneRoute::Mark& LaneRoute::operator[](int number) {
  while (number - first_ >= std::ssize(marks_)) lay_more();
  return marks_[std::max(0, number - first_)];
}

Vec2 LaneRoute::point_at(double number) {
  const int whole = static_cast<int>(std::floor(number));
  const Vec2 from = (*this)[whole].point;
  return lerp(from, (*this)[whole + 1].point, number - whole);
}

// Keeps at least one mark, since laying measures from the last.
void LaneRoute::forget_before(int number) {
  for (; first_ < number && marks_.size() > 1; ++first_) marks_.pop_front();
}

// The mark must not be forgotten yet. It must be in a lane because marks on a curve carry only a
// default spot, from which the laying would resume.
void LaneRoute::choose_anew(int number, bool change_lane) {
  end_ = (*this)[number].spot;
  marks_.resize(number - first_ + 1);
  const int lanes = roads_.links()[end_.link].lanes();
  if (!change_lane || lanes == 1 || end_.room_ahead(roads_) < kLaneChange) return;
  LaneSpot beside = end_;
  // The innermost lane can only move out and the outermost only in; between them it is an even
  // chance.
  beside.lane += end_.lane == 0 || (end_.lane < lanes - 1 && random_.chance(0.5)) ? 1 : -1;
  beside.along += kLaneChange;
  lay_curve(beside);
}

void LaneRoute::lay_more() {
  // Turning off with less than one spacing left keeps `along` from running past the end of the
  // lane.
  if (end_.room_ahead(roads_) < kSpacing) return lay_curve(choose_next_link());
  end_.along += kSpacing;
  lay_towards({end_.point(roads_), speed_on(roads_.links()[end_.link]), true, end_});
}

/// It likes wide roads and going straight on, turns from the lane on that side, and turns back only at a dead end.
LaneSpot LaneRoute::choose_next_link() {
  const RoadGraph::Link& road = roads_.links()[end_.link];
  const int node = road.other_end(end_.from);
  const Vec2 way = road.direction_from(end_.from);
  // Stays so if no link qualifies, which makes the turn back at a dead end. The loop itself skips
  // this link, whose cosine is -1.
  int chosen = end_.link;
  double weights = 0;
  for (const int link : roads_.nodes()[node].links) {
    const RoadGraph::Link& next = roads_.links()[link];
    const Vec2 onward = next.direction_from(node);
    if (!next.has_traffic() || dot(way, onward) < kSharpestTurn) continue;
    const bool from_its_side = end_.lane == (dot(right_of(way), onward) > 0 ? road.lanes() - 1 : 0);
    // The tiny weight, rather than none, leaves a way out where only turns from another lane
    // exist.
    const double weight = next.lanes() * (dot(way, onward) > 0.8 ? 2 : from_its_side ? 1 : 0.001);
    weights += weight;
    // Draws in proportion to weight in one pass: with weights 4 and 1, the first is taken at 4/4
    // and replaced at 1/5, so it keeps 4/5.
    if (random_.chance(weight / weights)) chosen = link;
  }
  const RoadGraph::Link& next = roads_.links()[chosen];
  const bool turns_back = chosen == end_.link, turns_right = dot(right_of(way), next.direction_from(node)) > 0.6;
  const int lane = turns_back || turns_right ? next.lanes() - 1 : std::min(end_.lane, next.lanes() - 1);
  return {chosen, node, lane, lanes_start(next, node)};
}

void LaneRoute::lay_curve(const LaneSpot& to) {
  constexpr int kPieces = 24;
  const RoadGraph::Link &road = roads_.links()[end_.link], &next = roads_.links()[to.link];
  const Vec2 leaving = road.direction_from(end_.from), arriving = next.direction_from(to.from);
  const Vec2 from = end_.point(roads_), goal = to.point(roads_);
  const Bend bend(from, leaving, goal, arriving);
  const double swerve = to.link == end_.link ? 1 : std::acos(clamp(dot(leaving, arriving), -1, 1));  // radians
  // Arc length over angle, with the chord for the arc. A right angle begun 26 from the corner has
  // a chord of 36.8 and a radius of 23.4, hence about 14.5 units/s. The lower bound avoids a
  // division by zero when going straight on.
  const double radius = distance(bend.at(0), bend.at(1)) / std::max(swerve, 0.01);
  const double speed = clamp(std::sqrt(kSidewaysGrip * radius), kCrawl, speed_on(next));
  lay_towards({bend.at(0), speed_on(road)});
  for (double piece = 1; piece <= kPieces; ++piece) lay_towards({bend.at(piece / kPieces), speed});
  lay_towards({goal, speed_on(next)});
  end_ = to;
}

// What is left over counts towards the next call: a goal 5 away gets marks at 2 and 4. The small
// tolerance keeps rounding from losing a mark at exactly one spacing.
void LaneRoute::lay_towards(Mark goal) {
  const Vec2 point = goal.point;
  for (double left; (left = distance(marks_.back().point, point)) > kSpacing - 1e-6;) {
    goal.point = lerp(marks_.back().point, point, kSpacing / left);
    marks_.push_back(goal);
  }
}

}  // namespace game
