/*
 * Plays the riding of motorbikes, bicycles and the horse as a player would, by held and tapped
 * controls, and measures what comes of it in speed, pose, on-screen text and sound. Most tests go
 * through the fixture's mount, which boards a vehicle and puts it on open ground facing along +z,
 * so later checks can read progress straight from world x and z. The free functions after the
 * first tests work on mesh triangles in world space, and the tests of saddle, fork and reins use
 * them to find parts that sink into each other. Waiting is what moves the game on, so a value read
 * between two waits belongs to that moment.
 */
#include "content/world/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui.h"
#include "game/city/props/culling.h"
#include "game/player/bikes/bike.h"
#include "game/player/bikes/horse.h"
#include "game/player/bikes/rider.h"
#include "game/player/bikes/riding_camera.h"
#include "game/player/boarding/boarding_trigger.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"

using namespace playtest;

namespace {

// Several checks compare plain world heights, such as 59.5 for the hips of a thrown rider, and so
// hold only for the ground at this spot. Moving it means measuring those numbers again.
constexpr Vec3 kOpenGround{-2814, 60.8, -2900};

class Riding : public GameTest {
 protected:
  /// Mounts it, and has it stand at the start of the runway.
  BikeControl& mount(std::string_view name, std::string_view way_to_the_city = "ride") {
    // The argument is a playtest script, so a test can enter the city another way, as the shared
    // ride does with "host 1". Boarding has to come before the pose is set, because
    // controlled_body() is the mount only once the player is on it. The wait lets it settle before
    // a test takes its first readings.
    player.run(way_to_the_city);
    board(player, vehicle_named(name));
    controlled_body()->set_pose({kOpenGround, {}});
    player.wait(1.5);
    return controlled_body()->require<BikeControl>();
  }

  // Read from the label on the riding screen, so the tests check what the player sees: "N", "R" or
  // a number, as text.
  static std::string gear() { return find<Camera_Motor>()->BikeUI.GearText->text; }

