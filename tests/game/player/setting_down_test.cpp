#include <fmt/format.h>

#include <set>

#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/free_room.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/city/missions/mission_car.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/phone_media/dialer/codes.h"
#include "game/phone_media/dialer/dialer.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/walker/walker_control.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "playtest/journeys/dial.h"
#include "playtest/journeys/group.h"
#include "support/game_test.h"

using namespace game;
using namespace playtest;

namespace {

using enum PlayerTypeSelected;

/// Open paving by the start, where a vehicle is first stood to learn how it rests.
constexpr Vec3 kOpenSpot{-1691, 59.2, 201};
/// How far from the start the places beside solids are drawn, in units: the home town's streets and squares.
constexpr double kTownReach = 220;
/// Units a second that a walker who is free to walk away reaches one way or another; a stuck one makes under 2.
constexpr double kWalkingPace = 6;

/// A face of a solid of the running world, met by a level cast at knee height from open ground.
struct Beside {
  Vec3 face;
  Vec3 out;  ///< level, away from the solid
  std::string what;
};

WorldStreamer& streamer() { return *Ref(find<WorldStreamer>()); }

std::string name_of(const Collider& solid) {
  const Object& part = solid.object();
  return part.parent() ? fmt::format("{} of {}", part.name(), part.parent()->name()) : part.name();
}

/// The height of the land or floor under a point, from up to 6 units above it.
double floor_under(Vec3 point) {
  const auto hit = raycast(point + kUp * 6, -kUp, 40, {.layers = mask_of(kWorldLayer)});
  return hit ? hit->point.y : point.y;
}

/// A place beside something solid, drawn from the physics world round `around`: a random point of open ground, a cast
/// from there in a random direction, and the first solid that it meets standing up from the ground.
Beside beside_a_solid(Random& random, Vec3 around, const Object* besides = nullptr, double reach = kTownReach) {
  for (int tries = 0; tries < 500; ++tries) {
    const double turn = random.real(0, 360), off = reach * std::sqrt(random.value());
    Vec3 from = around + Vec3{sin_degrees(turn), 0, cos_degrees(turn)} * off;
    streamer().make_solid(from, 40);
    from.y = floor_under(from) + 1.2;
    if (!overlap_sphere(from, 0.8).empty()) continue;
    const double way = random.real(0, 360);
    const auto hit = raycast(from, {sin_degrees(way), 0, cos_degrees(way)}, 30, {.skip = besides});
    if (!hit || std::abs(hit->normal.y) > 0.3 || hit->collider->object().tag() == kLandTag) continue;
    return {hit->point, normalized(flat(hit->normal)), name_of(*hit->collider)};
  }
  throw Failure("no solid found there");
}

/// The nearest pose to the face, turned to `yaw`, at which the vehicle stands clear of everything, resting as high
/// above the floor as it does on open ground.
std::optional<Pose> parked_beside(const Object& vehicle, const Beside& beside, double yaw, double resting) {
  const BodyForm form = BodyForm::of(vehicle);
  for (double off = 0; off < 30; off += 0.2) {
    Vec3 at = beside.face + beside.out * off;
    at.y = floor_under(at) + resting;
    if (form.fits({at, euler(0, yaw, 0)})) return Pose{at, euler(0, yaw, 0)};
  }
  return std::nullopt;
}

/// What the walker's capsule overlaps, the ground that it stands on apart.
std::string walker_inside(const Object& walker) {
  constexpr double kSize = ThirdPersonUserControl::kNormalSize;
  constexpr double kRadius = ThirdPersonUserControl::kCapsuleRadius * kSize;
  constexpr double kHeight = ThirdPersonUserControl::kCapsuleHeight * kSize;
  for (double up = kRadius; up <= kHeight - kRadius; up += 0.25) {
    for (const Collider* solid : overlap_sphere(walker.position() + kUp * up, kRadius - 0.08, {.skip = &walker}))
      return fmt::format("{} at {:.1f} units up", name_of(*solid), up);
  }
  return {};
}

/// The middle of a vehicle's solids.
Vec3 middle_of(const Object& vehicle) {
  Bounds solids;
  for (const Collider* part : vehicle.all_in_children<Collider>()) {
    if (part->enabled() && !part->is_trigger()) solids.add(part->bounds());
  }
  return solids.center();
}

/// Whether a solid other than the vehicle stands between the middle that it had and the knees of the walker, who has
/// come down.
bool crossed_on_the_way(const Object& vehicle, Vec3 middle, const Object& walker) {
  const Vec3 knee = walker.position() + kUp * 1.2;
  return std::ranges::any_of(raycast_all(middle, knee - middle, distance(middle, knee), {.skip = &walker}),
                             [&](const CastHit& hit) { return !hit.collider->object().is_within(vehicle); });
}

/// The best pace that the walker makes, pushed by the walking stick each of eight ways in turn, in units a second.
double walking_pace(Driver& player, const Object& walker) {
  double best = 0;
  for (double yaw = 0; yaw < 360 && best < kWalkingPace; yaw += 45) {
    // Time to turn round first.
    for (double held = 0; held < 0.8; held += 1.0 / 30) {
      const double turn = yaw - main_camera()->object().euler().y;
      player.hold("@WalkStick", Vec2(sin_degrees(turn), -cos_degrees(turn)) * 160.0);
      player.wait(1.0 / 30);
    }
    const Vec3 was = walker.position();
    player.wait(0.3);
    best = std::max(best, distance(flat(walker.position()), flat(was)) / 0.3);
    player.release("@WalkStick");
  }
  player.wait(0.2);
  return best;
}

/// How one setting down came off, for the tally.
struct Outcome {
  std::string kind, beside;
  std::string inside;          ///< what the body was set down inside, if anything
  double pace = kWalkingPace;  ///< units a second that the walker makes, where he is the body
  bool through = false;        ///< set down on the far side of a solid from the vehicle
};

class SettingDown : public GameTest {
 protected:
  /// The templates of the vehicles of one mode that the city and the dialler make.
  static std::vector<std::string> templates_of(PlayerTypeSelected mode) {
    std::vector<std::string> found;
    // Built on an inactive shelf, where none of them wakes.
    Object& shelf = create_object("Shelf").set_active(false);
    for (const std::string& path : template_paths()) {
      if (!path.starts_with(vehicle_folder(mode)) && !path.starts_with(kDialledFolder)) continue;
      const auto* trigger = instantiate(path, shelf).get_in_children<BoardingTrigger>(Inactive::kInclude);
      if (trigger && (trigger->mode() == mode || (mode == cartrafic && trigger->mode() == carasli)))
        found.push_back(path);
    }
    shelf.destroy();
    return found;
  }

