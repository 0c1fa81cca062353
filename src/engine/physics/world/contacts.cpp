/*
 * Finds where a body's solid shapes touch others, or will within the step, and turns each place
 * into rows for the solver: one that presses and two that rub. A search gathers the shapes near
 * the body, takes each of its own shapes through its obstacles, nearest first, and adds contacts
 * to the touch of that pair. Touches outlive the step, so contacts can inherit impulses and
 * tell_game can tell a new touch from a lasting one. The working lists are shared members, so
 * searches cannot run side by side.
 */
#include "engine/physics/world/contacts.h"

#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/physics/world/world.h"
#include "engine/scene/events.h"

namespace engine::physics {
namespace {

constexpr double kMargin = 0.04;       ///< units within which a contact is kept ready
constexpr double kWidestMargin = 0.5;  ///< for a spinning body
constexpr double kSkin = 0.06;         ///< a ledge lower than this is slid over, not struck
constexpr double kSlop = 0.003;        ///< depth that is left alone
constexpr double kDepthCost = 0.1;     ///< of being lifted out of a depth, against being stopped short by as much
constexpr double kTouching = 0.01;
constexpr double kLiftShare = 0.5;      ///< of the depth, in a step
constexpr double kHighestLift = 0.25;   ///< units in a step
constexpr double kSlowestBounce = 1.5;  ///< units/s
constexpr double kSameContact = 0.1;    ///< units that a contact may wander in a step, and keep its impulse
constexpr double kCarried = 0.98;       ///< share of the last impulse; all of it would set a tall stack swaying

Vec3 velocity_of(const Shape& shape) { return shape.body ? shape.body->velocity : Vec3{}; }

Vec3 whole_impulse(const Contact& contact) {
  Vec3 sum = contact.press.direction * contact.press.impulse;
  for (const Row& row : contact.rub) sum += row.direction * row.impulse;
  return sum;
}

/// Starts from what the same contact needed in the last step, which is what keeps a stack still.
void carry_impulse(Contact& contact, std::vector<Contact>& last, Vec3 travel) {
  for (Contact& old : last) {
    if (old.press.impulse <= 0 || old.press.a != contact.press.a ||
        distance(old.press.on_a + travel, contact.press.on_a) > kSameContact ||
        dot(old.press.direction, contact.press.direction) < 0.95 ||
        old.press.impulse > 100 * kGravity * kStepTime * contact.press.a->mass) {
      continue;
    }
    // The friction directions may have turned since, so the whole old impulse is projected on the
    // new ones. This must come before the next line, which zeroes the old press so that no second
    // contact inherits it.
    for (Row& row : contact.rub) row.impulse = dot(whole_impulse(old), row.direction) * kCarried;
    contact.press.impulse = std::exchange(old.press.impulse, 0) * kCarried;
    return;
  }
}

// tell picks the event by this value, so the order must be that of kHooks.
enum class Phase { kEnter, kStay, kExit };

/// An event that waits until the world may be changed again.
struct News {
  ShapePair pair;
  Phase phase;
  const Contacts::Touch* touch;  ///< null on exit
};

void tell(const News& news, const Shape& own, const Shape& other) {
  static constexpr std::array kHooks{Events::collision_enter, Events::collision_stay, Events::collision_exit};
  // Normals and impulses are stored as they act on a: for a ball a on a floor b they point up, and
  // the floor is told of them pointing down.
  const double side = &own == news.pair.a.get() ? 1 : -1;
  std::vector<ContactPoint> points;
  Collision collision{own.collider, other.collider};
  if (news.touch) {
    const auto& contacts = news.touch->contacts;
    const Contact* hardest = &*std::ranges::max_element(contacts, {}, [](const Contact& c) { return c.press.impulse; });
    points.push_back({hardest->press.on_b, hardest->press.direction * side});
    for (const Contact& contact : contacts) {
      collision.impulse += whole_impulse(contact) * side;
      const bool touches = contact.press.impulse > 0 || distance(contact.press.on_a, contact.press.on_b) < kTouching;
      if (touches && &contact != hardest) points.push_back({contact.press.on_b, contact.press.direction * side});
    }
    collision.relative_velocity = news.touch->relative_velocity * side;
    collision.contacts = points;
  }
  for_each_listener(own, [&](Object& object) { kHooks[static_cast<int>(news.phase)](object, collision); });
}

}  // namespace

void Contacts::search(Body& body) {
  body.searched_in = world_.steps();
  if (body.solid_bounds.empty()) return;
  const double margin = std::min(kMargin + length(body.spin) * body.reach() * kStepTime, kWidestMargin);
  world_.find_shapes(grown(body.shown_placing() * body.solid_bounds, margin), body.velocity * kStepTime, near_, &body);
  std::erase_if(near_, [&](const Shape* other) {
    // A body searched earlier in this step has already met this one. Its meshes are the exception,
    // since a mesh does not search for itself.
    const bool met_already = other->body && other->body->searched_in == world_.steps() && !other->is_mesh();
    return !other->solid() || met_already || world_.pass_through(body, other->body);
  });
  if (near_.empty()) return;
  for (Shape* shape : body.shapes) {
    if (shape->solid() && !shape->is_mesh() && !shape->local_bounds().empty()) search(*shape, margin);
  }
}

void Contacts::search(Shape& shape, double margin) {
  const Bounds space = grown(shape.bounds(), margin);
  obstacles_.clear();
  for (Shape* other : near_) {
    const Vec3 motion = (velocity_of(shape) - velocity_of(*other)) * kStepTime;
    if (!overlap(swept(space, motion), other->bounds()) || !world_.may_meet(shape, *other)) continue;
    const Convex own = shape.convex();
    pieces_.clear();
    other->collect(space, motion, pieces_);
    for (const Piece& piece : pieces_) {
      const Convex solid = piece.convex();
      if (!clears_a_face(own, solid, motion, margin)) obstacles_.push_back({other, piece, gap_between(own, solid)});
    }
  }
  // Nearer obstacles come first, because each may bend the motion and add a normal for those after
  // it.
  std::ranges::stable_sort(obstacles_, {}, [](const Obstacle& obstacle) { return obstacle.gap.distance; });
  met_normals_.clear();
  deflection_ = {};
  for (const Obstacle& obstacle : obstacles_) meet(shape, obstacle, margin);
}

/// Of the planes that part the two solids, give or take the skin, the one that hinders the motion least. At a seam that
/// is the top of the next slab and not its buried side.
Vec3 Contacts::gentlest_normal(const Convex& own, const Convex& other, Vec3 normal, Vec3 motion, double skin) const {
  // Zero is the best score, and motion that a plane would stop counts against it. With room 0.01
  // and 0.05 of motion into it a plane scores -0.04; one with the same room that the motion runs
  // along scores 0 and wins.
  const auto ease = [&](Vec3 plane, double room) {
    return std::min(std::max(room, 0.0) + dot(plane, motion), 0.0) + std::min(room + kSlop, 0.0) * kDepthCost;
  };
  double best = ease(normal, room_along(own, other, normal));
  for (std::span<const Vec3> choices : {other.normals, std::span<const Vec3>(met_normals_)}) {
    for (Vec3 choice : choices) {
      const double room = room_along(own, other, choice);
      if (room > -skin && ease(choice, room) > best) best = ease(choice, room), normal = choice;
    }
  }
  return normal;
}

void Contacts::meet(Shape& shape, const Obstacle& obstacle, double margin) {
  Shape& other = *obstacle.shape;
  const Convex own = shape.convex(), solid = obstacle.piece.convex();
  const Vec3 free_motion = (velocity_of(shape) - velocity_of(other)) * kStepTime, motion = free_motion + deflection_;

  Gap gap = obstacle.gap;
  Vec3 shift;
  bool strikes = gap.distance <= kSlop;
  // Tries the motion as bent by earlier obstacles, then the free one. A way too short to use up
  // the gap along its normal needs no sweep.
  for (Vec3 way : {motion, free_motion}) {
    if (strikes || gap.distance + dot(gap.normal, way) > 0) continue;
    if (const auto impact = sweep(own, solid, way)) {
      strikes = true;
      gap = impact->gap;
      shift = way * impact->share;
    }
  }
  if (!strikes && gap.distance > margin) return;

  const Vec3 normal = gentlest_normal(own, solid, gap.normal, motion, std::min(kSkin, shape.thickness() / 4));
  const double room = room_along(own, solid, normal), left = room + dot(normal, motion);
  // With room 0.02 and 0.05 of motion into the plane, left is -0.03: the motion crosses the plane,
  // but no sweep hit the solid, so it goes past the edge.
  if (!strikes && left < std::min(room, 0.0)) return;  // a near miss
  if (!other.body || !other.body->movable()) {
    // Takes away only the motion beyond the plane: room 0.01 and left -0.04 add 0.04, and 0.01 of
    // approach remains. A shape already sunk in loses all its approach but is not lifted here.
    deflection_ += normal * std::max(0.0, std::min(room, 0.0) - left);
    met_normals_.push_back(normal);
  }

  find_patch(own, shift, solid, normal, gap, patch_);
  Touch& touch = touch_of(shape, other);
  for (const PatchPoint& at : patch_) add_contact(touch, shape, other, normal, at, shift);
}

Contacts::Touch& Contacts::touch_of(Shape& shape, Shape& other) {
  Touch& touch = touches_.try_emplace(ShapePair::key_of(shape, other), Touch{{shape, other}}).first->second;
  // Later pieces of the same shape add to the touch; only the first call in a step turns its
  // contacts over to last_contacts.
  if (std::exchange(touch.step, world_.steps()) == world_.steps()) return touch;
  touch.pair = {shape, other};
  touch.contacts.swap(touch.last_contacts);
  touch.contacts.clear();
  touch.room = 1e30;
  touch.relative_velocity = velocity_of(other) - velocity_of(shape);
  found_.push_back(&touch);
  if (other.body && other.body->movable()) world_.rouse(*other.body);
  return touch;
}

void Contacts::add_contact(Touch& touch, Shape& shape, Shape& other, Vec3 normal, const PatchPoint& at, Vec3 shift) {
  // At an impact the patch lies where the shape will be, so shift takes its point back to where
  // the shape is now.
  const Vec3 on_a = at.point - shift, on_b = at.point - normal * at.room;
  const double room = dot(on_a - on_b, normal);
  const Vec3 velocity = shape.velocity_at(on_a) - other.velocity_at(on_b);
  // The solver knows the bodies' velocities, but not those of shapes that move on them.
  const Vec3 slide = velocity - shape.body->velocity_at(on_a) + (other.body ? other.body->velocity_at(on_b) : Vec3{});
  const auto row = [&](Vec3 direction, double least) {
    return Row{shape.body, other.body, direction, on_a, on_b, -dot(slide, direction), 0, least};
  };

  const double closing = -dot(velocity, normal);
  const Vec3 sliding = velocity + normal * closing;
  const Vec3 along = length(sliding) > 0.05 ? normalized(sliding) : perpendicular(normal);
  // A least of 0 lets the press push but not pull, while the rubs may act either way. Friction is
  // the geometric mean: 0.4 and 0.9 make 0.6. A depth of 0.103 is 0.1 past the slop and gives a
  // lift of 0.05.
  Contact& contact =
      touch.contacts.emplace_back(Contact{.press = row(normal, 0),
                                          .rub = {row(along, -1e30), row(cross(normal, along), -1e30)},
                                          .friction = std::sqrt(shape.collider.friction() * other.collider.friction()),
                                          .lift = clamp((-room - kSlop) * kLiftShare, 0, kHighestLift)});
  const double bounce = std::max(shape.collider.bounce(), other.collider.bounce());
  const bool bounces = bounce > 0 && closing > kSlowestBounce && closing * kStepTime > room;
  // Closing at 4 with a bounce of 0.5, it leaves at 2 units/s. Otherwise the target lets it close
  // just the room that is left in one step, and none if it is sunk in.
  contact.press.speed += bounces ? closing * bounce : -std::max(room, 0.0) / kStepTime;
  if (std::abs(closing) < kSlowestBounce) carry_impulse(contact, touch.last_contacts, shape.body->travel);
  touch.room = std::min(touch.room, room);
}

/// Nobody looked for it in this step, because its bodies sleep.
bool Contacts::rests(const Touch& touch) const {
  bool asleep = false;
  for (const Body* body : {touch.pair.a->body, touch.pair.b->body}) {
    if (!body || !body->movable()) continue;
    if (body->searched_in == world_.steps()) return false;
    asleep = true;
  }
  return asleep;
}

void Contacts::tell_game() {
  std::vector<News> all_news;
  for (auto each = touches_.begin(); each != touches_.end();) {
    Touch& touch = each->second;
    const bool stands = touch.pair.stands(), fresh = touch.step == world_.steps();
    if (!stands || (!fresh && !rests(touch))) {
      // A pair that no longer stands goes without an exit event, as does one whose enter was never
      // told.
      if (stands && touch.told) all_news.push_back({touch.pair, Phase::kExit, nullptr});
      each = touches_.erase(each);
      continue;
    }
    if (!fresh) touch.relative_velocity = {};
    // Starting needs a gap under 0.01 and lasting one under 0.04, so a pair wavering around 0.01
    // does not flicker between enter and exit.
    const bool touching = touch.room < (touch.told ? kMargin : kTouching) ||
                          std::ranges::any_of(touch.contacts, [](const Contact& c) { return c.press.impulse > 0; });
    if (touching) all_news.push_back({touch.pair, touch.told ? Phase::kStay : Phase::kEnter, &touch});
    if (!touching && touch.told) all_news.push_back({touch.pair, Phase::kExit, nullptr});
    touch.told = touching;
    ++each;
  }
  // Told only after the walk, since listeners may change the world and touches_ with it. An
  // earlier listener may have ended a later pair, so each is checked again.
  for (const News& news : all_news) {
    if (!news.pair.stands()) continue;
    tell(news, *news.pair.a, *news.pair.b);
    tell(news, *news.pair.b, *news.pair.a);
  }
}

}  // namespace engine::physics
