/*
 * Keeps the world's bodies, shapes, tyres and links in step with the scene, and decides which
 * bodies are awake. Changes only mark an item and queue it; `catch_up` then refreshes shapes and
 * tyres, which attach themselves to bodies, and lastly the bodies. Shapes without a body are filed
 * in `statics_`, while a body is filed as a whole in `bodies_`, and both trees serve the searches.
 * A change wakes the sleepers around it, and the awake list drives the showing of poses.
 * `near_bodies_` is scratch space shared by several methods, so its contents do not survive a call
 * to `wake_within`, `find_shapes` or `catch_up`.
 */
#include "engine/physics/world/world.h"

#include "engine/physics/world/link.h"
#include "engine/physics/world/tyre.h"

namespace engine::physics {
namespace {

constexpr double kWakeMargin = 0.1;  ///< units
constexpr double kLeafMargin = 0.5;  ///< units that a body may move before it is filed again

template <class T>
void enqueue(std::vector<Ref<T>>& queue, T& item) {
  // The flag keeps an item from being queued twice.
  if (!std::exchange(item.queued, true)) queue.emplace_back(item);
}

template <class T>
void drain(std::vector<Ref<T>>& queue, auto visit) {
  // Goes by index because a visit may add to this very queue; what it adds is visited in the same
  // pass.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (T* item = queue[i].get()) {
      // Cleared before the visit, so that the visit itself can queue the item again.
      item->queued = false;
      visit(*item);
    }
  }
  queue.clear();
}

/// An object reports a move only if its pose was read since the last one.
void listen_for_moves(const Body& body) {
  for (const Shape* shape : body.shapes) shape->collider.object().position();
}

}  // namespace

void World::add(Body& body) {
  // Must be set before `wake`, which passes over bodies outside the world.
  body.in_world = true;
  body.start_at_object();
  // Colliders and wheels below may so far have belonged to another body or to none, so they look
  // for theirs again.
  queue_parts_below(body.object());
  queue(body);
  wake(body);
}

void World::remove(Body& body) {
  body.in_world = body.awake = false;
  std::erase(awake_, &body);
  // The bounds are read while the leaf still exists, to wake what may have rested on the body.
  const Bounds space = bodies_.bounds_of(body.leaf);
  bodies_.remove(body.leaf);
  wake_within(space);
  for (Shape* shape : std::exchange(body.shapes, {})) {
    shape->body = nullptr;
    shape->homeless = true;
    queue(*shape);
  }
  for (Tyre* tyre : std::exchange(body.tyres, {})) {
    tyre->body = nullptr;
    queue(*tyre);
  }
  body.largest_solid = nullptr;
  for (Link* link : links_) {
    if (link->own != &body && link->other != &body) continue;
    link->disturb();
    link->own = link->other = nullptr;
  }
  // Emptied whole, since its links may be among those that just lost their bodies.
  holding_.clear();
}

void World::queue_parts_below(Object& object) {
  for (const Collider* collider : object.all_in_children<Collider>()) {
    Shape::of(*collider).homeless = true;
    queue(Shape::of(*collider));
  }
  for (const Wheel* wheel : object.all_in_children<Wheel>()) queue(Tyre::of(*wheel));
}

void World::add(Shape& shape) {
  // Ids start at 1, which leaves 0 to mean that a shape is not in the world; `refresh` skips such
  // a shape even if it is still queued.
  shape.id = ++last_shape_id_;
  shape.homeless = true;
  queue(shape);
}

void World::remove(Shape& shape) {
  shape.id = 0;
  detach(shape);
}

void World::detach(Shape& shape) {
  // Wakes the neighbours while the shape's old bounds are still known.
  if (shape.leaf) wake_within(shape.local_bounds());
  statics_.remove(shape.leaf);
  Body* body = std::exchange(shape.body, nullptr);
  if (!body) return;
  std::erase(body->shapes, &shape);
  // The body must be measured again without this shape, which happens at its next refresh.
  body->measured = false;
  queue(*body);
}

void World::remove(Tyre& tyre) {
  tyre.lift_off();
  Body* body = std::exchange(tyre.body, nullptr);
  if (!body) return;
  std::erase(body->tyres, &tyre);
  body->measured = false;
  queue(*body);
}

void World::add(Link& link) {
  links_.push_back(&link);
  link.disturb();
}

void World::remove(Link& link) {
  link.disturb();
  link.own = link.other = nullptr;
  std::erase(links_, &link);
  std::erase(holding_, &link);
}

