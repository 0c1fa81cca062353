#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/free_room.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/tools.h"
#include "game/phone_media/dialer/dialer.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/mode_controller.h"
#include "game/player/walker/walker_control.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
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
Beside beside_a_solid(Random& random, Vec3 around, const Object* besides = nullptr) {
  for (int tries = 0; tries < 500; ++tries) {
    const double turn = random.real(0, 360), off = kTownReach * std::sqrt(random.value());
    Vec3 from = around + Vec3{sin_degrees(turn), 0, cos_degrees(turn)} * off;
    streamer().make_solid(from, 40);
    from.y = floor_under(from) + 1.2;
    if (!overlap_sphere(from, 0.8).empty()) continue;
    const double way = random.real(0, 360);
    const auto hit = raycast(from, {sin_degrees(way), 0, cos_degrees(way)}, 30, {.skip = besides});
    if (!hit || std::abs(hit->normal.y) > 0.3 || hit->collider->object().tag() == kLandTag) continue;
    return {hit->point, normalized(flat(hit->normal)), name_of(*hit->collider)};
  }
  throw Failure("no solid found round the start");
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

/// How one getting out came off, for the tally.
struct Outcome {
  std::string kind, beside;
  std::string inside;    ///< what the walker was set down inside, if anything
  double pace = 0;       ///< units a second
  bool through = false;  ///< set down on the far side of a solid from the vehicle
};

class SettingDown : public GameTest, public testing::WithParamInterface<PlayerTypeSelected> {
 protected:
  static ManagePlayercontroler& modes() { return *Ref(Tools_projects::_Get_ManagePlayercontroler()); }

  /// The templates of the vehicles of one mode that the city, the traffic and the dialler make.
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

  /// Stands the vehicle beside each solid in turn, gets out by the leaving control and looks at where the walker is.
  std::vector<Outcome> get_out_beside_solids(const std::string& path, Random& random, int spots) {
    Object& vehicle = instantiate(path, {kOpenSpot + kUp * 2, euler(0, random.real(0, 360), 0)});
    auto& trigger = *vehicle.get_in_children<BoardingTrigger>(Inactive::kInclude);
    player.wait(1.5);
    const double resting = vehicle.position().y - floor_under(vehicle.position());
    get_in(trigger);
    std::vector<Outcome> outcomes;
    for (int tries = 0; tries < spots * 4 && std::ssize(outcomes) < spots; ++tries) {
      const Beside beside = beside_a_solid(random, ThirdPersonUserControl::kStartPoint, &vehicle);
      const auto pose = parked_beside(vehicle, beside, random.real(0, 360), resting);
      if (!pose) continue;
      vehicle.set_pose(*pose);
      vehicle.require<Rigidbody>().set_velocity({}).set_angular_velocity({});
      player.wait(0.5);
      Outcome& outcome = outcomes.emplace_back(Outcome{.kind = trigger.Prefab_Name_obj, .beside = beside.what});
      if (!player.reachable("@Leave")) fmt::print("{}\n{}\n", path, player.controls());
      player.tap("@Leave");
      player.until(5, "the walker", [] { return controlled_mode() == human && controlled_body(); });
      const Object& walker = *controlled_body();
      outcome.inside = walker_inside(walker);
      const Vec3 middle = middle_of(vehicle);
      player.wait(1.5);
      outcome.through = crossed_on_the_way(vehicle, middle, walker);
      outcome.pace = walking_pace(player, walker);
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
TEST_P(SettingDown, OutOfEveryVehicleBesideSolidsIntoFreeRoom) {
  player.run("ride");
  Random random(45 + static_cast<int>(GetParam()));
  std::vector<Outcome> outcomes;
  const std::vector<std::string> paths = templates_of(GetParam());
  ASSERT_FALSE(paths.empty());
  const int spots = std::max(3, 120 / static_cast<int>(paths.size()));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::ranges::move(get_out_beside_solids(path, random, spots), std::back_inserter(outcomes));
  }
  fmt::print("{}", tally(outcomes));
  EXPECT_GT(outcomes.size(), 100u);
  EXPECT_TRUE(std::ranges::all_of(outcomes, [](const Outcome& each) {
    return each.inside.empty() && each.pace >= kWalkingPace && !each.through;
  })) << tally(outcomes);
}

std::string kind_name(const testing::TestParamInfo<PlayerTypeSelected>& kind) {
  switch (kind.param) {
    case helecopter: return "Helicopters";
    case airplane: return "Airplanes";
    case motorcycle: return "BikesAndAnimals";
    default: return "Cars";
  }
}

INSTANTIATE_TEST_SUITE_P(EachKind, SettingDown, testing::Values(cartrafic, helecopter, airplane, motorcycle),
                         kind_name);

}  // namespace
