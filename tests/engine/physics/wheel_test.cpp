/*
 * Drives simulated carts through rest, slopes, launches, steering, kerbs, hills and towing, and
 * checks what their wheels, bodies and hitch report. A test lays its ground, builds a Cart, sets
 * torque and brake through drive, and advances the world with run_for or run_steps before it reads
 * the result. Checks that must hold throughout a motion run after single steps; the others look at
 * the end state. Several expected numbers hang on the same cart: its mass of 1200, its wheel
 * radius of 0.55 and its resting height of 1.4.
 */
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace engine {
namespace {

using WheelTest = EngineTest;

TEST_F(WheelTest, RestsAtItsTargetWhateverTheMassAndFollowsTheRideHeight) {
  add_ground().set_surface(3);
  for (double mass : {60.0, 1200.0, 9000.0}) {
    // Placing by mass / 6 sets the carts 10, 200 and 1500 units along x, so they stand clear of
    // each other.
    Cart cart({{mass / 6, 0.3, 0}}, Cart::kFourWheels, mass);
    cart.body.set_center_of_mass({0.1, -0.7, 0.6});
    cart.drive(0, 2000);
    run_for(12);
    EXPECT_TRUE(cart.body.sleeping()) << mass;
    for (const Wheel* wheel : cart.wheels) {
      EXPECT_NEAR(wheel->compression(), 0.5, 0.05) << mass;
      EXPECT_NEAR(wheel->world_pose().position.y, 0.55, 0.005);
      EXPECT_EQ(wheel->hit().surface, 3);
    }
    for (Wheel* wheel : cart.wheels) wheel->set_suspension_distance(0.6);
    run_for(12);
    // An untouched cart rests at 1.4, as the landing test shows; the longer suspension must lift
    // it by 0.2.
    EXPECT_NEAR(cart.object.position().y, 1.6, 0.01) << mass;
  }
}

TEST_F(WheelTest, BrakedOnASlopeItNeitherCreepsNorJittersEvenAwake) {
  double x = 0;
  for (double yaw : {0.0, 90.0, 215.0}) {
    const Quat slope = euler(degrees(std::atan(0.15)), 0, 0);
    // Each pass has ground of its own, at x = 15667, 31334 and 47001, so the hold is also tested
    // at large coordinates.
    const Vec3 place{x += 15667, 59.2, 0};
    add_ground(place, slope);
    Cart cart({place, slope * euler(0, yaw, 0)});
    // Waking the body in each step keeps sleep from hiding a creep; brakes and tyres alone must
    // hold the cart.
    cart.object.add<EveryStep>([&body = cart.body] { body.wake(); });
    cart.drive(0, yaw == 0 ? 200000 : 2000);
    run_for(5);
    const Vec3 start = cart.object.position();
    double fastest = 0;
    for (int i = 0; i < 1000; ++i) run_steps(1), fastest = std::max(fastest, cart.speed());
    EXPECT_LT(fastest, 1e-3) << yaw;
    EXPECT_TRUE(near(cart.object.position(), start, 2e-3)) << yaw;

    cart.drive(0);
    run_for(3);
    // Released, the cart rolls off, except at 90°, where it stands across the slope and its wheels
    // point along the level.
    EXPECT_EQ(cart.speed() > 2, yaw != 90) << yaw;
  }
}

TEST_F(WheelTest, HugeTorquesLaunchAndStopItStraight) {
  add_ground();
  Cart cart({{}, euler(0, 30, 0)});
  cart.body.set_center_of_mass({0.05, -0.7, 0});
  cart.drive(32000);
  run_for(1);
  EXPECT_GT(cart.wheels[2]->hit().forward_slip, 0.5);
  run_for(7);
  EXPECT_GT(cart.speed(), 40);
  EXPECT_NEAR(cart.object.euler().y, 30, 2);
  EXPECT_LT(cart.tilt(), 3);

  cart.drive(0, 200000);
  run_steps(3);
  // A slip of -1 is a locked wheel that slides without turning, so rpm must read exactly 0 below.
  EXPECT_NEAR(cart.wheels[0]->hit().forward_slip, -1, 1e-6);
  for (int i = 0; i < 800; ++i) {
    run_steps(1);
    ASSERT_EQ(cart.wheels[0]->rpm(), 0);
  }
  EXPECT_LT(cart.speed(), 0.01);
  EXPECT_NEAR(cart.object.euler().y, 30, 6);
  EXPECT_EQ(cart.witness.hits, 0);
}

TEST_F(WheelTest, GentleTorquesActInProportion) {
  add_ground();
  Cart cart;
  cart.drive(-300);
  run_for(4);
  // Four wheels of torque 300 at radius 0.55 push with about 2182; over a mass of 1200 plus 20 for
  // each wheel that gives about 1.70, so 6.8 after 4 seconds.
  const double pull = 4 * 300 / 0.55 / (1200 + 4 * 20);
  EXPECT_NEAR(cart.body.velocity().z, -pull * 4, 0.6);
  // Speed over radius is radians a second; degrees a second divided by 6 are turns a minute, here
  // about -118.
  EXPECT_NEAR(cart.wheels[0]->rpm(), degrees(cart.body.velocity().z / 0.55) / 6, 8);
  cart.drive(0, 300);
  run_for(2);
  // The brake takes off at the rate the motor gave, so after 2 of the 4 seconds half the speed is
  // left.
  EXPECT_NEAR(cart.body.velocity().z, -pull * 2, 0.9);
  run_for(4);
  EXPECT_TRUE(cart.body.sleeping());
}

TEST_F(WheelTest, TurnsAsItSteersAndAlikeFarFromTheOrigin) {
  const Vec3 far{47000, 0, 0};
  add_ground();
  add_ground(far);
  Cart here, there({far});
  for (Cart* cart : {&here, &there}) cart->roll_at(28), cart->steer(35), cart->drive(150);
  run_for(0.5);
  EXPECT_LT(here.wheels[0]->hit().sideways_slip, -0.1);
  for (int i = 0; i < 100; ++i) {
    run_steps(1);
    ASSERT_LT(here.tilt(), 8);
    ASSERT_GT(here.body.angular_velocity().y, 0);
    ASSERT_LT(angle_between(here.body.velocity(), here.object.forward()), 20);
  }
  EXPECT_GT(here.object.position().x, 10);
  // Taking the offset away first leaves two paths that must agree to a thousandth.
  EXPECT_TRUE(near(there.object.position() - far, here.object.position(), 1e-3));
  here.steer(0);
  run_for(2);
  EXPECT_NEAR(here.body.angular_velocity().y, 0, 0.02);
}

TEST_F(WheelTest, ClimbsAKerbSmoothlyAtAnySpeed) {
  add_ground();
  // The block's top is at 0.3 and its near edge at z = 10, so a cart from z = 0 meets the kerb and
  // ends at 1.4 + 0.3 = 1.7.
  add_block({0, 0.15, 510}, {500, 0.3, 1000});
  double x = 0;
  for (double speed : {2.0, 15.0, 60.0}) {
    Cart cart({{x += 20, 0, 0}});
    cart.roll_at(speed);
    cart.drive(40);
    double fastest_rise = 0;
    for (int i = 0; i < 450; ++i) run_steps(1), fastest_rise = std::max(fastest_rise, cart.body.velocity().y);
    EXPECT_NEAR(cart.object.position().y, 1.7, 0.02) << speed;
    EXPECT_LT(fastest_rise, 1.8) << speed;
    EXPECT_GT(cart.speed(), speed * 0.8);
    EXPECT_EQ(cart.witness.hits, 0);
  }
}

TEST_F(WheelTest, ReadsNothingInTheAirAndSurvivesAHardLanding) {
  add_sheet({}, 500, {4, 7});
  Cart cart({{-30, 60, 30}});
  run_for(1);
  EXPECT_FALSE(cart.wheels[0]->grounded());
  EXPECT_EQ(cart.wheels[0]->hit().point, Vec3{});
  run_for(7);
  EXPECT_NEAR(cart.object.position().y, 1.4, 0.02);
  EXPECT_EQ(cart.wheels[0]->hit().surface, 7);
}

TEST_F(WheelTest, StaysAboveHillyGroundAtAnySpeed) {
  const auto height = [](Vec3 at) { return 6 * std::sin(at.x / 31) * std::sin(at.z / 43); };
  constexpr std::uint32_t kSide = 201;
  std::vector<Vec3> points;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i < kSide * kSide; ++i) {
    const Vec3 at = Vec3(i % kSide, 0, i / kSide) * 12 - Vec3{1200, 0, 1200};
    points.push_back(at + kUp * height(at));
    // The first column and row have no neighbour before them. Point 202, for one, closes the
    // square of 202, 201, 1 and 0 with two triangles.
    if (i % kSide > 0 && i >= kSide)
      indices.insert(indices.end(), {i, i - 1, i - kSide, i - 1, i - kSide, i - kSide - 1});
  }
  create_object("Hills").add<MeshCollider>(points, indices);
  for (int run = 0; run < 24; ++run) {
    Cart cart({{0, 1, 0}, euler(0, run * 15, 0)});
    const double speed = 205 - run * 7;
    cart.roll_at(speed);
    for (int i = 0; i < 250; ++i) {
      run_steps(1);
      ASSERT_GT(cart.object.position().y, height(cart.object.position())) << run;
      ASSERT_LT(cart.speed(), speed + 5) << run;
    }
    cart.object.destroy();
    // The old cart must be gone before the next starts from the same spot.
    run_steps(1);
  }
}

TEST_F(WheelTest, TwoThreeAndSixWheelsDriveAndTurn) {
  add_ground();
  const std::vector<Vec2> layouts[] = {{{0, 2.2}, {0, -2.2}},
                                       {{0, 2.2}, {-1.3, -1.2}, {1.3, -1.2}},
                                       {{-1.3, 2.6}, {1.3, 2.6}, {-1.3, -1}, {1.3, -1}, {-1.3, -2.5}, {1.3, -2.5}}};
  for (const auto& places : layouts) {
    Cart cart({{places.size() * 300.0, 0, 0}}, places);
    // Two wheels in line cannot balance the cart, so its roll is frozen.
    if (places.size() == 2) cart.body.set_freeze({.rotation = {.z = true}});
    cart.drive(9000);
    run_for(3);
    EXPECT_GT(cart.body.velocity().z, 12) << places.size();
    cart.drive(0);
    cart.steer(6);
    run_for(3);
    // The signed difference makes a heading of 350° count as -10°, so a turn the wrong way fails.
    EXPECT_GT(delta_angle(0, cart.object.euler().y), 20) << places.size();
    EXPECT_LT(cart.tilt(), 6) << places.size();
  }
}

TEST_F(WheelTest, PushesBackOnWhatItStandsOnAndRidesAlong) {
  add_ground().set_friction(0);
  // On frictionless ground the raft and the cart exchange momentum only with each other; as both
  // weigh 1200, their speeds mirror each other, and below they always add up to the raft's 2.
  Rigidbody& raft = add_crate({0, 0.25, 0}, {10, 0.5, 60}, 1200);
  Cart cart({{0, 0.5, 0}});
  cart.drive(400);
  run_for(2);
  EXPECT_GT(cart.body.velocity().z, 2);
  EXPECT_NEAR(raft.velocity().z, -cart.body.velocity().z, 0.05);
  cart.drive(0, 5000);
  run_for(5);
  ASSERT_TRUE(cart.body.sleeping());
  raft.set_velocity({2, 0, 0});
  run_for(3);
  EXPECT_GT(cart.body.velocity().x, 0.5);
  EXPECT_NEAR(cart.body.velocity().x + raft.velocity().x, 2, 0.01);
}

TEST_F(WheelTest, TowsATrailerAtSpeed) {
  add_ground();
  Cart car, trailer({{0, 0, -7.5}}, {{-1.3, -1}, {1.3, -1}}, 600);
  auto& hitch = car.object.add<HingeJoint>().set_limits(-50, 50).set_spring(10000, 100);
  hitch.set_anchor({0, 0, -3.12}).set_axis(kUp).set_connected_body(&trailer.body);
  for (Wheel* rear : {car.wheels[2], car.wheels[3], trailer.wheels[0], trailer.wheels[1]}) {
    rear->sideways_friction.stiffness = 1.3;
  }
  car.drive(9000);
  run_for(12);
  EXPECT_GT(trailer.speed(), 45);
  car.drive(200);
  for (double angle : {2.0, -2.0, 0.0, 0.0, 0.0}) {
    car.steer(angle);
    run_for(1.5);
    EXPECT_TRUE(near(car.object.to_world(hitch.anchor()), trailer.object.to_world(hitch.connected_anchor()), 0.03));
    EXPECT_LT(trailer.tilt(), 8);
  }
  EXPECT_NEAR(hitch.angle(), 0, 2);
  // The hitch reference is dead from here on; only the car and the trailer may be read.
  hitch.destroy();
  trailer.drive(0, 5000);
  run_for(3);
  EXPECT_GT(distance(car.object.position(), trailer.object.position()), 20);
}

}  // namespace
}  // namespace engine
