/*
 * Plays clips, blends animator states and bends a two-bone limb on one small tree, then compares
 * the poses with worked-out values. Between checks, run_for moves the time on. A listener on the
 * owner gathers message names in one string, so a single comparison covers both their order and
 * their repeats.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Listener final : public Component {
 public:
  std::string heard;

 private:
  void on_message(const Message& message) override { heard += std::string(message.name) + " "; }
};

class Clips : public EngineTest {
 protected:
  Object& owner = create_object("owner");
  // Off the origin, so a pose shows that clip keys add to the rest place: half of a 2-unit rise
  // gives {1, 1, 0}.
  Object& door = owner.add_child("door", {1, 0, 0});
  Object& lid = owner.add_child("lid");
  Listener& listener = owner.add<Listener>();
};

TEST_F(Clips, PlayHoldReverseAndKeepTheLastPose) {
  auto& animation = owner.add<Animation>();
  animation.add(AnimationClip{.name = "open"}
                    .move("door", {{0, {}}, {1, {0, 2, 0}}}, Easing::kLinear)
                    .event(0.25, "creak")
                    .event(1, "bang"));
  animation.add(AnimationClip{.name = "lift"}.turn("lid", {{0, {}}, {1, {40, 0, 0}}}));
  animation.ended.connect([&](const std::string& name) { listener.heard += name + "-ended "; });

  animation.play("open");
  run_for(0.5);
  animation.state("open").speed = 0;
  run_for(1);
  EXPECT_TRUE(near(door.local_position(), {1, 1, 0}));
  // Backward from 0.5 s the clip passes the 0.25 s event again and ends at its start, never having
  // reached 1 s: two creaks, no bang.
  animation.state("open").speed = -1;
  run_for(1);
  EXPECT_TRUE(near(door.local_position(), {1, 0, 0}));
  EXPECT_EQ(std::exchange(listener.heard, {}), "creak creak open-ended ");

  animation.state("open").speed = 1;
  animation.play("open");
  run_for(1.1);
  animation.play("lift");
  run_for(2);
  EXPECT_TRUE(near(door.local_position(), {1, 2, 0}));
  EXPECT_TRUE(near(lid.local_euler(), {40, 0, 0}));
  EXPECT_EQ(listener.heard, "creak bang open-ended lift-ended ");
  EXPECT_FALSE(animation.play("unknown") || animation.is_playing());
}

TEST_F(Clips, AnAnimatorBlendsRootMotionAndFadesBetweenStates) {
  owner.set_euler({0, 90, 0}).set_local_scale(2);
  auto& animator = owner.add<Animator>();
  animator.states = {
      {.name = "move",
       .clips = {{0, share({.name = "idle", .loop = true})},
                 {1, share(AnimationClip{.name = "run", .loop = true, .root_velocity = {0, 0, 8}}.event(0.4, "step"))}},
       .parameter = "Forward"},
      {.name = "wave", .clips = {{0, share(AnimationClip{.name = "wave"}.move("lid", {{0, {0, 1, 0}}}))}}}};
  animator.transitions = {{.from = "move", .to = "wave", .when = [](const Animator& a) { return a.get_bool("Wave"); }},
                          {.from = "wave", .to = "move"}};
  // 0.75 of the way from idle to run is 6 units along z; the owner's scale makes it 12 and its
  // quarter turn points it along x.
  animator.set_float("Forward", 0.75);
  run_for(2);
  EXPECT_TRUE(near(animator.root_velocity(), {12, 0, 0}));
  EXPECT_EQ(listener.heard, "step step ");

  animator.set_bool("Wave", true);
  run_for(0.1);
  // Left set, the flag would start another wave once the state is back at move.
  animator.set_bool("Wave", false);
  EXPECT_NEAR(lid.local_position().y, 0.5, 0.01);
  run_for(1.5);
  EXPECT_EQ(animator.state_name(), "move");
  EXPECT_TRUE(near(lid.local_position(), {}));
}

TEST_F(Clips, ALimbReachesItsGoalAndBendsTowardTheHint) {
  Object& knee = door.add_child("knee", {0, -1, 0});
  Object& foot = knee.add_child("foot", {0, -1, 0});
  // The goal is about 1.24 from the door, within reach of two unit-long bones, so the knee has to
  // bend and the hint picks the side.
  reach(foot, {1, -1.2, 0.3}, {1, 0, 5});
  EXPECT_TRUE(near(foot.position(), {1, -1.2, 0.3}));
  EXPECT_GT(knee.position().z, 0.5);
  // Ten units away is out of reach: the limb straightens and the foot stops at 1 + 2 = 3.
  reach(foot, {11, 0, 0}, {1, 0, 5});
  EXPECT_TRUE(near(foot.position(), {3, 0, 0}));
}

}  // namespace
}  // namespace engine
