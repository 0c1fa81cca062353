/*
 * Checks which events colliders raise, what casts and overlaps find, and that colliders follow
 * changes to their objects. The tests place bodies and static colliders, let steps pass with
 * run_for() or run_steps(), and read the counts that a Witness has gathered. Casts are asked
 * straight after a change, with no step between, since they must see the scene as it stands. One
 * test changes objects at random, also from inside the physics callbacks.
 */
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/scene/templates.h"
#include "physics_test.h"

namespace engine {
namespace {

using ColliderTest = EngineTest;

TEST_F(ColliderTest, ContactEventsNameBothCollidersAndGoOnAtRest) {
  Collider& ground = add_ground();
  Witness& below = ground.object().add<Witness>();
  // The foot is half a unit from centre to bottom, so it falls 5 and lands at the square root of 2
  // * 9.81 * 5, about 9.9. Its relative velocity is positive because it is the other collider's
  // velocity less its own.
  Object& root = create_object("Body", {{0, 5.5, 0}});
  Rigidbody& body = root.add<Rigidbody>();
  Collider& foot = root.add_child("Foot").add<BoxCollider>();
  Witness &on_root = root.add<Witness>(), &on_foot = foot.object().add<Witness>();
  // A disabled component still gets collision events: the root's witness must count the same hit
  // as the one on the foot.
  on_root.set_enabled(false);
  run_for(3);
  for (const Witness* witness : {&on_root, &on_foot}) {
    EXPECT_EQ(witness->hits, 1);
    EXPECT_EQ(witness->own.get(), &foot);
    EXPECT_EQ(witness->other.get(), &ground);
    EXPECT_NEAR(witness->relative_velocity.y, 9.9, 0.2);
    // The normal points from the other collider towards one's own, up for the foot and down for
    // the ground.
    EXPECT_TRUE(near(witness->contact.normal, kUp));
    EXPECT_NEAR(witness->contact.point.y, 0, 0.01);
  }
  EXPECT_TRUE(near(below.contact.normal, -kUp));
  // The stays are counted on a sleeping body: ten steps must still give ten, although nothing
  // moves.
  ASSERT_TRUE(body.sleeping());
  below.hit_stays = 0;
  run_steps(10);
  EXPECT_EQ(below.hit_stays, 10);
  body.set_velocity(kUp * 5);
  run_steps(5);
  EXPECT_EQ(below.hit_exits, 1);
}

TEST_F(ColliderTest, TriggersEnterOnAppearingAndNeverExitOnVanishing) {
  Collider& zone = add_block({}, Vec3(10)).set_trigger();
  Witness& seen = zone.object().add<Witness>();
  Rigidbody& body = add_crate({100, 0, 0}).set_gravity(false);
  Object& crate = body.object();
  crate.add_child("Second").add<SphereCollider>();
  // Lets the change before settle for a second, clears the counts, makes the change and gives it
  // three steps. The pair it returns is enters and exits due to that change alone.
  const auto after = [&](auto change) {
    run_for(1);
    seen.enters = seen.exits = 0;
    change();
    run_steps(3);
    return std::pair(seen.enters, seen.exits);
  };
  // Set from one side to the other, the crate does not count as having passed through the zone
  // between.
  EXPECT_EQ(after([&] { crate.set_position({-100, 0, 0}); }), std::pair(0, 0));
  // The crate carries a box and a sphere, and each collider enters for itself, hence 2.
  EXPECT_EQ(after([&] { crate.set_position({}); }), std::pair(2, 0));
  EXPECT_EQ(after([&] { zone.object().set_active(false).set_active(true); }), std::pair(2, 0));
  // Switching the crate off takes its colliders away without an exit. Code that counts who is
  // inside cannot rely on enters and exits to balance.
  EXPECT_EQ(after([&] { crate.set_active(false); }), std::pair(0, 0));
  EXPECT_EQ(after([&] { crate.set_active(true); }), std::pair(2, 0));
  EXPECT_EQ(after([&] { zone.object().set_position({0, 50, 0}); }), std::pair(0, 2));
  EXPECT_EQ(after([&] { body.set_kinematic(true), crate.set_position({0, 50, 0}); }), std::pair(2, 0));
  EXPECT_EQ(after([&] { seen.stays = 0; }), std::pair(0, 0));
  // Two colliders in the zone for three steps make six stays.
  EXPECT_EQ(seen.stays, 6);
  EXPECT_EQ(after([&] { crate.destroy(); }), std::pair(0, 0));
}

TEST_F(ColliderTest, ATriggerOnABodySeesAllButItsOwnBody) {
  Rigidbody& body = add_crate({}).set_gravity(false);
  // The feeler, of radius 5, surrounds the crate it belongs to and must not report it.
  Witness& seen = body.object().add_child("Feeler").add<SphereCollider>(5).set_trigger().object().add<Witness>();
  run_for(1);
  EXPECT_EQ(seen.enters, 0);
  Witness& wall = add_sheet({{0, -3, 0}}, 2).object().add<Witness>();
  add_block({3, 0, 0}, Vec3(1)).set_trigger();
  // The three enters are the sheet, the other trigger and this crate. At 500 it covers 10 in a
  // step and is soon out on the far side, which gives the one exit. The sheet is no trigger, yet
  // its object is told of the feeler too.
  add_crate({0, 3, 30}).set_gravity(false).set_velocity({0, 0, -500});
  run_for(1);
  EXPECT_EQ(seen.enters, 3);
  EXPECT_EQ(seen.exits, 1);
  EXPECT_EQ(wall.enters, 1);
}

TEST_F(ColliderTest, IgnoredPairsAndLayersPassThrough) {
  Collider& ground = add_ground();
  Object &plain = add_crate({0, 1, 0}).object(), &paired = add_crate({5, 1, 0}).object();
  Object& layered = add_crate({10, 1, 0}).object().set_layer(9);
  // The crates come to rest first, so ignoring has to end contacts that already exist and set
  // resting bodies falling, not just prevent new contacts.
  run_for(2);
  ignore_collision(paired.require<Collider>(), ground);
  ignore_layer_collision(0, 9);
  run_for(2);
  EXPECT_GT(plain.position().y, 0);
  EXPECT_LT(paired.position().y, -10);
  EXPECT_LT(layered.position().y, -10);
}

TEST_F(ColliderTest, CastsFindWhatWasJustMadeAndFilterIt) {
  // This far out a 32-bit float has steps of 1/256, so places kept in that form would be off by
  // thousandths.
  const Vec3 start{47000, 0, 0};
  Collider& around = add_block(start, Vec3(2));
  Collider& zone = add_block(start + kForward * 5, Vec3(2)).set_trigger();
  Collider& ball = create_object("Ball", {start + kForward * 10}).set_layer(4).add<SphereCollider>(1);
  Collider& sheet = add_sheet({start + Vec3{1, 0, 2000}, euler(90, 0, 0)}, 10, {5, 6});

  // The ray starts inside `around`, which is therefore not hit, and passes the trigger. The ball
  // has radius 1 at 10, so it is met at 9; the direction's length of 3 does not change the
  // distance.
  const auto hit = raycast(start, kForward * 3, INFINITY);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &ball);
  EXPECT_NEAR(hit->distance, 9, 1e-6);
  EXPECT_TRUE(near(hit->point, start + kForward * 9));
  EXPECT_TRUE(near(hit->normal, -kForward, 1e-5));
  EXPECT_FALSE(raycast(start, kForward, 8.9));
  EXPECT_EQ(raycast(start, kForward, 50, {.triggers = true})->collider, &zone);
  // The mask 1 lets through layer 0 alone and so hides the ball on layer 4. The sheet's centre is
  // 1 to the side, so the ray meets it at x = -1, z = 0 of its own, in the second triangle, whose
  // surface is 6.
  EXPECT_EQ(raycast(start, kForward, 5000, {.layers = 1})->surface, 6);
  EXPECT_EQ(raycast(start, kForward, 5000, {.skip = &ball.object()})->collider, &sheet);
  EXPECT_EQ(raycast_all(start, kForward, 5000, {.triggers = true}).size(), 3u);
  // The sphere stops its own radius short, 10 - 1 - 0.5 = 8.5, and the box half its depth short,
  // 10 - 1 - 2 = 7.
  EXPECT_NEAR(sphere_cast(start, 0.5, kForward, 50)->distance, 8.5, 1e-4);
  EXPECT_NEAR(box_cast({start}, Vec3(4), kForward, 50)->distance, 7, 1e-3);
  // The block's corner is at 1, 1, 1. From 1.5 on each axis it is 0.87 away, within the radius;
  // from 1.7 it is 1.21 away, although the sphere's bounds still overlap the block.
  EXPECT_EQ(overlap_sphere(start + Vec3(1.5), 1), std::vector{&around});
  EXPECT_TRUE(overlap_sphere(start + Vec3(1.7), 1).empty());