void World::queue(Body& body) { enqueue(queued_bodies_, body); }
void World::queue(Shape& shape) { enqueue(queued_shapes_, shape); }
void World::queue(Tyre& tyre) { enqueue(queued_tyres_, tyre); }

// The order matters: refreshing shapes and tyres changes the lists that bodies are measured from
// and queues those bodies, so bodies come last.
void World::catch_up() {
  if (!queued_shapes_.empty()) {
    drain(queued_shapes_, [&](Shape& shape) { refresh(shape); });
    statics_.balance();
  }
  drain(queued_tyres_, [&](Tyre& tyre) { refresh(tyre); });
  drain(queued_bodies_, [&](Body& body) { refresh(body); });
}

void World::refresh(Shape& shape) {
  if (shape.id == 0) return;
  if (std::exchange(shape.homeless, false)) {
    detach(shape);
    shape.body = Body::above(shape.collider.object());
    if (shape.body) shape.body->shapes.push_back(&shape);
  }
  // Sleepers are woken around the old bounds here and around the new ones after `read_object`. A
  // still box moved from x = 0 to x = 50 thus wakes what leaned on it at both ends.
  if (shape.leaf) wake_within(shape.local_bounds());
  shape.read_object();
  if (shape.body) {
    shape.body->measured = false;
    queue(*shape.body);
  } else {
    statics_.put(shape.leaf, shape, shape.local_bounds());
    wake_within(shape.local_bounds());
  }
}

void World::refresh(Tyre& tyre) {
  Body* body = tyre.wheel.running() ? Body::above(tyre.wheel.object()) : nullptr;
  // Without a body the tyre is detached each time, which also makes it forget the ground.
  if (body != tyre.body || !body) {
    remove(tyre);
    tyre.body = body;
    if (!body) return;
    body->tyres.push_back(&tyre);
  }
  tyre.felt = false;
  body->measured = false;
  queue(*body);
}

void World::refresh(Body& body) {
  if (!body.in_world) return;
  const bool placed = body.adopt_object_pose();
  body.follow_shapes();
  if (!placed && body.measured) {
    // Sleeping bodies are not polled by `follow_shapes`, so their shapes must be able to report
    // the next move.
    if (!body.awake) listen_for_moves(body);
    return;
  }
  if (!body.measured) body.measure();
  if (placed) {
    for (Tyre* tyre : body.tyres) tyre->felt = false;
  }
  body.depth = 0;
  // Counts the objects above it, so that `show_poses` can put parents first.
  for (const Object* above = body.object().parent(); above; above = above->parent()) ++body.depth;
  wake(body);
  // The neighbours of the old place are woken before `file` replaces the leaf; a body that cannot
  // be moved also wakes those of the new one.
  wake_within(bodies_.bounds_of(body.leaf));
  file(body);
  if (!body.movable()) wake_within(bodies_.bounds_of(body.leaf));
}

/// Its leaf covers the last step's way, along which it is shown, and the way ahead.
void World::file(Body& body, Vec3 motion) {
  Bounds space = swept(Placing::of(body.pose) * body.all_bounds, motion);
  space.add(Placing::of(body.previous) * body.all_bounds);
  if (space.empty()) return bodies_.remove(body.leaf);
  const Bounds filed = bodies_.bounds_of(body.leaf);
  const bool fits = filed.contains(space.min) && filed.contains(space.max);
  // A leaf is kept while it still covers the space and its diagonal excess is below 8 units. A
  // fresh leaf is 1 unit larger each way, an excess of about 1.73, whereas one stretched 20 units
  // by a fast motion is filed anew.
  if (fits && length(filed.size() - space.size()) < 16 * kLeafMargin) return;
  bodies_.put(body.leaf, body, grown(space, kLeafMargin));
}

void World::wake(Body& body) {
  body.quiet_time = 0;
  rouse(body);
}

void World::rouse(Body& body) {
  // A body already awake keeps its quiet time, so being roused again does not put off its sleep.
  if (!body.in_world || std::exchange(body.awake, true)) return;
  body.quiet_time = 0;
  awake_.push_back(&body);
  for (Tyre* tyre : body.tyres) tyre->felt = false;
}

void World::wake_within(const Bounds& bounds) {
  near_bodies_.clear();
  bodies_.collect(grown(bounds, kWakeMargin), {}, near_bodies_);
  for (Body* body : near_bodies_) rouse(*body);
}

