/*
 * Advances the world by one step and decides which bodies are solved together and which fall
 * asleep. Forces give each awake body a planned velocity, contacts are sought along it, and the
 * bodies that act on each other are gathered into islands, solved and moved. The order matters:
 * `awake_` may grow while interactions are sought, so islands are built afterwards, and tyres and
 * triggers feel around once the bodies have moved. The game is told last, when the step's own work
 * is done.
 */
#include "engine/physics/world/link.h"
#include "engine/physics/world/tyre.h"
#include "engine/physics/world/world.h"

namespace engine::physics {
namespace {

constexpr double kTimeToSleep = 0.5;  ///< seconds

// Points each body it passes at its grandparent, which shortens later climbs. In a chain 1, 2, 3,
// 4 a climb from 1 links 1 to 3 and 3 to 4.
Body& island_root(Body& body) {
  Body* root = &body;
  while (root->island_parent != root) root = root->island_parent = root->island_parent->island_parent;
  return *root;
}

// Bodies that are not movable join nothing, or a common floor would fuse all that stands on it
// into one island.
void unite(Body* a, Body* b) {
  if (a && b && a->movable() && b->movable()) island_root(*a).island_parent = &island_root(*b);
}

// Sleeping bodies have no island in this step, so a joint without an awake movable end is left
// out.
Body* movable_end(const Link& link) {
  for (Body* body : {link.own, link.other}) {
    if (body && body->movable() && body->awake) return body;
  }
  return nullptr;
}

}  // namespace

void World::step() {
  ++steps_;
  catch_up();
  follow_shapes();
  holding_.clear();
  for (Link* link : links_) {
    if (link->find_bodies()) holding_.push_back(link);
  }

  find_interactions();
  build_islands();
  for (Island& island : islands_) solver_.solve(island);
  for (Body* body : awake_) {
    for (Tyre* tyre : body->tyres) tyre->take_impulses();
    if (body->movable()) move(*body);
  }
  show_poses(1);
  for (Body* body : awake_) file(*body);
  // A pass of its own, so that the first body's tyres and triggers already find the last body
  // filed at its new place.
  for (Body* body : awake_) {
    for (Tyre* tyre : body->tyres) tyre->feel(*this);
    triggers_.search(*body);
  }
  // The slides of shapes on their bodies have had their effect; kept, they would add speed at the
  // contacts again in the next step.
  for (Body* body : awake_) {
    for (Shape* shape : body->shapes) shape->hold_still();
  }
  let_islands_sleep();

  contacts_.tell_game();
  triggers_.tell_game();
}

void World::push(Body& body) {
  // Lets a body through once a step, so forces are not applied twice when `find_interactions`
  // comes to it again.
  if (std::exchange(body.pushed_in, steps_) == steps_) return;
  if (body.kinematic) body.pace_by_step();
  body.previous = body.pose;
  body.apply_forces();
  // What the solver makes of the velocity is compared with this in `move`.
  body.planned_velocity = body.velocity;
  file(body, body.velocity * kStepTime);
}

/// The list grows on the way, as bodies wake those that they touch.
void World::find_interactions() {
  contacts_.begin_step();
  // All are pushed before the first search, so that it finds the others filed along their planned
  // ways. The loop below pushes those that wake later.
  for (Body* body : awake_) push(*body);
  for (std::size_t i = 0; i < awake_.size(); ++i) {
    Body& body = *awake_[i];
    push(body);
    for (Tyre* tyre : body.tyres) {
      if (!tyre->felt) tyre->feel(*this);
      if (Body* ground = tyre->ground_body(); ground && ground->movable()) rouse(*ground);
    }
    if (body.movable()) contacts_.search(body);
    // A still body that cannot be moved rouses no one. A quiet movable one goes on, for its joint
    // partners must be awake to be solved with it.
    if (!body.movable() && body.quiet()) continue;
    if (!body.quiet()) rouse_riders(body);
    for (const Link* link : holding_) {
      Body* partner = link->own == &body ? link->other : link->other == &body ? link->own : nullptr;
      if (partner && partner->movable()) rouse(*partner);
    }
  }
}

/// Wheels make no contacts, so what stands on a body by them would sleep through its leaving.
void World::rouse_riders(const Body& body) {
  near_bodies_.clear();
  bodies_.collect(bodies_.bounds_of(body.leaf), {}, near_bodies_);
  const auto stands_on_it = [&](const Tyre* tyre) { return tyre->ground_body() == &body; };
  for (Body* other : near_bodies_) {
    if (!other->awake && std::ranges::any_of(other->tyres, stands_on_it)) rouse(*other);
  }
}

void World::build_islands() {
  for (Body* body : awake_) body->island_parent = body;
  for (const Contacts::Touch* touch : contacts_.found()) unite(touch->pair.a->body, touch->pair.b->body);
  for (const Link* link : holding_) {
    if (movable_end(*link)) unite(link->own, link->other);
  }
  for (Body* body : awake_) {
    for (const Tyre* tyre : body->tyres) unite(body, tyre->ground_body());
  }

  int count = 0;
  for (Body* body : awake_) {
    // Roots are numbered after the last union, since any union may turn a root into a mere member.
    if (body->island_parent == body) body->island = count++;
  }
  islands_.resize(count);
  for (Island& island : islands_) island.clear();
  const auto island_of = [&](Body& body) -> Island& { return islands_[island_root(body).island]; };
  for (Body* body : awake_) {
    island_of(*body).bodies.push_back(body);
    for (Tyre* tyre : body->tyres) {
      Body* ground = tyre->ground_body();
      // If both are movable they share an island already; the choice matters when the ground alone
      // is.
      tyre->add_rows(island_of(ground && ground->movable() ? *ground : *body).rows);
    }
  }
  for (Contacts::Touch* touch : contacts_.found()) {
    // `a` is on a movable body and so has an island, while `b` may be static. The pointers reach
    // into the touch, whose contacts must stay put until solved.
    for (Contact& contact : touch->contacts) island_of(*contact.press.a).contacts.push_back(&contact);
  }
  for (Link* link : holding_) {
    if (Body* body = movable_end(*link)) island_of(*body).joints.push_back(&link->constraint());
  }
}

/// Contacts were sought along the planned way only. A body that a blow has sent another way is stopped short of the
/// first wall there, and meets it in the next step.
void World::move(Body& body) {
  const Vec3 motion = body.velocity * kStepTime;
  const Shape* core = body.largest_solid;
  double share = 1;
  // Sweeps only if both the way and its departure from the plan exceed a quarter of the thickness.
  // For a shape 0.4 thick, a departure of 0.05 is let pass however long the way.
  if (core &&
      std::min(length(motion), distance(body.velocity, body.planned_velocity) * kStepTime) > core->thickness() / 4) {
    const Vec3 middle = core->bounds().center();
    const Convex probe{.points = {&middle, 1}, .radius = core->thickness() / 4};
    std::vector<Shape*> shapes;
    std::vector<Piece> pieces;
    find_shapes(probe.bounds(), motion, shapes, &body);
    for (const Shape* shape : shapes) {
      const bool fixed = !shape->body || (!shape->body->movable() && !pass_through(body, shape->body));
      if (fixed && shape->solid() && may_meet(*core, *shape)) shape->collect(probe.bounds(), motion, pieces);
    }
    for (const Piece& piece : pieces) {
      const auto impact = sweep(probe, piece.convex(), motion);
      // A share of 0 means that the probe starts in touch; heeding it would hold the body there.
      if (impact && impact->share > 0) share = std::min(share, impact->share);
    }
  }
  body.advance(share);
}

void World::let_islands_sleep() {
  for (const Island& island : islands_) {
    bool drowsy = true;
    for (Body* body : island.bodies) {
      // No early exit on the first restless body: the clocks of the others must run on too. One
      // movement sets a body's clock back to 0 and keeps its whole island awake.
      body->quiet_time = body->quiet() ? body->quiet_time + kStepTime : 0;
      drowsy &= body->quiet_time >= kTimeToSleep;
    }
    if (!drowsy) continue;
    for (Body* body : island.bodies) put_to_sleep(*body);
  }
}

}  // namespace engine::physics
