/*
 * Runs small scenes frame by frame and checks in which order components get their callbacks, and
 * how destruction, look-ups, poses, copies, scene loads, timed calls and routines behave. Tellers
 * append their callbacks to the shared `story`, and told() hands the record over and empties it,
 * so a comparison covers just what happened since the last told(). Words that a test leaves unread
 * stay there for the next test in the same process.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::string story;

std::string told() { return std::exchange(story, {}); }
void frame() { run_frame(1.0 / 60, Draw::kNo); }

class Teller : public Component {
 public:
  std::string word;
  Ref<Object> other;

 private:
  void tell(std::string_view what) { story += word + std::string(what) + " "; }
  void on_create() override { tell("create"); }
  void on_enable() override { tell("enable"); }
  void on_start() override { tell("start"); }
  void on_disable() override { tell("disable"); }
  void on_destroy() override { tell("destroy"); }
  void on_message(const Message& message) override { tell(message.name); }
};

class Ticker final : public Teller {
 public:
  int steps = 0, frames = 0;

 private:
  // Counts a step only if the frame time seen inside it is exactly kStepTime, not the length of
  // the frame.
  void on_step() override { steps += frame_time() == kStepTime; }
  void on_frame() override { ++frames; }
};

class Plain final : public Component {};

using LifeCycle = EngineTest;

TEST_F(LifeCycle, AChildThatItsParentHidesOnTheWayOutIsStillDisabled) {
  class Tidier final : public Component {
    // Hides the child in the middle of root's own deactivation; the child's Teller must still hear
    // of it, and only once.
    void on_disable() override { object().children()[0]->set_active(false); }
  };
  Object& root = create_object("root");
  root.add<Tidier>();
  root.add_child("child").add<Teller>();
  told();
  root.set_active(false);
  EXPECT_EQ(told(), "disable ");
}

TEST_F(LifeCycle, CreationWaitsForTheBuilderAndTheFirstActivation) {
  Object& root = create_object("root");
  Object& hidden = root.add_child("hidden").set_active(false);
  // The words are set after add(), yet the callbacks tell them, because creation waits until the
  // builder has returned. Disabled b is created but not enabled, and c, under an inactive object,
  // gets neither yet.
  build([&] {
    root.add<Teller>().word = "a.";
    auto& disabled = root.add<Teller>();
    disabled.word = "b.";
    disabled.set_enabled(false);
    hidden.add<Teller>().word = "c.";
  });
  EXPECT_EQ(told(), "a.create a.enable b.create ");
  frame();
  root.broadcast({"hello"});
  EXPECT_EQ(told(), "a.start a.hello b.hello ");
  // The second set_active(true) tells nothing. c is still owed its start when root goes off and
  // on, so it comes once, in the next frame; a has had its own and gets no other.
  hidden.set_active(true).set_active(true);
  root.set_active(false).set_active(true);
  frame();
  EXPECT_EQ(told(), "c.create c.enable a.disable c.disable a.enable c.enable c.start ");
}

TEST_F(LifeCycle, StepsFollowScaledTimeAndStopWhileDisabled) {
  auto& ticker = create_object("ticker").add<Ticker>();
  run_for(1);
  EXPECT_EQ(ticker.steps, 50);
  ticker.set_enabled(false);
  run_for(1);
  ticker.set_enabled(true);
  set_time_scale(0.5);
  run_for(1);
  // The first second gives 50 steps, the disabled one none and the one at half speed 25. Frames
  // ignore the time scale: 60 in each of the two enabled seconds.
  EXPECT_EQ(ticker.steps, 75);
  EXPECT_EQ(ticker.frames, 120);
}

TEST_F(LifeCycle, DestructionComesAtTheFrameEndAndEmptiesReferences) {
  Object& root = create_object("root");
  const Ref<Teller> teller = root.add_child("child").add<Teller>();
  const Ref<Object> rescued = root.add_child("rescued");
  frame();
  told();
  root.destroy();
  // Leaving the doomed parent before the frame ends saves this child. Until then the Teller's
  // reference still holds, though find() already passes over it.
  rescued->set_parent(nullptr);
  EXPECT_TRUE(teller);
  EXPECT_EQ(find<Teller>(), nullptr);
  frame();
  EXPECT_EQ(told(), "disable destroy ");
  EXPECT_FALSE(teller);
  EXPECT_EQ(find_named("rescued"), rescued.get());
  rescued->destroy(0.5);
  run_for(0.4);
  EXPECT_TRUE(rescued);
  run_for(0.2);
  EXPECT_FALSE(rescued);
}

TEST_F(LifeCycle, AnEmptyReferenceAbandonsOnlyItsCallback) {
  auto& teller = create_object("gate").add<Teller>();
  bool went_on = false;
  // `other` was never set, so using it abandons this callback with one logged error that names the
  // component and its object.
  teller.call_after("bad", 0, [&] { teller.other->set_active(false); });
  teller.call_after("good", 0, [&] { went_on = true; });
  frame();
  EXPECT_TRUE(went_on);
  const auto errors = take_logged(LogLevel::kError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Teller on gate"), std::string::npos);
}

TEST_F(LifeCycle, LookUpsSeeSubclassesOldestFirst) {
  auto& first = create_object("a").set_tag("Player").add<Teller>();
  EXPECT_EQ(find<Teller>(), &first);
  auto& second = create_object("b").set_tag("Player").add<Ticker>();
  EXPECT_EQ(find_all<Teller>(), (std::vector<Teller*>{&first, &second}));
  first.object().set_active(false);
  EXPECT_EQ(find_tagged("Player"), &second.object());
  EXPECT_EQ(find<Teller>(Inactive::kInclude), &first);
}

TEST_F(LifeCycle, PosesAreLeftHandedAndSurviveReparenting) {
  Object& parent = create_object("parent", {{47000, 0, 0}, euler(0, 90, 0)}).set_local_scale(2);
  Object& child = parent.add_child("child", {0, 0, 1}, {30, 0, 0});
  // The child's one unit ahead becomes 2 under the parent's scale, and the left-handed turn of 90
  // degrees about y points it along +x: 47000 + 2. Losing the parent keeps this world pose.
  EXPECT_TRUE(near(child.position(), {47002, 0, 0}));
  EXPECT_LT(child.forward().y, 0);
  child.set_parent(nullptr);
  EXPECT_TRUE(near(child.position(), {47002, 0, 0}));
  EXPECT_TRUE(near(child.euler(), {30, 90, 0}));
  EXPECT_TRUE(near(child.local_scale(), {2, 2, 2}));
  EXPECT_TRUE(near(euler_angles(euler(-20, 200, -45)), {340, 200, 315}));
}

TEST_F(LifeCycle, ACopyRunsTheBuilderAgainAndKeepsFlagsAndPoses) {
  register_template("Cars/Test", [](Object& car) {
    car.add<Plain>();
    car.add_child("door");
    car.add_child("rack").set_active(false).add<BuildWhenShown>([](Object& rack) { rack.add_child("load"); });
  });
  Object& car = instantiate("Cars/Test");
  EXPECT_EQ(car.find_child("rack/load"), nullptr);
  car.descendant("rack").set_active(true);
  car.descendant("door").set_local_euler({0, 40, 0});
  Object& copy = copy_of(car, {});
  EXPECT_TRUE(copy.find_child("rack/load")->active());
  EXPECT_TRUE(near(copy.descendant("door").local_euler(), {0, 40, 0}));
  EXPECT_NE(copy.get<Plain>(), nullptr);
  // clone() leaves the component out, unlike copy_of(), which runs the template's builder again.
  EXPECT_EQ(clone(car, {}).get<Plain>(), nullptr);
}

TEST_F(LifeCycle, ASceneLoadSparesOnlyMarkedRoots) {
  register_scene(7, {.name = "next", .build = [] { create_object("new"); }, .preparations = {[] {}, [] {}}});
  const Ref<Object> kept = create_object("kept"), lost = create_object("lost");
  kept->keep_across_scenes();
  load_scene_in_background(7);
  frame();
  EXPECT_TRUE(lost);
  EXPECT_DOUBLE_EQ(scene_load_progress().value_or(0), 0.6);
  run_for(0.1);
  EXPECT_TRUE(kept && !lost && find_named("new"));
  EXPECT_EQ(scene_name(), "next");
}

using Timers = EngineTest;

TEST_F(Timers, CallsStackFireWhileInactiveAndDieWithTheComponent) {
  auto& owner = create_object("owner").add<Plain>();
  int once = 0, repeats = 0, endless = 0;
  owner.call_after("once", 1, [&] { ++once; });
  owner.call_after("once", 1, [&] { ++once; });
  owner.call_every("endless", 0, 0.5, [&] { ++endless; });
  owner.call_every("repeat", 0.1, 0.1, [&] {
    // Cancels itself from inside its third call, at about 0.3 s, so the count stays at 3.
    if (++repeats == 3) owner.cancel_call("repeat");
  });
  owner.object().set_active(false);
  run_for(59.0 / 60);
  EXPECT_TRUE(once == 0 && owner.is_calling("once") && !owner.is_calling("repeat"));
  frame();
  EXPECT_EQ(once, 2);
  EXPECT_EQ(repeats, 3);
  owner.destroy();
  run_for(2);
  EXPECT_EQ(endless, 3);
}

Routine count(int& counter) {
  while (true) {
    ++counter;
    co_await seconds(1);
  }
}

Routine restart(Component& owner, int& counter) {
  co_await over(0.5, [](double) {});
  // Stops this routine too, but it runs on to its next wait. The counter started after the stop
  // lives, and nothing behind next_frame() is reached.
  owner.stop_routines();
  owner.start(count(counter));
  story += "slice ";
  co_await next_frame();
  story += "too far ";
}

TEST_F(Timers, RoutinesSurviveDisablingButNotDeactivation) {
  auto& owner = create_object("owner").add<Plain>();
  int counter = 0;
  const RoutineId id = owner.start(count(counter));
  // start() runs the routine up to its first wait at once, hence 1 before any frame.
  EXPECT_EQ(counter, 1);
  owner.set_enabled(false);
  run_for(2);
  EXPECT_EQ(counter, 3);
  owner.object().set_active(false).set_active(true);
  run_for(2);
  EXPECT_EQ(counter, 3);
  EXPECT_FALSE(owner.is_running(id));
}

TEST_F(Timers, ARoutineThatStopsAllFinishesItsSliceAndMayStartOthers) {
  auto& owner = create_object("owner").add<Plain>();
  int counter = 0;
  told();
  owner.start(restart(owner, counter));
  run_for(2);
  EXPECT_EQ(told(), "slice ");
  // Started at about 0.5 s, count() adds at once and again at about 1.5 s; its next turn would
  // come after the 2 s.
  EXPECT_EQ(counter, 2);
}

}  // namespace
}  // namespace engine