void World::put_to_sleep(Body& body) {
  if (!std::exchange(body.awake, false)) return;
  // This alters `awake_`, so it must not be called from a loop over that list.
  std::erase(awake_, &body);
  body.stop();
  if (!body.kinematic) body.show(body.pose);
  for (Tyre* tyre : body.tyres) tyre->hold_still();
  // The refresh that follows finds the body asleep and arms its shapes to report moves.
  queue(body);
}

std::uint64_t World::kinds_of(const Shape& shape) {
  // A trigger on layer 3 has bits 3 and 32; a solid shape there has only bit 3.
  return std::uint64_t{1} << shape.collider.object().layer() | (shape.solid() ? 0 : kTrigger);
}

void World::find_shapes(const Bounds& box, Vec3 motion, std::vector<Shape*>& found, const Body* except,
                        std::uint32_t layers, bool still_triggers_only) {
  found.clear();
  // The town's still things are mostly solid and of one layer; a search for others passes by their branches.
  const std::uint64_t kinds = still_triggers_only ? kTrigger : layers == ~0u ? ~0ull : layers;
  statics_.collect(box, motion, found, kinds);
  near_bodies_.clear();
  bodies_.collect(box, motion, near_bodies_);
  const Bounds space = swept(box, motion);
  for (const Body* body : near_bodies_) {
    if (body == except) continue;
    // The tree gives whole bodies, so each shape is checked too, with room for the distance its
    // body covers in one step.
    const Bounds within_a_step = grown(space, length(body->velocity) * kStepTime);
    for (Shape* shape : body->shapes) {
      if (layers >> shape->collider.object().layer() & 1 && overlap(within_a_step, shape->bounds()))
        found.push_back(shape);
    }
  }
}

std::vector<Shape*> World::look_up(const Bounds& box, Vec3 motion, std::uint32_t layers) {
  catch_up();
  // Shapes on a body that is awake do not report their own moves.
  near_bodies_.clear();
  // The margin of 10 units is there because the leaves date from before the moves being looked
  // for.
  bodies_.collect(grown(box, 10), motion, near_bodies_);
  for (Body* body : near_bodies_) {
    if (body->awake && body->follow_shapes()) queue(*body);
  }
  catch_up();
  std::vector<Shape*> found;
  find_shapes(box, motion, found, nullptr, layers);
  return found;
}

void World::set_layers_meet(int a, int b, bool meet) {
  // Both directions are kept alike: for layers 2 and 5, bit 5 of row 2 and bit 2 of row 5 change
  // together.
  for (const auto& [row, bit] : {std::pair(a, b), std::pair(b, a)}) {
    std::uint32_t& ignored = ignored_layers_.at(row);
    ignored = meet ? ignored & ~(1u << bit) : ignored | 1u << bit;
  }
  wake_within(around({}, Vec3(1e9)));
}

bool World::may_meet(const Shape& a, const Shape& b) const {
  return layers_meet(a.collider.object(), b.collider.object()) &&
         std::ranges::none_of(a.ignored, [&](const Ref<Shape>& ignored) { return ignored.get() == &b; });
}

bool World::pass_through(const Body& a, const Body* b) const {
  if (!b) return false;
  if (b->kinematic && b->object().is_within(a.object())) return true;
  return std::ranges::any_of(holding_, [&](const Link* link) {
    return (link->own == &a && link->other == b) || (link->own == b && link->other == &a);
  });
}

void World::show_poses(double blend) {
  // Parents first: showing one moves the bodies below it, which must then be put back.
  if (!std::ranges::is_sorted(awake_, {}, &Body::depth)) std::ranges::stable_sort(awake_, {}, &Body::depth);
  for (Body* body : awake_) {
    if (!body->movable()) continue;
    const Pose &from = body->previous, &to = body->pose;
    const bool between = body->interpolated && blend < 1;
    body->show(between ? Pose{lerp(from.position, to.position, blend), lerp(from.rotation, to.rotation, blend)} : to);
  }
}

void World::before_step() {
  // Takes in the game's own moves first; showing poses before that would overwrite them.
  catch_up();
  show_poses(1);
}

void World::after_steps() {
  catch_up();
  show_poses(game_clock.step_blend);
}

void World::follow_shapes() {
  for (Body* body : awake_) {
    // Only queues here: a refresh can rouse bodies and so grow the list being walked.
    if (body->follow_shapes()) queue(*body);
  }
  catch_up();
}

void World::end_frame() {
  catch_up();
  follow_shapes();
  for (Body* body : awake_) {
    for (Shape* shape : body->shapes) shape->count_frame();
    if (body->kinematic) body->pace_by_frame();
  }
}

}  // namespace engine::physics