  // Returns with the bike crashed and the controls let go. The gas stays down until the crash flag
  // is seen, so the bike meets the wall under power at no less than about the speed asked for.
  void ride_into_a_wall(BikeControl& bike, double speed) {
    player.hold("@Gas");
    player.until(20, "the speed", [&] { return bike.speed > speed; });
    // Placed in the bike's own frame and turned with it, so it is struck head on whatever the
    // heading. Being 2 thick and centred 9 ahead, its near face is 8 from the bike's origin.
    Object& wall = create_object("Wall", {bike.object().to_world(kForward * 9), bike.object().rotation()});
    wall.add<BoxCollider>(Vec3{60, 20, 2});
    // The delay outlasts the 2 allowed for the crash below, so the wall can't vanish before it is
    // hit, yet it is gone by the time a thrown rider is back on and rides again.
    wall.destroy(3);
    player.until(2, "the crash", [&] { return bike.crash; });
    player.release_all();
  }
};

TEST_F(Riding, TheMotorbikeShiftsRearsOnTheBoostAndReverses) {
  BikeControl& bike = mount("Motorbike");
  player.run("expect mode 6\nexpect tidy\nexpect hears \"motorbike idle\"");
  EXPECT_EQ(gear(), "N");

  player.hold("@Gas");
  // Each gear is waited for in turn, so one that never showed would run out its 6 seconds even if
  // a higher one came up.
  for (const char* wanted : {"1", "2", "3"}) player.until(6, wanted, [&] { return gear() == wanted; });
  player.run("hold @Boost\nwait 1.5");
  const auto& [front, back] = bike.wheels;
  // Read while the boost is still held: the front wheel more than 0.6 above the back one is the
  // rearing.
  EXPECT_GT(front.wheel->position().y, back.wheel->position().y + 0.6);
  player.release("@Boost");
  player.until(15, "top gear", [&] { return gear() == "5"; });
  // The ride began at heading zero, so all the travel should be in z. Drifting more than 2
  // sideways would mean that the shifts or the rearing steer the bike.
  EXPECT_NEAR(bike.object().position().x, kOpenGround.x, 2);

  player.run("release @Gas\nhold @Brake");
  player.until(15, "reverse", [&] { return gear() == "R"; });
  // Taken when "R" first shows, with the brake still held. From there z must fall by more than 5,
  // since forward is +z.
  const double stopped_at = bike.object().position().z;
  player.wait(3);
  EXPECT_LT(bike.object().position().z, stopped_at - 5);
  player.release_all();
  leave(player);
  player.wait(3);
  // With nobody on it the bike still has to stand; 0.99 allows a tilt of about 8 degrees.
  EXPECT_GT(bike.object().up().y, 0.99);
}

TEST_F(Riding, TheBicycleTakesSecondsToReachThePaceOfARun) {
  mount("Bicycle");
  // The two limits bracket the acceleration: still below 50 after 2 seconds, but past 58 within 4
  // more.
  player.run("hold @Gas\n wait 2\n expect speed < 50\n until 4 speed > 58");
}

// The parameter is the name the vehicle is boarded by, so the same circle is ridden once for each
// mount.
struct EveryBike : Riding, testing::WithParamInterface<const char*> {};

TEST_P(EveryBike, StaysUprightOnEveryHeadingAndLeansIntoTheBend) {
  BikeControl& bike = mount(GetParam());
  bike.object().set_position(kOpenGround + Vec3{200, 0, 1000});
  // yaw starts at zero because mount sets that heading; any other start would add a false turn in
  // the first frame.
  double turned = 0, lean = 0, yaw = 0;
  player.hold("@Right");
  player.until(40, "a full circle", [&] {
    // Letting go of the gas above 70 and pressing it again below keeps the speed near 70 while the
    // turn goes on.
    bike.speed < 70 ? player.hold("@Gas") : player.release("@Gas");
    EXPECT_GT(bike.object().up().y, 0.98);
    // The object itself stays upright while its MainBody tips, and the dot product is the sine of
    // that tip to the right. The limits below come to about 11.5 degrees for 0.2 and 3 degrees for
    // the animal's 0.05.
    lean = std::max(lean, dot(bike.bikeSetting.MainBody->up(), bike.object().right()));
    // exchange stores the new yaw and hands back the one before, so each frame adds only its own
    // turn. This relies on delta_angle going the short way round: a step from 359 to 1 has to
    // count as 2, or the sum would fall back at each full circle.
    turned += delta_angle(std::exchange(yaw, yaw_of(bike.object().forward())), yaw_of(bike.object().forward()));
    // A failed check ends the loop as well, so a bike that has fallen over isn't reported again on
    // every frame until the time is up.
    return turned > 360 || HasFailure();
  });
  EXPECT_GT(lean, bike.Is_Animal ? 0.05 : 0.2);
}

// The names double as test name suffixes, which GoogleTest wants unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Riding, EveryBike, testing::Values("Motorbike", "Bicycle", "Horse"),
                         [](const auto& kind) { return kind.param; });

TEST_F(Riding, ACrashThrowsTheRiderAndASecondEndsTheRide) {
  BikeControl& bike = mount("Motorbike");
  const Object& hips = bike.Player->descendant("Hips");
  // Kept in the bike's own frame, so the same numbers tell whether the rider sits properly again
  // wherever the bike ends up.
  const Vec3 seated = bike.object().to_local(hips.position());
  const double heading = yaw_of(bike.object().forward());
  ride_into_a_wall(bike, 70);
  // The two waits catch the two stages: 4.5 after the crash the rider is still down, and 2 later
  // is seated again.
  player.wait(4.5);
  EXPECT_NEAR(hips.position().y, 59.5, 0.4) << "lies on the ground";
  player.wait(2);
  EXPECT_LT(distance(bike.object().to_local(hips.position()), seated), 0.1);
  EXPECT_NEAR(delta_angle(heading, yaw_of(bike.object().forward())), 0, 30) << "back on the bike, facing as before";
  EXPECT_GT(bike.object().up().y, 0.98);

  // Surviving the first crash is part of the rule, so the Persian word for death must not be on
  // screen before the second one. That crash uses the same speed of 70, which leaves the count of
  // crashes as the difference.
  player.run("expect not text \"مرگ\"\nwait 5");
  ride_into_a_wall(bike, 70);
  player.run("until 4 text \"* مرگ *\"");
}