  /// Gets in by the boarding button's call, and waits until it can be driven.
  void get_in(BoardingTrigger& trigger) {
    trigger.Gettingon();
    player.until(15, "the vehicle's controls",
                 [&] { return controlled_body() == &trigger.vehicle() && trigger.controller().enabled(); });
  }

  /// Gets out by the leaving control, and looks at where the walker is and how he walks off.
  Outcome get_out(const Object& vehicle, const std::string& kind, const std::string& beside) {
    Outcome outcome{.kind = kind, .beside = beside};
    player.tap("@Leave");
    player.until(5, "the walker", [] { return controlled_mode() == human && controlled_body(); });
    const Object& walker = *controlled_body();
    outcome.inside = walker_inside(walker);
    const Vec3 middle = middle_of(vehicle);
    player.wait(1.5);
    outcome.through = crossed_on_the_way(vehicle, middle, walker);
    // A car of the town that runs into a bike as it stands throws its rider, and the helmet's thanks then covers the
    // screen until a tap, as a player would give.
    if (player.holds("text \"کلاه ایمنی\"")) player.tap("@Fade");
    outcome.pace = walking_pace(player, walker);
    return outcome;
  }

  /// Stands the vehicle beside solids round `around` in turn, at a heading that `yaw` gives for each, gets out and in
  /// again.
  std::vector<Outcome> get_out_beside_solids(const std::string& path, Random& random, int spots, Vec3 around,
                                             double reach, const std::function<double(const Beside&)>& yaw) {
    Object& vehicle = instantiate(path, {kOpenSpot + kUp * 2, euler(0, random.real(0, 360), 0)});
    auto& trigger = *vehicle.get_in_children<BoardingTrigger>(Inactive::kInclude);
    player.wait(1.5);
    const double resting = vehicle.position().y - floor_under(vehicle.position());
    get_in(trigger);
    std::vector<Outcome> outcomes;
    for (int tries = 0; tries < spots * 4 && std::ssize(outcomes) < spots; ++tries) {
      const Beside beside = beside_a_solid(random, around, &vehicle, reach);
      const auto pose = parked_beside(vehicle, beside, yaw(beside), resting);
      if (!pose) continue;
      vehicle.set_pose(*pose);
      vehicle.require<Rigidbody>().set_velocity({}).set_angular_velocity({});
      player.wait(0.5);
      outcomes.push_back(get_out(vehicle, trigger.Prefab_Name_obj, beside.what));
      get_in(trigger);
    }
    vehicle.destroy();
    return outcomes;
  }
};

std::string tally(const std::vector<Outcome>& outcomes) {
  std::map<std::string, std::array<int, 4>> by_kind;
  std::string cases;
  for (const Outcome& each : outcomes) {
    auto& row = by_kind[each.kind];
    ++row[0];
    row[1] += !each.inside.empty();
    row[2] += each.pace < kWalkingPace;
    row[3] += each.through;
    if (!each.inside.empty() || each.pace < kWalkingPace || each.through)
      cases += fmt::format("  {} beside {}: inside {}, {:.1f} units/s{}\n", each.kind, each.beside,
                           each.inside.empty() ? "nothing" : each.inside, each.pace, each.through ? ", through" : "");
  }
  std::string text;
  for (const auto& [kind, row] : by_kind)
    text +=
        fmt::format("{}: {} spots, {} inside a solid, {} stuck, {} through\n", kind, row[0], row[1], row[2], row[3]);
  return text + cases;
}

// Every vehicle of each kind that the templates make, stood beside solids drawn at random from the running world
// round the start, at a random heading: the walker who gets out stands in free room, reached from the vehicle, and
// walks off at a walker's pace.
/// Prints the tally, which says what was found before the game set bodies down in free room.
void expect_all_clear(const std::vector<Outcome>& outcomes, std::size_t at_least = 1) {
  fmt::print("{}", tally(outcomes));
  EXPECT_GE(outcomes.size(), at_least);
  EXPECT_TRUE(std::ranges::all_of(outcomes, [](const Outcome& each) {
    return each.inside.empty() && each.pace >= kWalkingPace && !each.through;
  })) << tally(outcomes);
}

class OutOfEachKind : public SettingDown, public testing::WithParamInterface<PlayerTypeSelected> {};

TEST_P(OutOfEachKind, BesideSolidsIntoFreeRoom) {
  player.run("ride");
  Random random(45 + static_cast<int>(GetParam()));
  std::vector<Outcome> outcomes;
  const std::vector<std::string> paths = templates_of(GetParam());
  ASSERT_FALSE(paths.empty());
  const int spots = std::max(3, 120 / static_cast<int>(paths.size()));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const auto any_heading = [&](const Beside&) { return random.real(0, 360); };
    std::ranges::move(
        get_out_beside_solids(path, random, spots, ThirdPersonUserControl::kStartPoint, kTownReach, any_heading),
        std::back_inserter(outcomes));
  }
  expect_all_clear(outcomes, 100);
}

