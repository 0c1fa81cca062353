/*
 * Checks how bodies move: by forces, under limits and joints, at rest, on moving supports and at
 * speeds that cross thin walls within one step. Scenes come from the helpers in physics_test.h,
 * and time passes through run_steps() where the number of steps matters and run_for() elsewhere.
 * Most expected values follow from masses, sizes and a step of 0.02 seconds, so changing one of
 * these in a scene means working out its result anew.
 */
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace engine {
namespace {

using RigidbodyTest = EngineTest;

// Lifts the object by 120 * 0.02 = 2.4 in all. The Ref is taken by value so that the routine keeps
// its own copy while it waits between frames.
Routine raise(Ref<Object> object) {
  for (int frame = 0; frame < 120; ++frame) {
    co_await next_frame();
    object->translate({0, 0.02, 0});
  }
}

TEST_F(RigidbodyTest, ForcesActForOneStepByTheirMode) {
  // 100 on a mass of 10 for one step of 0.02: as a force 100 / 10 * 0.02 = 0.2, as an acceleration
  // 2, as an impulse 100 / 10 = 10, as a change of velocity 100.
  const std::pair<ForceMode, double> cases[] = {{ForceMode::kForce, 0.2},
                                                {ForceMode::kAcceleration, 2},
                                                {ForceMode::kImpulse, 10},
                                                {ForceMode::kVelocityChange, 100}};
  for (const auto& [mode, speed] : cases) {
    Rigidbody& crate = add_crate({0, speed * 100, 0}).set_gravity(false);
    crate.add_force({100, 0, 0}, mode);
    // Three steps, so a force that went on acting would show as three times the speed.
    run_steps(3);
    EXPECT_TRUE(near(crate.velocity(), {speed, 0, 0}));
  }
  // A cube of mass 6 and edge 1 has a moment of inertia of 6 / 6 = 1, so an impulse of 1 at an arm
  // of 0.5 gives a spin of just 0.5.
  Rigidbody& struck = add_crate({}, Vec3(1), 6).set_gravity(false).set_angular_drag(0);
  struck.add_force_at({1, 0, 0}, {0, 0, 0.5}, ForceMode::kImpulse);
  Rigidbody& blasted = add_crate({0, 0, -50}).set_gravity(false);
  // The strength falls off to the nearest point of the collider, not to its centre. That point is
  // at -49.5, 5 of the radius of 10 away, so half of 100 acts on a mass of 10 and gives 5.
  blasted.add_explosion_force(100, {0, 0, -44.5}, 10, 0, ForceMode::kImpulse);
  run_steps(1);
  EXPECT_TRUE(near(struck.angular_velocity(), {0, 0.5, 0}));
  EXPECT_TRUE(near(blasted.velocity(), {0, 0, -5}));
}

TEST_F(RigidbodyTest, FrozenAxesAreTheWorldsForPositionAndItsOwnForRotation) {
  Rigidbody& crate = add_crate({}).set_freeze({.position = {.y = true}, .rotation = {.z = true}});
  // After the quarter turn the crate's own z lies along the world's x. The torque about the
  // world's x is therefore blocked, and the one about z passes but is held to a spin of 7.
  crate.object().set_euler({0, 90, 0});
  crate.add_torque({50, 0, 50}, ForceMode::kVelocityChange);
  crate.add_force({1, 1, 0}, ForceMode::kVelocityChange);
  run_steps(1);
  EXPECT_TRUE(near(crate.angular_velocity(), {0, 0, 7}));
  // The frozen y stops the upward push and also gravity, which is left on for this crate.
  EXPECT_TRUE(near(crate.velocity(), {1, 0, 0}));
}

TEST_F(RigidbodyTest, ShowsSmoothPosesAndHonoursTheGamesWrites) {
  Rigidbody& crate = add_crate({}).set_gravity(false).set_velocity({60, 0, 0});
  Object& object = crate.object();
  run_for(0.1);
  // A frame is shorter than a step, so some frames have none. Unsmoothed, the crate would stand
  // still in those and jump by 1.2 in others, instead of moving 1 each time. The turn written in
  // each frame must add up without disturbing that motion.
  for (int frame = 0; frame < 12; ++frame) {
    const double before = object.position().x;
    object.rotate({0, 1, 0});
    run_for(1.0 / 60);
    EXPECT_NEAR(object.position().x - before, 1, 1e-6);
  }
  EXPECT_NEAR(object.euler().y, 12, 1e-6);
  object.set_position({0, 100, 0});
  // No step has run since the move, and the cast must already find the crate at its new place.
  EXPECT_TRUE(raycast({0, 105, 0}, -kUp, 10));
  run_for(1);
  // The pose shown lags by up to one step, or 1.2, so after a second it is between 58.8 and 60.
  EXPECT_TRUE(near(object.position(), {59.4, 100, 0}, 0.7));
}

TEST_F(RigidbodyTest, AStackSettlesSleepsAndFallsWhenItsGroundGoes) {
  Collider& ground = add_ground({47000, 0, 0});
  std::vector<Rigidbody*> stack;
  // Each crate starts 0.05 above the one below, and every other one is 0.1 to the side. Settled,
  // the sixth has its centre at 5 + 0.5.
  for (int i = 0; i < 6; ++i) stack.push_back(&add_crate({47000 + i % 2 * 0.1, 0.55 + i * 1.05, 0}));
  run_for(4);
  EXPECT_TRUE(std::ranges::all_of(stack, &Rigidbody::sleeping));
  EXPECT_TRUE(near(stack[5]->object().position(), {47000.1, 5.5, 0}, 0.05));
  // The crates are asleep, and losing the ground must wake them all the way up.
  ground.set_enabled(false);
  run_for(2);
  EXPECT_LT(stack[5]->object().position().y, -10);
}

TEST_F(RigidbodyTest, EveryShapeComesToRestOnBoxesAndMeshes) {
  add_block({0, -1, 0}, {40, 2, 40});
  add_sheet({{100, 0, 0}}, 40);
  std::vector<Vec3> drum;
  // Points at radius 1, by turns 0.3 above and below the middle. 200 steps of 3.6 degrees go round
  // twice, so each point comes up twice, and the hull has to cope with that.
  for (int i = 0; i < 200; ++i) drum.push_back({sin_degrees(i * 3.6), i % 2 * 0.6 - 0.3, cos_degrees(i * 3.6)});
  for (double x : {0.0, 100.0}) {
    const std::pair<Collider*, double> cases[] = {
        {&create_object("Ball", {{x, 3, 0}}).add<SphereCollider>(0.7), 0.7},
        {&create_object("Log", {{x + 6, 3, 6}, euler(70, 0, 0)}).add<CapsuleCollider>(0.4, 3), 0.4},
        {&create_object("Drum", {{x - 6, 3, -6}, euler(20, 0, 10)}).add<ConvexCollider>(drum), 0.3},
        {&add_block({x - 6, 3, 6}, {2, 0.4, 3}, euler(15, 40, 20)), 0.2}};
    // The angular drag brings the round shapes to a stop, which could otherwise roll on and not
    // fall asleep.
    for (const auto& [collider, height] : cases) collider->object().add<Rigidbody>(5).set_angular_drag(1);
    run_for(8);
    for (const auto& [collider, height] : cases) {
      EXPECT_NEAR(collider->object().position().y, height, 0.01) << collider->object().name() << x;
      EXPECT_TRUE(collider->body()->sleeping()) << collider->object().name() << x;
    }
  }
}

TEST_F(RigidbodyTest, NothingPassesAThinWallOrGoesUnseenByAThinTrigger) {
  double y = 0;
  for (bool mesh : {false, true}) {
    for (bool shell : {false, true}) {
      for (double yaw : {0.0, 20.0, 45.0, 77.0}) {
        // Each of the 16 flights has its own height, far from the walls left by the others.
        y += 1000;
        if (mesh) add_sheet({{0, y, 50}, euler(90, 0, 0)}, 900);
        if (!mesh) add_block({0, y, 50}, {900, 900, 0.05});
        Witness& line = add_block({0, y, 25}, {20, 20, 0.02}).set_trigger().object().add<Witness>();
        // The start moves by up to 3.85 with the yaw, so the flights reach the wall at different
        // points within a step.
        Object& flier = create_object("Flier", {{0, y, yaw / 20}, euler(yaw / 3, yaw, 0)});
        if (shell) flier.add<SphereCollider>(0.1);
        if (!shell) flier.add<BoxCollider>(Vec3{3, 1.8, 7});
        // In one step the small sphere covers 10 and the box 4.1, against a trigger of 0.02 and a
        // wall of 0.05 or of no thickness at all.
        const double speed = shell ? 500 : 205;
        flier.add<Rigidbody>(shell ? 2 : 1200).set_gravity(false).set_velocity({0, 0, speed});
        Witness& witness = flier.add<Witness>();
        SCOPED_TRACE(fmt::format("mesh {} shell {} yaw {}", mesh, shell, yaw));
        while (witness.hits == 0 && flier.position().z < 60) run_steps(1);
        // The hit must report the full speed of arrival, not what is left after the wall has
        // stopped the body.
        EXPECT_NEAR(witness.relative_velocity.z, -speed, 1e-6);
        EXPECT_EQ(line.enters, 1);
        EXPECT_EQ(line.exits, 1);
        for (int i = 0; i < 30; ++i) {
          run_steps(1);
          // The wall is at 50. Its front must hold for the steps after the hit as well, when the
          // body is still pressed against it or turning.
          ASSERT_LT(flier.require<Collider>().bounds().max.z, 50.3);
        }
      }
    }
  }
}

TEST_F(RigidbodyTest, WhatIsKnockedAwayDoesNotPassAWallEither) {
  add_block({0, 0, 24}, {50, 50, 0.05});
  // The can stands less than 2 before the wall and is struck by a crate 1200 times as heavy, so
  // its speed arises within the step and cannot be known at its beginning.
  Rigidbody& can = add_crate({0, 0, 22}, Vec3(0.4), 1).set_gravity(false);
  add_crate({}, Vec3(2), 1200).set_gravity(false).set_velocity({0, 0, 205});
  run_for(1);
  EXPECT_LT(can.object().position().z, 24);
}

TEST_F(RigidbodyTest, SlidesOverSeamsAndPastPostsUntouched) {
  // Tiles change between block and mesh after every three, so there are seams within both kinds
  // and between them. The posts begin at 1.05 to the side, which leaves the box, 1 to each side, a
  // gap of 0.05.
  for (int i = 0; i < 120; ++i) {
    if (i / 3 % 2) add_sheet({{0, 0, i * 10.0}}, 10).set_friction(0);
    if (i / 3 % 2 == 0) add_block({0, -1, i * 10.0}, {10, 2, 10}).set_friction(0);
    add_block({1.1, 1, i * 10.0 + 3}, {0.1, 2, 0.1});
  }
  for (double speed : {3.0, 40.0, 205.0}) {
    for (bool round : {false, true}) {
      Object& slider = create_object("Slider", {{0, 1.5, 0}});
      if (round) slider.add<CapsuleCollider>(0.5, 2);
      if (!round) slider.add<BoxCollider>(Vec3(2));
      Rigidbody& body = slider.add<Rigidbody>(80).set_velocity({0, 0, speed});
      // Keeps the capsule upright, as it would tip over with nothing to hold it.
      if (round) body.set_freeze(kFreezeRotation);
      // The longest run is 205 * 5 = 1025, which still ends on the 1200 of tiles.
      run_for(speed < 10 ? 25 : 5);
      EXPECT_TRUE(near(body.velocity(), {0, 0, speed}, 0.02)) << round;
      EXPECT_NEAR(slider.position().y, 1, 0.01) << speed << round;
      // Clears the lane for the next slider, which starts at the same place.
      slider.set_active(false);
    }
  }
}

TEST_F(RigidbodyTest, BouncesAndRubsAsItsCollidersSay) {
  add_ground();
  Object& ball = create_object("Ball", {{10, 5.5, 0}});
  ball.add<SphereCollider>().set_bounce(0.5);
  ball.add<Rigidbody>();
  Rigidbody& crate = add_crate({0, 0.5, 0}).set_velocity({0, 0, 10});
  run_for(1.5);
  // The ball falls 5, and half the speed gives a quarter of the height, 1.25. It takes 1.01
  // seconds down and 0.5 up, so 1.5 seconds catches it at the top.
  EXPECT_NEAR(ball.position().y, 0.5 + 5 / 4.0, 0.25);
  run_for(1);
  // The way to a stop is the square of the speed over twice friction times gravity, about 8.5 with
  // a friction of 0.6.
  EXPECT_NEAR(crate.object().position().z, 100 / (2 * 0.6 * kGravity), 0.3);
}

TEST_F(RigidbodyTest, AKinematicBodyCarriesWhetherMovedInStepsOrFrames) {
  for (bool in_steps : {true, false}) {
    const Vec3 start{0, 0, in_steps ? 0.0 : 50.0}, velocity{2, 1, 0};
    Object& lift = add_crate(start, {8, 1, 8}).set_kinematic(true).object();
    Object& crate = add_crate(start + kUp).object();
    run_for(2);
    // Moves the lift in the steps themselves, by one step's share, while the loop below moves it
    // between steps by one frame's share. Both come to the same velocity.
    if (in_steps) lift.add<EveryStep>([&lift, velocity] { lift.translate(velocity * kStepTime); });
    for (int frame = 0; frame < 600; ++frame) {
      if (!in_steps) lift.translate(velocity / 60);
      run_for(1.0 / 60);
    }
    // The lift has its full speed at once and the crate must first catch up by friction. It slips
    // back by about 2 * 2 / (2 * 0.6 * 9.81) = 0.34 and then rides along for the rest of the 10
    // seconds.
    EXPECT_TRUE(near(crate.position() - lift.position(), {-0.3, 1, 0}, 0.2)) << in_steps;
  }
}

TEST_F(RigidbodyTest, AChildColliderLiftsThingsAndLeavesItsBody) {
  add_ground();
  Cart loader;
  loader.drive(0, 5000);
  // The cart's origin is 1.4 high, so the bucket is at 0.4 and the crate rests 0.55 above its
  // centre.
  Object& bucket = loader.object.add_child("Bucket", {0, -1, 5});
  Collider& blade = bucket.add<BoxCollider>(Vec3{3, 0.1, 2});
  Object& crate = add_crate({0, 1, 5}).object();
  run_for(4);
  // Moving a child must wake a body that sleeps, so the sleep has to be certain before the lift.
  ASSERT_TRUE(loader.body.sleeping());
  bucket.add<Witness>().start(raise(bucket));
  run_for(3);
  EXPECT_TRUE(near(crate.position(), bucket.position() + kUp * 0.55, 0.1));

  bucket.set_parent(nullptr);
  // Without a parent the blade belongs to no body and stays fixed in the air, so the cart can
  // drive off and leave the crate at 0.4 + 2.4 + 0.55 = 3.35.
  EXPECT_EQ(blade.body(), nullptr);
  loader.drive(-500);
  run_for(2);
  EXPECT_TRUE(near(crate.position(), {0, 3.35, 5}, 0.2));
  // A body of its own makes the bucket fall, with the crate on top of it.
  bucket.add<Rigidbody>(30);
  run_for(2);
  EXPECT_LT(crate.position().y, 0.7);
}

TEST_F(RigidbodyTest, AHingeKeepsItsLimitsAndSpringsToItsTarget) {
  Rigidbody& door = add_crate({1, 0, 0}, {2, 3, 0.1});
  auto& hinge = door.object().add<HingeJoint>().set_limits(-10, 60);
  // The anchor is the door's edge, which lies at the world's origin. With no connected body the
  // hinge holds to the world.
  hinge.set_anchor({-1, 0, 0}).set_axis(kUp);
  // The torque goes on in each step, so the limit has to hold against a steady push and not just
  // stop a swing.
  door.object().add<EveryStep>([&] { door.add_torque({0, 20, 0}); });
  run_for(3);
  EXPECT_NEAR(hinge.angle(), 60, 1);
  EXPECT_NEAR(door.object().euler().y, 60, 1);
  door.object().require<EveryStep>().set_enabled(false);
  hinge.set_spring(200, 60, 25);
  run_for(5);
  EXPECT_NEAR(hinge.angle(), 25, 1);
  // Lowering the anchor on the world's side by 0.2 must draw the door's edge down with it.
  hinge.set_connected_anchor(hinge.connected_anchor() - kUp * 0.2);
  run_for(1);
  EXPECT_TRUE(near(door.object().to_world({-1, 0, 0}), {0, -0.2, 0}, 0.01));
}

TEST_F(RigidbodyTest, ASixAxisJointSlidesWithinItsLimits) {
  Rigidbody& weight = add_crate({});
  // Axis 1 is y. The weight falls to the low limit of -2 and hangs there, while x and z are not
  // set and stay locked.
  weight.object().add<SixAxisJoint>().set_linear(1, {.motion = JointMotion::kLimited, .low = -2, .high = 0.5});
  run_for(2);
  EXPECT_TRUE(near(weight.object().position(), {0, -2, 0}, 0.02));
}

TEST_F(RigidbodyTest, ARagDollOfNestedBodiesHoldsTogetherAndSettles) {
  add_ground();
  std::vector<Rigidbody*> bones;
  Object* above = &create_object("Doll", {{0, 6, 0}, euler(30, 0, 40)});
  for (int i = 0; i < 6; ++i) {
    // Each bone is a child of the one before and yet has its own body, so a parent's motion must
    // not be added to its child's a second time.
    above = &above->add_child("Bone", {0, -0.8, 0});
    above->add<CapsuleCollider>(0.18, 0.8, Vec3{0, -0.4, 0});
    Rigidbody& bone = above->add<Rigidbody>(i == 0 ? 20 : 4).set_kinematic(true).set_angular_drag(1);
    if (i > 0) {
      auto& joint = above->add<SixAxisJoint>();
      for (int axis : {0, 1, 2}) joint.set_angular(axis, {.motion = JointMotion::kLimited, .low = -40, .high = 40});
      // bones.back() is still the bone above, since this one is added to the list further down.
      joint.set_connected_body(bones.back());
    }
    bones.push_back(&bone);
  }
  run_for(0.5);
  // The bones are held for half a second and then all let go at the same speed, so the joints
  // start without strain and the landing is what tests them.
  for (Rigidbody* bone : bones) bone->set_kinematic(false).set_velocity({25, 0, 0});
  for (int frame = 0; frame < 900; ++frame) {
    run_for(1.0 / 60);
    // Checked in each frame, as a joint that comes apart for a moment could have closed again by
    // the end.
    for (int i = 1; i < 6; ++i) ASSERT_TRUE(near(bones[i]->object().local_position(), {0, -0.8, 0}, 0.2)) << frame;
  }
  for (const Rigidbody* bone : bones) {
    EXPECT_NEAR(bone->object().position().y, 0.2, 0.3);
    EXPECT_LT(length(bone->velocity()), 0.1);
  }
}

}  // namespace
}  // namespace engine