TEST_F(Riding, ARiderThrownAgainstAHouseIsReseatedFacingAsBefore) {
  // Where it is parked in town, the motorbike faces a house a short run away, and slumps against it as it falls.
  player.run("ride");
  // Boarded without mount, which would carry the bike off to the open ground and away from the
  // house.
  board(player, vehicle_named("Motorbike"));
  BikeControl& bike = controlled_body()->require<BikeControl>();
  const double heading = yaw_of(bike.object().forward());
  player.hold("@Gas");
  player.until(20, "the crash", [&] { return bike.crash; });
  player.release_all();
  // The crash flag clearing is the sign that the rider has been put back; only then does the
  // heading mean anything.
  player.until(10, "the rider back on", [&] { return !bike.crash; });
  player.wait(1);
  EXPECT_NEAR(delta_angle(heading, yaw_of(bike.object().forward())), 0, 10);
  EXPECT_LT(bike.speed, 5) << "it stands where it fell";
}

TEST_F(Riding, AHardCrashEndsTheRideAtOnce) {
  ride_into_a_wall(mount("Motorbike"), 155);
  player.run("until 4 text \"* مرگ *\"");
}

TEST_F(Riding, NoCrashEndsASharedRide) {
  BikeControl& bike = mount("Motorbike", "host 1");
  ride_into_a_wall(bike, 155);
  // The same 155 that ends a ride played alone. The wait of 7 covers the fall and the reseating,
  // which take up to 6.5 in the crash test above, so mode 6 and a cleared flag mean that the ride
  // went on.
  player.run("wait 7\nexpect not text \"مرگ\"\nexpect mode 6");
  EXPECT_FALSE(bike.crash);
}

TEST_F(Riding, HelmetsAndColoursShowAndBadValuesChangeNothing) {
  BikeControl& bike = mount("Motorbike");
  player.run("tap @Helmets\ntap \"کاسکت مشکی\"\ntap @Colours\nwait 0.3\nexpect tidy\ntap \"@Bike colour 2\"");
  EXPECT_NE(bike.paints[BikeControl::Paint::kFrontWheel]->color, bike.paints[BikeControl::Paint::kBackWheel]->color);

  // No helmet has this index, so the one tapped above, child 1, must still be the one showing.
  bike.Is_SinglePlayer_or_owned_And_Send_Request_Option_Human("Helmet", 99);
  EXPECT_TRUE(bike.Option_Head_Player->find_child("Helmet")->children()[1]->active());
  // After both values the steering stands at 1: 900 has been cut down to the limit, and "nan"
  // hasn't replaced it. The horse's action is sent to a motorbike here and should simply pass.
  bike.act("BikeSteer_Iner", "900");
  bike.act("BikeSteer_Iner", "nan");
  bike.act("Play_Ani_HorseRnd", "0");
  EXPECT_EQ(bike.steerAmount, 1);
}

TEST_F(Riding, TheHorseChangesGaitWithSpeedRearsAndKicks) {
  BikeControl& bike = mount("Horse");
  const auto& horse = *bike.object().get_in_children<Horse_Controler>();
  const Object &hoof = bike.object().descendant("Hoof FL"), &hind = bike.object().descendant("Hoof BL");
  EXPECT_GT(bike.Player->descendant("Hips").position().y, 62) << "in the saddle";
  player.run("expect tidy\ntap \"شیهه\"\nwait 1\nexpect hears \"neigh\"");
  // The heights are taken a set time after each tap, 1 for the rearing and 0.7 for the kick, while
  // the hoof is up. A change in the length of those animations would need new waits.
  EXPECT_GT(hoof.position().y, 61);
  player.run("wait 2\ntap \"لگد\"\nwait 0.7");
  EXPECT_GT(hind.position().y, 60.5);

  player.run("wait 2\nhold @Slow\nwait 4\nexpect hears \"hoof\"");
  // Here and in the loop below, a false from IS_play is read as that gait being under way, the
  // reverse of what the name suggests.
  EXPECT_FALSE(horse.IS_play(Horse_Controler::speed_0_5_Horse));
  player.run("release @Slow\nhold @Gas");
  for (const char* gait : {horse.speed_1_Horse, horse.speed_2_Horse, horse.speed_3_Horse}) {
    player.until(8, gait, [&] { return !horse.IS_play(gait); });
  }
  // Measured in the horse's own frame, so its travel drops out and only the swing of the hoof is
  // left, which must cover more than 1.5 from front to back.
  Bounds reach;
  for (int i = 0; i < 60; ++i, player.frame()) reach.add(bike.object().to_local(hoof.position()));
  EXPECT_GT(reach.size().z, 1.5);
}