std::string kind_name(const testing::TestParamInfo<PlayerTypeSelected>& kind) {
  switch (kind.param) {
    case helecopter: return "Helicopters";
    case airplane: return "Airplanes";
    case motorcycle: return "BikesAndAnimals";
    default: return "Cars";
  }
}

INSTANTIATE_TEST_SUITE_P(SettingDown, OutOfEachKind, testing::Values(cartrafic, helecopter, airplane, motorcycle),
                         kind_name);

}  // namespace

namespace {

/// A yard between brick walls, with a narrow way in.
constexpr Vec3 kNarrowYard{-1108, 59.2, 905};

/// The roots of everything solid in the scene.
std::set<Object*> solid_roots() {
  std::set<Object*> roots;
  for (Collider* part : find_all<Collider>()) {
    if (part->is_trigger()) continue;
    Object* root = &part->object();
    while (root->parent()) root = root->parent();
    roots.insert(root);
  }
  return roots;
}

std::string first_overlap(const Object& thing) {
  const std::vector<Collider*> met = BodyForm::of(thing).overlaps(thing.pose());
  return met.empty() ? std::string() : name_of(*met.front());
}

// Every car, its driver's door against a solid drawn from the world round the start: the walker gets out round the car
// or on its far side, never through what stands at the door.
TEST_F(SettingDown, OutOfEveryCarWithItsDoorAgainstASolid) {
  player.run("ride");
  Random random(4503);
  // Its left side, where the door is, faces the solid.
  const auto door_to_it = [](const Beside& beside) { return yaw_of(beside.out) - 90; };
  std::vector<Outcome> outcomes;
  for (const std::string& path : templates_of(cartrafic)) {
    std::ranges::move(
        get_out_beside_solids(path, random, 2, ThirdPersonUserControl::kStartPoint, kTownReach, door_to_it),
        std::back_inserter(outcomes));
  }
  expect_all_clear(outcomes, 60);
}

// Two vehicles of each kind, picked at random from the templates, in and round a narrow yard between brick walls.
TEST_F(SettingDown, OutOfEachKindInANarrowYard) {
  player.run("ride");
  Random random(4504);
  std::vector<Outcome> outcomes;
  for (const PlayerTypeSelected mode : {cartrafic, helecopter, airplane, motorcycle}) {
    std::vector<std::string> paths = templates_of(mode);
    for (int pick = 0; pick < 2; ++pick) {
      const auto any_heading = [&](const Beside&) { return random.real(0, 360); };
      std::ranges::move(get_out_beside_solids(random.pick(paths), random, 4, kNarrowYard, 30, any_heading),
                        std::back_inserter(outcomes));
    }
  }
  expect_all_clear(outcomes, 20);
}

// Each code that the walker dials, with solids drawn from the world where the dialler puts what it makes, ahead and to
// the left: every vehicle, animal and thing that it makes stands clear of them, and of the walker.
TEST_F(SettingDown, WhatTheDialerMakesAmidSolidsStandsClear) {
  player.run("ride");
  Random random(4505);
  Object& walker = *controlled_body();
  std::vector<Outcome> outcomes;
  for (const DialCode& code : single_player_codes()) {
    if (code.needs.empty() || code.needs.front() != Need::kOnFoot) continue;
    for (int spot = 0; spot < 3; ++spot) {
      const Beside beside = beside_a_solid(random, ThirdPersonUserControl::kStartPoint);
      Vec3 stand = beside.face + Vec3{random.real(3, 10), 0, -random.real(3, 30)};
      streamer().make_solid(stand, 60);
      stand.y = floor_under(stand);
      walker.set_position(stand);
      walker.require<Rigidbody>().set_velocity({});
      player.wait(0.3);
      if (!walker_inside(walker).empty()) continue;
      const std::set<Object*> before = solid_roots();
      dial(player, code.digits);
      for (Object* made : solid_roots()) {
        if (before.contains(made)) continue;
        outcomes.push_back({.kind = fmt::format("{} ({})", made->name(), code.digits),
                            .beside = beside.what,
                            .inside = first_overlap(*made)});
        made->destroy();
      }
      player.frame();
    }
  }
  expect_all_clear(outcomes, 50);
}

// A vehicle of a kind picked at random from the templates stands where the walker goes back to, by the walking
// screen's button or by the dialler's code: he comes down beside it, and walks off.
TEST_F(SettingDown, BackToTheStartWhereAVehicleStands) {
  player.run("ride");
  Random random(4506);
  Object& walker = *controlled_body();
  const Vec3 home = walker.position();
  std::vector<std::string> paths;
  for (const PlayerTypeSelected mode : {cartrafic, helecopter, airplane, motorcycle})
    std::ranges::move(templates_of(mode), std::back_inserter(paths));
  std::vector<Outcome> outcomes;
  for (int round = 0; round < 16; ++round) {
    const bool by_button = round % 2 == 0;
    const Vec3 start = by_button ? home : ThirdPersonUserControl::kStartPoint;
    Object& vehicle = instantiate(random.pick(paths), {start + kUp * 3, euler(0, random.real(0, 360), 0)});
    walker.set_position(kOpenSpot);
    player.wait(1.5);
    by_button ? player.tap("@BackToStart") : dial(player, "285193746");
    player.frame();
    Outcome& outcome = outcomes.emplace_back(Outcome{
        .kind = by_button ? "the button" : "the code", .beside = vehicle.name(), .inside = walker_inside(walker)});
    if (player.reachable("@ClosePhone")) player.tap("@ClosePhone");
    player.wait(1);
    outcome.pace = walking_pace(player, walker);
    vehicle.destroy();
  }
  expect_all_clear(outcomes);
}

// A car put at a start written by hand that lies against a solid drawn from the world, at any heading: it is set down
// clear of it, as a mission's start does.
TEST_F(SettingDown, ACarPutAtAStartAgainstASolidStandsClear) {
  player.run("ride\n board");
  Random random(4507);
  Object& car = *controlled_body();
  std::vector<Outcome> outcomes;
  for (int spot = 0; spot < 60; ++spot) {
    const Beside beside = beside_a_solid(random, ThirdPersonUserControl::kStartPoint, &car);
    Set_Pos_And_RotEuler_Active_Car({beside.face.x, floor_under(beside.face) + 1.4, beside.face.z},
                                    random.real(0, 360));
    outcomes.push_back({.kind = "the own car", .beside = beside.what, .inside = first_overlap(car)});
    player.wait(0.3);
  }
  expect_all_clear(outcomes);
}

}  // namespace

