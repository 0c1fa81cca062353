/*
 * Finds which shapes overlap a trigger and tells the game when that begins, lasts and ends.
 * `search` runs for each awake body after the move and passes likely pairs to `test`, which stamps
 * those that meet with the step's number in `overlaps_`. `tell_game` must come after all searches,
 * as it reads a missing stamp as an end.
 */
#include "engine/physics/world/triggers.h"

#include <algorithm>

#include "engine/physics/world/world.h"
#include "engine/scene/events.h"

namespace engine::physics {
namespace {

Vec3 travel_of(const Shape& shape) { return shape.body && shape.body->awake ? shape.body->travel : Vec3{}; }

}  // namespace

void Triggers::search(Body& body) {
  body.sensed_in = world_.steps();
  // A body of solid shapes alone senses only triggers, and no still shape but a trigger can be one.
  const bool senses_solids = !std::ranges::all_of(body.shapes, &Shape::solid);
  world_.find_shapes(body.shown_placing() * body.all_bounds, -body.travel, near_, &body, ~0u, !senses_solids);
  // A body that has searched in this step has tested its pairs with this one already.
  std::erase_if(near_, [&](const Shape* other) { return other->body && other->body->sensed_in == world_.steps(); });
  const bool trigger_near = !std::ranges::all_of(near_, &Shape::solid);
  for (Shape* own : body.shapes) {
    if ((own->solid() && !trigger_near) || own->local_bounds().empty()) continue;
    const Bounds space = own->bounds();
    for (Shape* other : near_) {
      if (own->solid() && other->solid()) continue;
      if (overlap(swept(space, travel_of(*other) - body.travel), other->bounds())) test(*own, *other);
    }
  }
}

void Triggers::test(Shape& own, Shape& other) {
  if ((own.is_mesh() && other.is_mesh()) || !world_.may_meet(own, other)) return;
  // What was outside may have passed right through, so its whole way counts.
  const auto key = ShapePair::key_of(own, other);
  // A pair that overlapped before is tested where it stands, or the way back would find it once
  // more and delay its exit. For travels of 3 and 1 along the same line, the way back is -2.
  const Vec3 way_back = overlaps_.contains(key) ? Vec3{} : travel_of(other) - travel_of(own);
  // The mover must be convex, so a mesh takes the other side and the way turns round.
  if (own.is_mesh() ? meet(other, own, -way_back) : meet(own, other, way_back)) {
    // An existing entry keeps its `told` and just gets the new stamp.
    overlaps_.try_emplace(key, Overlap{{own, other}}).first->second.step = world_.steps();
  }
}

bool Triggers::meet(const Shape& mover, const Shape& other, Vec3 way_back) {
  const Convex own = mover.convex();
  pieces_.clear();
  other.collect(mover.bounds(), way_back, pieces_);
  return std::ranges::any_of(pieces_, [&](const Piece& piece) {
    const Convex solid = piece.convex();
    return !clears_a_face(own, solid, way_back, 0) && sweep(own, solid, way_back);
  });
}

void Triggers::tell_game() {
  struct News {
    ShapePair pair;
    void (*hook)(Object&, Collider&);
  };
  // If neither body searched, as when both sleep, a stale stamp proves nothing and the overlap
  // lasts.
  const auto sensed = [&](const Shape& shape) { return shape.body && shape.body->sensed_in == world_.steps(); };

  // Gathered first and told later, because a hook may change `overlaps_` or take shapes out of the
  // world; hence the second `stands` below.
  std::vector<News> all_news;
  for (auto each = overlaps_.begin(); each != overlaps_.end();) {
    Overlap& overlap = each->second;
    const ShapePair& pair = overlap.pair;
    if (!pair.stands() || (!pair.a->body && !pair.b->body)) {
      each = overlaps_.erase(each);
    } else if (overlap.step != world_.steps() && (sensed(*pair.a) || sensed(*pair.b))) {
      all_news.push_back({pair, Events::trigger_exit});
      each = overlaps_.erase(each);
    } else {
      // `exchange` yields the old value: false the first time, so enter, and true from then on, so
      // stay.
      all_news.push_back({pair, std::exchange(overlap.told, true) ? Events::trigger_stay : Events::trigger_enter});
      ++each;
    }
  }
  for (const News& news : all_news) {
    if (!news.pair.stands()) continue;
    for_each_listener(*news.pair.a, [&](Object& object) { news.hook(object, news.pair.b->collider); });
    for_each_listener(*news.pair.b, [&](Object& object) { news.hook(object, news.pair.a->collider); });
  }
}

}  // namespace engine::physics