/// Whether a point lies inside the closed meshes of that object itself, by their winding number round it.
bool inside(const Object& part, Vec3 point) {
  // Stays zero for an object with no renderer, or when the point is outside the bounds, so both
  // come out as not inside.
  double turns = 0;
  const MeshRenderer* renderer = part.get<MeshRenderer>();
  if (renderer && renderer->mesh_bounds().contains(part.to_local(point))) {
    for (const auto& [mesh, material] : renderer->parts) {
      const std::vector<Vertex>& corners = mesh->vertices();
      const std::vector<std::uint32_t>& indices = mesh->indices();
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto seen = [&](int k) { return part.to_world(Vec3(corners[indices[i + k]].position)) - point; };
        const Vec3 a = seen(0), b = seen(1), c = seen(2);
        const double la = length(a), lb = length(b), lc = length(c);
        // Half the solid angle that the triangle fills as seen from the point, signed by its
        // winding. Over a closed mesh the halves add up to 2 pi round a point inside and cancel to
        // zero for one outside.
        turns += std::atan2(dot(a, cross(b, c)), la * lb * lc + dot(a, b) * lc + dot(a, c) * lb + dot(b, c) * la);
      }
    }
  }
  // The quotient is thus near 1 inside and near 0 outside, and 0.5 splits them with room for
  // rounding. The absolute value makes the direction of the winding irrelevant.
  return std::abs(turns) / (2 * kPi) > 0.5;
}

/// How far along a ray from `from` it first meets the meshes of that object itself, or last, if it does.
std::optional<double> met(const Object& part, Vec3 from, Vec3 way, bool last = false) {
  std::optional<double> nearest;
  for (const auto& [mesh, material] : part.require<MeshRenderer>().parts) {
    const std::vector<Vertex>& corners = mesh->vertices();
    const std::vector<std::uint32_t>& indices = mesh->indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const auto at = [&](int k) { return part.to_world(Vec3(corners[indices[i + k]].position)); };
      const Vec3 a = at(0), along_b = at(1) - a, along_c = at(2) - a, across = cross(way, along_c);
      const double facing = dot(along_b, across);
      // The ray runs along the plane of the triangle, or the triangle has no area, and the
      // divisions below would blow up. The sign isn't looked at, so faces count from behind too,
      // as they must for rays that start inside a body.
      if (std::abs(facing) < 1e-12) continue;
      const Vec3 off = from - a, up = cross(off, along_b);
      // u and v place the hit within the triangle. The distance is counted in lengths of `way`, so
      // callers pass a unit vector to get world units.
      const double u = dot(off, across) / facing, v = dot(way, up) / facing, distance = dot(along_c, up) / facing;
      // Comparing with `last` turns the choice round: of hits at 0.8 and 1.1, the first search
      // keeps 0.8 and the last search 1.1. Hits behind the start are left out.
      if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && (!nearest || (distance < *nearest) != last))
        nearest = distance;
    }
  }
  return nearest;
}

/// Points every tenth of a unit along the edges of the faces of that object's meshes, so that a straight length
/// counts along it and not only at its ends.
std::vector<Vec3> along_edges(const Object& part) {
  std::vector<Vec3> points;
  for (const auto& [mesh, material] : part.require<MeshRenderer>().parts) {
    const auto corner = [&](std::size_t i) {
      return part.to_world(Vec3(mesh->vertices()[mesh->indices()[i]].position));
    };
    for (std::size_t i = 0; i < mesh->indices().size(); ++i) {
      // Three indices make a face, and its third corner joins back to its first: corners 3, 4 and
      // 5 give the edges 3-4, 4-5 and 5-3.
      const Vec3 from = corner(i), to = corner(i % 3 == 2 ? i - 2 : i + 1);
      // An edge of length 1 is stepped by 0.1 of itself. One shorter than 0.1 gives a step of 1,
      // so only its start is taken, and the max also keeps a zero length from dividing. The far
      // end is left out because the next edge starts there.
      for (double share = 0; share < 1; share += 0.1 / std::max(distance(from, to), 0.1))
        points.push_back(lerp(from, to, share));
    }
  }
  return points;
}