namespace {

// In a shared city the walker is made anew on getting out, where the room for him is worked out before he exists: out
// of the own car stood beside solids drawn from the world, he stands clear and walks off.
TEST_F(SettingDown, InASharedCityOutOfTheOwnCarBesideSolids) {
  host(player, 1);
  ASSERT_TRUE(SaveRuntTime::MultiPlayer_Is);
  board(player);
  Random random(4508);
  std::vector<Outcome> outcomes;
  for (int spot = 0; spot < 40; ++spot) {
    Object& car = *controlled_body();
    const Beside beside = beside_a_solid(random, ThirdPersonUserControl::kStartPoint, &car);
    const auto pose = parked_beside(car, beside, random.real(0, 360), 1.4);
    if (!pose) continue;
    car.set_pose(*pose);
    car.require<Rigidbody>().set_velocity({}).set_angular_velocity({});
    player.wait(0.5);
    outcomes.push_back(get_out(car, "the own car", beside.what));
    own_car()->Gettingon();
    player.until(15, "the own car's controls", [] {
      const Object* car = controlled_mode() == human ? nullptr : controlled_body();
      return car && car->get_in_children<BoardingTrigger>(Inactive::kInclude)->controller().enabled();
    });
  }
  expect_all_clear(outcomes, 30);
}

}  // namespace