  ball.object().set_local_scale(3);
  EXPECT_NEAR(raycast(start, kForward, 50)->distance, 7, 1e-6);
  ball.object().set_active(false);
  EXPECT_FALSE(linecast(start, start + kForward * 50));
}

TEST_F(ColliderTest, SurvivesAnythingComingAndGoing) {
  add_ground();
  // A fixed seed, so a failure comes back at the same frame.
  Random random(7);
  std::vector<Ref<Object>> things(30);
  // Picks one of 30 slots and does one random thing to it, or fills it if it is empty. A slot may
  // empty itself when its object goes along with a parent, hence the Ref. The casts to void give
  // all the returns the one type that a lambda needs.
  const auto meddle = [&] {
    Ref<Object>& slot = random.pick(things);
    Object* another = random.pick(things).get();
    const Vec3 place = random.inside_unit_sphere() * 8 + kUp * 8;
    if (!slot) return void(slot = random.chance(0.3) ? Cart({place}).object : add_crate(place).object());
    Rigidbody* body = slot->get<Rigidbody>();
    switch (random.whole(0, 10)) {
      case 0: return slot->destroy();
      case 1: return void(slot->set_active(!slot->active_self()));
      case 2: return body ? body->destroy() : void(slot->add<Rigidbody>(50));
      // Refuses a parent from within the object's own tree, which would close a loop.
      case 3: return slot->set_parent(another && !another->is_within(*slot) ? another : nullptr);
      case 4: return body ? void(body->set_kinematic(!body->kinematic())) : void();
      case 5: return void(slot->get_in_children<Collider>()->set_trigger(random.chance(0.5)));
      // Zero is among the scales, so colliders shrunk to nothing are part of the test.
      case 6: return void(slot->set_local_scale(random.whole(0, 3)));
      case 7: return void(slot->add<HingeJoint>().set_connected_body(another ? another->get<Rigidbody>() : nullptr));
      case 8: return void(raycast_all(place, random.direction(), 50));
      default: slot->set_position(place);
    }
  };
  // Meddles from inside the callbacks as well, so objects are destroyed, moved or made while the
  // events of a step are being handed out.
  struct Meddler final : Component {
    std::function<void()> act;
    void on_collision_enter(const Collision&) override { act(); }
    void on_trigger_enter(Collider&) override { act(); }
  };
  add_block({}, {30, 1, 30}).object().add<Meddler>().act = meddle;
  for (int frame = 0; frame < 3000; ++frame) {
    meddle();
    run_for(1.0 / 60);
    // An empty slot passes; a living object must not have been thrown to an infinite or undefined
    // place.
    for (const Ref<Object>& thing : things) ASSERT_TRUE(!thing || is_finite(thing->position())) << frame;
  }
}

TEST_F(ColliderTest, FollowsScaleAndIsCloned) {
  Object& figure = create_object("Figure").set_local_scale(2);
  figure.add<Rigidbody>();
  figure.add_child("Shape", kUp).add<CapsuleCollider>(0.25, 2).set_surface(2);
  // Scale 2 puts the capsule's centre at 2 and makes it 4 high with radius 0.5, so its top is at
  // 4. At scale 1 the centre is at 1 and the top at 2, and bounds() shows either without a step
  // between.
  EXPECT_TRUE(near(figure.get_in_children<Collider>()->bounds().max, {0.5, 4, 0.5}));
  figure.set_local_scale(1);
  const Collider& copy = *clone(figure, {{10, 0, 0}}).get_in_children<Collider>();
  EXPECT_TRUE(near(figure.get_in_children<Collider>()->bounds().max, {0.25, 2, 0.25}));
  EXPECT_TRUE(near(copy.closest_point({20, 1, 0}), {10.25, 1, 0}));
  EXPECT_EQ(copy.surface(), 2);
}

}  // namespace
}  // namespace engine