// The saddle cloth lies over the horse's coat all round its back and flanks, and the stirrup leathers come down over
// the cloth, not under it, nor through the coat below it.
TEST_F(Riding, TheHorsesSaddleClothCoversItsCoatAndTheLeathersRunOverIt) {
  const Object& horse = mount("Horse").object();
  const Object &trunk = horse.descendant("Trunk"), &saddle = trunk.descendant("Saddle");
  int rays = 0, bare = 0;
  // Across the middle of the cloth, clear of its banded edges, from low on one flank over the back to the other: the
  // saddle on top is sunk into the coat, and the ways out leave the cloth, or the saddle, last.
  for (double z = -0.3; z <= 0.6; z += 0.05) {
    // Zero points to the trunk's right, 90 straight up and 180 to its left, so the sweep reaches 5
    // degrees below level on both flanks.
    for (double turn = -5; turn <= 185; turn += 5) {
      const Vec3 from = trunk.to_world({0, 0, z}),
                 way = trunk.rotation() * Vec3{cos_degrees(turn), sin_degrees(turn), 0};
      const auto coat = met(trunk, from, way), cloth = met(saddle, from, way, true);
      ASSERT_TRUE(coat && cloth);
      ++rays;
      bare += *coat > *cloth;
    }
  }
  EXPECT_EQ(bare, 0) << "of " << rays << " ways out from the trunk's middle meet its coat beyond the cloth";
  int looked = 0, under = 0;
  for (const Vec3& point : along_edges(trunk.descendant("Stirrups"))) {
    // The ray starts on the trunk's middle line level with the point, so it runs straight outward
    // through coat, cloth and leather.
    const Vec3 local = trunk.to_local(point), from = trunk.to_world({0, 0, local.z});
    const auto cloth = met(saddle, from, normalized(point - from));
    ++looked;
    // Where the ray meets cloth, a point nearer than the cloth is under it: with cloth at 0.9, a
    // leather at 0.85 counts and one at 0.95 doesn't. Where there is no cloth, the point only has
    // to be outside the trunk.
    under += cloth ? *cloth > distance(point, from) : inside(trunk, point);
  }
  EXPECT_EQ(under, 0) << "of " << looked << " points along the leathers lie under the cloth or in the coat";
}

// On every two-wheeler that can be boarded, the fork's legs come down beside the front tyre, clear of it, to the hub.
TEST_F(Riding, EveryForkStandsClearOfItsFrontTyre) {
  player.run("ride");
  int bikes = 0;
  for (const std::string& path : template_paths()) {
    if (!path.starts_with(vehicle_folder(PlayerTypeSelected::motorcycle))) continue;
    Object& bike = instantiate(path, {kOpenGround + kRight * 30});
    // One frame for the new bike to take its place before it is measured; the one after destroy
    // clears it away before the next is put on the same spot.
    player.frame();
    if (const Object* wheel = bike.find_descendant("Front wheel")) {
      SCOPED_TRACE(path);
      ++bikes;
      constexpr double kHub = 0.3;  // units round the axle, where the legs meet the hub
      int looked = 0, in_tyre = 0;
      for (const Vec3& point : along_edges(bike.descendant("Fork"))) {
        if (distance(point, wheel->position()) < kHub) continue;
        ++looked;
        in_tyre += inside(*wheel, point);
      }
      EXPECT_EQ(in_tyre, 0) << "of " << looked << " points along the fork lie in the front wheel";
    }
    bike.destroy();
    player.frame();
  }
  // Keeps the test from passing on nothing if the folder or the name "Front wheel" should change.
  EXPECT_GE(bikes, 3);
}

