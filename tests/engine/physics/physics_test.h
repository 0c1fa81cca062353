/*
 * Gives the physics tests their scenery, a component that records events, one that acts in each
 * step, and a simple car. The add_ functions create an object with its collider and return the
 * part a test works on next; without a Rigidbody the result stands still. Cart puts together a
 * body with wheels and keeps references to its parts for driving and measuring.
 */
#pragma once

#include "engine/physics/casts.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "support/engine_test.h"

namespace engine {

/// Counts the events that reach its object.
struct Witness final : Component {
  // The counts grow until a test sets them back, while the details below are those of the latest
  // hit.
  int hits = 0, hit_stays = 0, hit_exits = 0, enters = 0, stays = 0, exits = 0;
  Ref<Collider> own, other;
  Vec3 relative_velocity;
  ContactPoint contact;

  void on_collision_enter(const Collision& collision) override {
    ++hits;
    own = collision.own;
    other = collision.other;
    relative_velocity = collision.relative_velocity;
    // Keeps the first contact alone and relies on an enter event having at least one.
    contact = collision.contacts[0];
  }
  void on_collision_stay(const Collision&) override { ++hit_stays; }
  void on_collision_exit(const Collision&) override { ++hit_exits; }
  // Shares `other` with the collisions, so it names whichever collider came last in either way.
  void on_trigger_enter(Collider& collider) override { ++enters, other = collider; }
  void on_trigger_stay(Collider&) override { ++stays; }
  void on_trigger_exit(Collider&) override { ++exits; }
};

/// Runs a function in every step, as a controller would.
struct EveryStep final : Component {
  explicit EveryStep(std::function<void()> act) : act(std::move(act)) {}
  void on_step() override { act(); }

  std::function<void()> act;
};

// The size is the full length of each edge, not half of it.
inline BoxCollider& add_block(Vec3 center, Vec3 size, Quat rotation = {}) {
  return create_object("Block", {center, rotation}).add<BoxCollider>(size);
}

/// Its top passes through `top`.
inline BoxCollider& add_ground(Vec3 top = {}, Quat rotation = {}) {
  // The block is 2 thick, so its centre lies 1 below the top along its own up: with the top at 0
  // it reaches from -2 to 0. Going by the rotated up keeps a slope passing through the given
  // point.
  return add_block(top - rotation * kUp, {6000, 2, 6000}, rotation);
}

/// A square of two triangles in its object's x and z.
inline MeshCollider& add_sheet(const Pose& pose, double side, std::vector<int> surfaces = {}) {
  // The triangles share the diagonal from corner 0 to corner 2. The surfaces go by triangle: the
  // first is the half where x is greater than z.
  const double half = side / 2;
  return create_object("Sheet", pose)
      .add<MeshCollider>(std::vector<Vec3>{{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}},
                         std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, std::move(surfaces));
}

inline Rigidbody& add_crate(Vec3 position, Vec3 size = Vec3(1), double mass = 10) {
  return add_block(position, size).object().add<Rigidbody>(mass);
}

inline void run_steps(int count) {
  // A frame exactly as long as a step makes one step, so counts of events can be compared with
  // counts of steps.
  for (; count > 0; --count) run_frame(kStepTime, Draw::kNo);
}

/// A plain wheeled body whose origin rests 1.4 above the ground at `on_ground`.
struct Cart {
  // Each place is x and z on the body; the second number becomes z below.
  static inline const std::vector<Vec2> kFourWheels{{-1.3, 2.2}, {1.3, 2.2}, {-1.3, -2.2}, {1.3, -2.2}};

  explicit Cart(const Pose& on_ground = {}, const std::vector<Vec2>& places = kFourWheels, double mass = 1200)
      : object(create_object("Cart", {on_ground.position + on_ground.rotation * kUp * 1.4, on_ground.rotation})),
        body(object.add<Rigidbody>(mass).set_center_of_mass({0, -0.7, 0})),
        witness(object.add<Witness>()) {
    // The hull reaches 0.9 below the origin. The wheels, 0.75 down with radius 0.55, reach 1.3, so
    // they carry the body and the hull stays off the ground.
    object.add_child("Hull").add<BoxCollider>(Vec3{3, 1.8, 7});
    for (Vec2 place : places) {
      Object& hub = object.add_child("Wheel", {place.x, -0.75, place.y});
      wheels.push_back(&hub.add<Wheel>(WheelSettings{.radius = 0.55, .mass = 40}));
    }
  }

  // Sets the brake too on each call, so drive(-500) releases a brake set before.
  void drive(double torque, double brake = 0) {
    for (Wheel* wheel : wheels) wheel->set_motor_torque(torque).set_brake_torque(brake);
  }
  // Turns the wheels more than 2 ahead of the origin, the front pair of kFourWheels. A cart whose
  // places are all nearer does not steer.
  void steer(double angle) {
    for (Wheel* wheel : wheels) wheel->set_steer_angle(wheel->object().local_position().z > 2 ? angle : 0);
  }
  void roll_at(double speed) {
    body.set_velocity(object.forward() * speed);
    // Gives the wheels the spin that fits the speed, so they do not skid at first. At 5.5 they
    // turn 10 radians or 573 degrees a second; divided by 6 that is 95.5 turns a minute.
    for (Wheel* wheel : wheels) wheel->set_rpm(degrees(speed / 0.55) / 6);
  }
  double speed() const { return length(body.velocity()); }
  double tilt() const { return angle_between(object.up(), kUp); }

  // Declared first because body and witness are made from it, and members are initialised in the
  // order of declaration. These are references to what the scene holds, so the car outlives a
  // temporary Cart.
  Object& object;
  Rigidbody& body;
  Witness& witness;
  std::vector<Wheel*> wheels;
};

}  // namespace engine
