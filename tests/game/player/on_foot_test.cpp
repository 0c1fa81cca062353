/*
 * Checks the walker in the running city: its movement, its cameras, its animations and clothes,
 * and its contact with solid things. The fixture starts a ride, and the tests then drive the
 * walker by keys, taps and the stick, and measure positions over game time. Many of them build
 * their own blocks around the walker and return to the start square first, so that the distances
 * are known. Contact is judged by depth_inside(), which looks at the limbs and not just at the
 * walker's position.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/device/preferences.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/walker/salute.h"
#include "game/player/walker/walker_control.h"
#include "game/player/walker/walker_motor.h"
#include "game/player/walker/wearables.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

using namespace game;

namespace {

class OnFoot : public GameTest {
 protected:
  OnFoot() { player.run("ride"); }

  static ThirdPersonUserControl& control() { return *Ref(ThirdPersonUserControl::local()); }
  static Object& walker() { return control().object(); }
  static Object& camera() { return main_camera()->object(); }
  static std::string state() { return walker().require<Animator>().state_name(); }
  static Object& block(Vec3 offset, Vec3 size) {
    Object& made = create_object("Block", {walker().position() + offset});
    made.add<BoxCollider>(size);
    return made;
  }

  /// How far its hands, knees, feet or head reach into the solid parts of that thing, in units.
  static double depth_inside(const Object& thing) {
    double deepest = 0;
    for (const char* limb : {"Hand L", "Hand R", "Knee L", "Knee R", "Foot L", "Foot R", "Head"}) {
      // `out` points level from the limb back to the walker's middle, the way a limb would have to
      // be drawn back to come free.
      const Vec3 tip = walker().descendant(limb).position(), out = normalized(flat(walker().position() - tip));
      for (const Collider* part : thing.all_in_children<Collider>()) {
        if (part->is_trigger() || !part->enabled() || !part->object().active()) continue;
        double depth = 0;
        while (depth < 1 && distance(part->closest_point(tip + out * depth), tip + out * depth) < 1e-6) depth += 0.02;
        deepest = std::max(deepest, depth);
      }
    }
    return deepest;
  }

  /// How far the walker gets while that key is held.
  Vec3 walk(std::string_view key, double duration) {
    const Vec3 from = walker().position();
    player.key(key, true);
    player.wait(duration);
    player.key(key, false);
    return walker().position() - from;
  }
  /// How high the walker rises, above where it stood before `act`, within that time of it.
  double highest_after(const std::function<void()>& act, double duration) {
    const double ground = walker().position().y;
    act();
    double highest = 0;
    // The condition notes the height and then yields false through the comma, so the wait runs for
    // its full time and sees each check on the way. The result of the wait means nothing here.
    std::ignore =
        player.wait_for(duration, [&] { return highest = std::max(highest, walker().position().y - ground), false; });
    return highest;
  }
};

TEST_F(OnFoot, WalkingFollowsTheCamera) {
  for (const auto& [key, turn] : {std::pair("W", 0), {"A", -90}, {"Down", 180}}) {
    SCOPED_TRACE(key);
    // The drag turns the view away from its starting direction; otherwise a walker that ignored
    // the camera could pass.
    player.run("tap @BackToStart\n drag @LookAround -150 0\n wait 1");
    const double heading = camera().euler().y + turn;
    player.key(key, true);
    // The first second is left out of the measurement, because the walker is still turning and
    // gaining speed. The next half second should cover about 8 units.
    player.wait(1);
    const Vec3 from = walker().position();
    player.wait(0.5);
    const Vec3 way = walker().position() - from;
    player.key(key, false);
    // delta_angle() compares round the circle, so 359 and 1 degrees are 2 apart.
    EXPECT_NEAR(delta_angle(heading, yaw_of(way)), 0, 4);
    EXPECT_NEAR(length(way) / 0.5, 16, 1);
    player.wait(1);
    EXPECT_TRUE(player.holds("speed < 0.1"));
  }
  player.run("key W down\n until 1 hears footstep\n key W up\n wait 1");
  control().Is_PiadehRavi = true;
  EXPECT_THAT(length(walk("W", 2)) / 2, testing::AllOf(testing::Gt(2.5), testing::Lt(6)));
}

TEST_F(OnFoot, TheViewsCycleAndAWallPullsTheCameraIn) {
  const auto reach = [] { return length(flat(camera().position() - walker().position())); };
  // Six taps, of which three in a row keep the same distance, so a view cannot be told by its
  // reach alone. The last leaves the camera 9.8 units away, which the wall test below builds on.
  for (const double expected : {0.6, 49.3, 16.7, 16.7, 16.7, 9.8}) {
    player.run("tap @WalkView\n wait 2");
    EXPECT_NEAR(reach(), expected, 0.3);
  }
  // Just short of the wall's face, which the lens's near plane, looking away from it, does not reach; and back out
  // when it goes, easing.
  Object& wall = block({0, 3, -4.5}, {20, 10, 1});
  player.wait(0.2);
  EXPECT_NEAR(reach(), 3.9, 0.1);
  // Changing the layer takes the wall out of the camera's way while it still stands there. After
  // 0.2 s the camera must be on its way back, between 4 and 9, and not yet there: that proves the
  // easing.
  wall.set_layer(kPassedLayer);
  player.wait(0.2);
  EXPECT_THAT(reach(), testing::AllOf(testing::Gt(4), testing::Lt(9)));
  player.wait(1);
  EXPECT_GT(reach(), 9);
  wall.destroy();

  // A board across the way above its head, and the hoarding behind the start square that it backs under, do not
  // bring the camera in to the walker's face: it stays out, with the walker in sight.
  const auto in_sight = [] {
    // The line ends 2.6 above the walker's origin, and the walker is skipped so that its own
    // colliders do not count as an obstacle.
    return !linecast(camera().position(), walker().position() + kUp * 2.6,
                     {.layers = mask_of(kWorldLayer), .skip = &walker()});
  };
  // The board's lower edge is at 4.5, above the head, but it crosses the space between the walker
  // and the camera.
  Object& board = block({0, 5.5, -3}, {20, 2, 0.4});
  player.wait(0.5);
  EXPECT_GT(reach(), 9);
  EXPECT_TRUE(in_sight());
  board.destroy();
  player.run("tap @BackToStart\n key S down\n until 30 z < -60\n key S up\n wait 1");
  EXPECT_GT(reach(), 5);
  EXPECT_TRUE(in_sight());
}

TEST_F(OnFoot, ItJumpsCrouchesAndStepsOverKerbs) {
  EXPECT_NEAR(highest_after([&] { player.press("Space"); }, 2), 3.7, 0.5);
  const Vec3 stood = walker().position();
  const auto leap_twice = [&] {
    player.tap("@Leap");
    player.tap("@Leap");
  };
  EXPECT_NEAR(highest_after(leap_twice, 3), 6, 1) << "the second press is too soon";
  EXPECT_GT(length(flat(walker().position() - stood)), 3) << "kicked sideways";

  player.run("tap @BackToStart\n tap @Crouch\n wait 0.5");
  // A jump while crouching must not lift the walker.
  EXPECT_LT(highest_after([&] { player.run("key Space"); }, 0.5), 0.05);
  // The underside is 2.4 above the ground. The second tap asks the walker to stand, but it has to
  // stay down until the block is gone, and then rise without another tap.
  Object& ceiling = block({0, 2.9, 0}, {4, 1, 4});
  player.run("tap @Crouch\n wait 0.5");
  EXPECT_EQ(state(), "Crouching");
  ceiling.destroy();
  player.wait(0.5);
  EXPECT_EQ(state(), ThirdPersonCharacter::kGrounded);

  // A kerb with its top at 0.3, from 10 to 50 units ahead in z. The accepted rise of 0.25 to 0.55
  // rules out both a walker that stays on the ground and one that is thrown up.
  block({0, 0.15, 30}, {10, 0.3, 40});
  EXPECT_NEAR(highest_after([&] { player.key("W", true); }, 2), 0.4, 0.15);
  EXPECT_TRUE(player.holds("z > 48"));
}

TEST_F(OnFoot, NamedAnimationsEndByThemselvesOrOnASecondPress) {
  player.run("tap @Tricks\n expect tidy\n tap @Dance\n wait 5");
  EXPECT_EQ(state(), "Dance");
  // A request for another animation during the dance must not replace it.
  control().Play_other_ani_1("Moonwalk");
  EXPECT_EQ(state(), "Dance");
  player.run("tap @Dance\n wait 2\n tap @Backflip");
  EXPECT_EQ(state(), "Backflip");
  player.wait(2);
  EXPECT_EQ(state(), ThirdPersonCharacter::kGrounded);
}

TEST_F(OnFoot, AWearableOutOfRangeIsIgnoredAndNotSaved) {
  player.tap("@Wardrobe");
  // Too high, negative, no number, no value at all, and a slot that does not exist. The hat stays
  // at 0 after each of them.
  for (const char* request : {"Hat=8", "Hat=-2", "Hat=x", "Hat", "Boots=0"}) {
    find<Pnl_OPTION_PERSOPN_Find_person>()->Select_Option_ClickUi(request);
    EXPECT_TRUE(player.holds("wears Hat 0")) << request;
  }
  // The saved key is built from the slot's name, so a request for an unknown slot could otherwise
  // leave a key of its own behind.
  for (const std::string slot : {"Hat", "Boots"})
    EXPECT_FALSE(prefs::has(slot + "_option_customize_withSave_7f8wfhgqo"));
  const Color before = control().Change_Color_Colahe->color;
  player.run("tap @HatColor\n tap @HatColorPicker");
  EXPECT_NE(control().Change_Color_Colahe->color, before);
}

TEST_F(OnFoot, TheSaluteTakesTheControlsAndGivesThemBack) {
  const Vec3 spot = find_tagged(Detect_Tag::kSpotTag)->position();
  // The walk is given a condition to stop on, since the salute takes the controls away near the
  // spot.
  playtest::walk_to(player, spot, [] { return !control().is_move; });
  player.run("until 1 hears bugle\n wait 5");
  EXPECT_FALSE(player.reachable("@WalkStick"));
  EXPECT_EQ(camera().name(), "Salute camera");
  EXPECT_GT(walker().descendant("Hand R").position().y, walker().descendant("Head").position().y);
  player.until(10, "the salute's end", [] { return control().is_move; });
  // The walker ends some ten units from the spot, and walking more than 8 units in a second proves
  // that the controls really work again.
  EXPECT_NEAR(distance(walker().position(), spot), 10, 2.5);
  EXPECT_EQ(camera().name(), "Walking camera");
  EXPECT_GT(length(walk("W", 1)), 8);
}

TEST_F(OnFoot, ItLandsOnItsFeetWhereverItIsSent) {
  for (const char* place : {"Get_azady_tower", "Get_start_loc"}) {
    control().Set_pos_Person(place);
    // The height shows that it stands on the ground; the walk after it shows that it is not stuck
    // in anything.
    player.run("wait 3\n expect y > 59\n expect y < 60");
    EXPECT_GT(length(walk("W", 1)), 8) << place;
  }
}

TEST_F(OnFoot, TheFeetKickOnlyLooseProps) {
  const auto ball = [](double ahead, int layer) -> Object& {
    Object& made = create_object("Ball", {walker().position() + Vec3(0, 0.5, ahead)}).set_layer(layer);
    made.add<SphereCollider>(0.5);
    made.add<Rigidbody>(50);
    return made;
  };
  // The two balls differ in nothing but their layer, so the layer alone decides whether the kick
  // sends them off at more than 14 units/s.
  for (const auto& [layer, flies] : {std::pair(kPropLayer, true), {kVehicleLayer, false}}) {
    player.run("tap @BackToStart\n wait 1");
    Object& target = ball(4, layer);
    walk("W", 0.6);
    EXPECT_EQ(length(target.require<Rigidbody>().velocity()) > 14, flies);
    target.destroy();
  }
}

TEST_F(OnFoot, ItRunsUpToSolidThingsButNeverIntoThem) {
  // Between its capsule and the nearest solid part, at its knees.
  const auto gap_to = [](const Object& thing) {
    const Vec3 knees = walker().position() + kUp;
    // Starts huge, so a thing without a solid part gives a huge gap and fails the check for
    // closeness.
    double nearest = 1e9;
    for (const Collider* part : thing.all_in_children<Collider>()) {
      if (!part->is_trigger()) nearest = std::min(nearest, length(flat(part->closest_point(knees) - knees)));
    }
    return nearest - 0.3 * ThirdPersonUserControl::kNormalSize;
  };
  // From that side, by the stick held straight at it for three seconds.
  const auto run_at = [&](Object& thing, Vec3 side) {
    playtest::walk_to(player, thing.position() + side);
    double deepest = 0;
    for (int frame = 0; frame < 90; ++frame) {
      // Worked out anew each frame, because both the walker and the camera move. The stick's y
      // points down the screen: a turn of 0 pushes it straight up and a turn of 90 straight right.
      const double turn = yaw_of(thing.position() - walker().position()) - camera().euler().y;
      player.hold("@WalkStick", Vec2(sin_degrees(turn), -cos_degrees(turn)) * 160.0);
      player.wait(1.0 / 30);
      deepest = std::max(deepest, depth_inside(thing));
    }
    player.release("@WalkStick");
    return deepest;
  };
  for (const char* name : {"Horse", "Taxi"}) {
    Object& body = playtest::vehicle_named(name).vehicle();
    const Vec3 parked = body.position();
    for (const Vec3& side : {body.right() * 8, body.forward() * 10, body.right() * -8}) {
      SCOPED_TRACE(fmt::format("{} from {:.0f} {:.0f}", name, side.x, side.z));
      EXPECT_LT(run_at(body, side), 0.05);
      // Guards against passing for the wrong reason: a walker that stopped far away would not
      // reach into the body either.
      EXPECT_LT(gap_to(body), 0.3) << "it came up close";
    }
    EXPECT_LT(distance(body.position(), parked), 0.2) << "it is not shoved along either";
  }
  Object& barrel = instantiate("Hazards/Barrel", {walker().position() + walker().forward() * 8});
  EXPECT_LT(run_at(barrel, barrel.forward() * 8), 0.05);
  EXPECT_FALSE(barrel.descendant("Drum").active()) << "it goes off at the touch";
}

}  // namespace

TEST_F(OnFoot, ItStepsOntoALowLedgeButStopsAtAKneeHighWallWithoutItsFeetInIt) {
  // Run at from six units, straight or at a slant, for four seconds.
  const struct {
    double height, slant;
    bool crossed;
  } cases[] = {{0.5, 0, true}, {0.8, 0, false}, {0.8, 40, false}, {1.2, 0, false}};
  for (const auto& [height, slant, crossed] : cases) {
    SCOPED_TRACE(fmt::format("{} high at {}°", height, slant));
    player.run("tap @BackToStart\n wait 0.5");
    const Vec3 start = walker().position(), ahead = normalized(flat(camera().forward()));
    // Raised by half its height so that it stands on the ground, and 80 wide so that the walker
    // does not simply go round its end.
    Object& ledge = create_object(
        "Ledge", {start + ahead * 6 + kUp * (height / 2), Quat(glm::radians(Vec3{0, yaw_of(ahead) + slant, 0}))});
    ledge.add<BoxCollider>(Vec3{80, height, 1});
    player.key("W", true);
    double deepest = 0;
    for (int frame = 0; frame < 120; ++frame) {
      player.wait(1.0 / 30);
      deepest = std::max(deepest, depth_inside(ledge));
    }
    player.key("W", false);
    // The sign tells on which side of the ledge a point lies. The walker has crossed if its sign
    // differs from that of the start, whichever way the ledge faces.
    const auto side = [&](Vec3 at) { return dot(at - ledge.position(), ledge.forward()) > 0; };
    EXPECT_EQ(side(walker().position()) != side(start), crossed) << "it got over";
    // The depth is not judged where the ledge is crossed, since the feet are then meant to climb
    // over it.
    if (!crossed) {
      EXPECT_LT(deepest, 0.05) << "units of a foot or a knee in it";
    }
    ledge.destroy();
  }
}