// The reins run from the rider's hands to the bit beside the horse's neck and head, and never through them, at
// every gait, rearing and kicking.
TEST_F(Riding, TheHorsesReinsRunFromTheRidersHandsBesideItsNeckAndHead) {
  BikeControl& bike = mount("Horse");
  const Object& horse = bike.object();
  std::vector<const Object*> reins, body;
  for (const MeshRenderer* renderer : horse.all_in_children<MeshRenderer>()) {
    const Object& part = renderer->object();
    if (part.name() == "Rein") reins.push_back(&part);
    if (part.name() == "Trunk" || part.name() == "Neck" || part.name() == "Skull") body.push_back(&part);
  }
  ASSERT_EQ(reins.size(), 3) << "lengths of rein on the head, the neck and the trunk";
  ASSERT_EQ(body.size(), 3);
  // The length of rein on the trunk is the one whose corners are compared with the hands.
  const Object& held =
      **std::ranges::find_if(reins, [](const Object* rein) { return rein->parent()->name() == "Trunk"; });
  int looked = 0, buried = 0;
  double farthest_from_hands = 0;
  // Takes one moment's reading and adds it to the totals, so the checks at the end cover the worst
  // of all the poses.
  const auto look = [&] {
    for (const Object* rein : reins) {
      for (const Vec3& point : along_edges(*rein)) {
        ++looked;
        buried += std::ranges::any_of(body, [&](const Object* part) { return inside(*part, point); });
      }
    }
    for (const char* hand : {"Hand L", "Hand R"}) {
      const Vec3 grip = bike.Player->descendant(hand).position();
      double nearest = 1e9;
      for (const Vertex& corner : held.require<MeshRenderer>().parts[0].mesh->vertices())
        nearest = std::min(nearest, distance(held.to_world(Vec3(corner.position)), grip));
      farthest_from_hands = std::max(farthest_from_hands, nearest);
    }
  };
  look();
  player.run("tap \"شیهه\"");
  // The readings span 2 seconds of rearing, then 1.2 of kicking and 7.2 of speeding up through the
  // gaits.
  for (int i = 0; i < 8; ++i, player.wait(0.25)) look();
  player.run("wait 1\ntap \"لگد\"");
  for (int i = 0; i < 6; ++i, player.wait(0.2)) look();
  player.run("wait 1\nhold @Gas");
  for (int i = 0; i < 24; ++i, player.wait(0.3)) look();
  EXPECT_EQ(buried, 0) << "of " << looked << " points along the reins lie inside the horse";
  EXPECT_LT(farthest_from_hands, 0.25) << "units between a hand and its rein";
}

}  // namespace

// At a canter at every vehicle parked round the start, at its front, back and both flanks: the horse is stopped, or
// glances off, or shoves a light one along, and never climbs onto it nor into it.
TEST_F(Riding, TheHorseNeverClimbsAParkedVehicle) {
  BikeControl& horse = mount("Horse");
  Object& body = horse.object();
  const double standing = body.position().y;
  std::vector<std::string> names;
  for (const optimizecar* parked : find_all<optimizecar>(Inactive::kInclude)) {
    if (distance(parked->object().position(), content::kCityStart) < 300) names.emplace_back(parked->object().name());
  }
  int runs = 0, cantered = 0;
  for (const std::string& name : names) {
    Object& vehicle = vehicle_named(name).vehicle();
    // Leaves out anything ridden, the horse under the player included.
    if (vehicle.get<BikeControl>()) continue;
    for (const Vec3& side : {kForward, -kForward, kRight, -kRight}) {
      SCOPED_TRACE(fmt::format("{} from {:.0f} {:.0f}", name, side.x, side.z));
      // The side is turned into the vehicle's own frame, and the horse starts 40 back along it.
      // For kForward it therefore comes up from behind, heading the way the vehicle faces.
      const Vec3 toward = vehicle.rotation() * side, from = vehicle.position() - toward * 40;
      body.set_pose({{from.x, standing, from.z}, look_rotation(toward)});
      // A new pose leaves the old motion in place, and the speed of the last run would carry over
      // into this one.
      body.require<Rigidbody>().set_velocity({}).set_angular_velocity({});
      player.wait(1);
      player.hold("@Gas");
      double highest = 0, fastest = 0;
      // The condition never holds, so this always lasts the full 4 and serves to read the peaks on
      // the way.
      std::ignore = player.wait_for(4, [&] {
        highest = std::max(highest, body.position().y - standing);
        fastest = std::max(fastest, horse.speed);
        return false;
      });
      player.release_all();
      ++runs;
      if (fastest < 40) continue;  // something else stood in the way
      ++cantered;
      EXPECT_LT(highest, 1) << "units that it rose, where a car's roof is over 2 up";
      for (const Collider* part : vehicle.all_in_children<Collider>()) {
        if (part->is_trigger()) continue;
        // closest_point gives back the point itself when it lies inside the collider, so a
        // distance of zero means that the horse is in it. The points are at its middle and 3
        // ahead, both 0.9 up.
        for (const Vec3& point : {body.to_world(kUp * 0.9), body.to_world(Vec3{0, 0.9, 3})})
          EXPECT_GT(distance(part->closest_point(point), point), 1e-6) << "it is inside the " << part->object().name();
      }
    }
  }
  // Blocked runs are skipped above, so this makes sure that enough were real: of 40 runs, at least
  // 31.
  EXPECT_GT(cantered, runs * 3 / 4) << "runs at a canter, of " << runs;
}
