#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/boarding/boarding_trigger.h"
#include "game/player/drag_reporter.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/camera/clear_view.h"
#include "game/vehicle/car.h"
#include "game/vehicle/parts/body_damage.h"
#include "playtest/conditions/body.h"
#include "playtest/journeys/board.h"
#include "support/game_test.h"
#include "support/lens_points.h"

using namespace game;
using namespace playtest;

namespace {

/// The start, round which the town's cells stand streamed, and how far round it the solids are taken from.
constexpr Vec3 kStart{-1695, 60, 23};
constexpr double kAround = 260;                       ///< units
constexpr int kPlaces = 240;                          ///< for each rig, shared among its kinds of vehicle
constexpr int kUnderRoofs = 40;                       ///< more places, under what hangs over the ground
constexpr double kLowestRoof = 2, kHighestRoof = 16;  ///< units above the ground
/// Seconds for the camera to come round after the body is set down, and then of moving while it is watched.
constexpr double kSettle = 0.7, kWatched = 0.8;
/// Units/s at which a vehicle is driven toward or away from the solid, from a crawl to a town's pace: faster, an
/// aircraft that meets a post is wrecked, and hidden as a wreck is.
constexpr double kSlowest = 2, kFastest = 10;
/// The most of the screen that the body may fill.
constexpr double kMostFilled = 0.5;
/// Pixels of a drag that turns any view up as far as it goes, and of one each frame that turns it round; seconds of
/// turning round.
constexpr double kUpDrag = 1000, kRoundDrag = 24, kLookingRound = 2;
/// Places beside posts for each rig, shared among its kinds of vehicle; units by which a post's top may stand below the
/// lens looking down, and by which the post may stand nearer the body or farther than the lens; and the degrees down at
/// which the lens must have looked at the body at one place at least: nearly straight down.
constexpr int kBesidePosts = 48;
constexpr double kBelowLens = 4, kAside = 0.6;
constexpr double kSteep = 80;

Camera& lens() { return *main_camera(); }
/// The world and every other vehicle.
CastFilter solids_but(const Object& body) {
  return {.layers = mask_of(kWorldLayer) | mask_of(kVehicleLayer), .skip = &body};
}

/// Where a ray meets a box, if it does ahead of its origin.
std::optional<double> enters(Vec3 origin, Vec3 direction, const Bounds& box) {
  double nearest = 0, farthest = 1e30;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-12) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return {};
      continue;
    }
    double low = (box.min[axis] - origin[axis]) / direction[axis],
           high = (box.max[axis] - origin[axis]) / direction[axis];
    if (low > high) std::swap(low, high);
    nearest = std::max(nearest, low);
    farthest = std::min(farthest, high);
    if (nearest > farthest) return {};
  }
  return nearest;
}

/// Whether a ray meets a triangle of the mesh ahead of its origin.
bool meets(Vec3 origin, Vec3 direction, const Mesh& mesh) {
  const auto& corners = mesh.vertices();
  const auto& indices = mesh.indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = corners[indices[i]].position, b = corners[indices[i + 1]].position,
               c = corners[indices[i + 2]].position;
    const Vec3 side = b - a, other = c - a, across = cross(direction, other);
    const double det = dot(side, across);
    if (std::abs(det) < 1e-12) continue;
    const Vec3 from = origin - a;
    const double u = dot(from, across) / det;
    if (u < 0 || u > 1) continue;
    const Vec3 up = cross(from, side);
    const double v = dot(direction, up) / det;
    if (v < 0 || u + v > 1) continue;
    if (dot(other, up) / det > 0) return true;
  }
  return false;
}

/// The share of the screen that the shown parts of the body cover, by rays through a grid of its points: each tried
/// against every part's own box, or, where `exactly`, against its triangles.
double share_filled(const Object& body, bool exactly) {
  constexpr int kAcross = 32, kDown = 18;
  const Camera& camera = lens();
  std::vector<const MeshRenderer*> parts;
  for (const MeshRenderer* part : body.all_in_children<MeshRenderer>()) {
    if (part->enabled() && part->object().active() && !part->parts.empty()) parts.push_back(part);
  }
  const Vec2 size = camera.pixel_size();
  int covered = 0;
  for (int row = 0; row < kDown; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      const ScreenRay ray = camera.screen_ray({(column + 0.5) * size.x / kAcross, (row + 0.5) * size.y / kDown});
      const bool hit = std::ranges::any_of(parts, [&](const MeshRenderer* renderer) {
        const Object& object = renderer->object();
        const Vec3 from = object.to_local(ray.origin), way = object.to_local(ray.origin + ray.direction) - from;
        return std::ranges::any_of(renderer->parts, [&](const MeshPart& part) {
          return part.material && !is_light_or_shade(*part.material) && enters(from, way, part.mesh->bounds()) &&
                 (!exactly || meets(from, way, *part.mesh));
        });
      });
      covered += hit;
    }
  }
  return double(covered) / (kAcross * kDown);
}

/// What is wrong with the picture of the body now, if anything: the fault, and what it met.
struct Fault {
  std::string what, detail;
};

std::optional<Fault> fault_in_picture(const Object& body) {
  for (const Vec3& point : lens_points()) {
    if (const auto solids = overlap_sphere(point, 0.01, solids_but(body)); !solids.empty()) {
      return Fault{"the lens cuts into a solid", solids.front()->object().name()};
    }
  }
  const auto parts = body.all_in_children<MeshRenderer>();
  if (std::ranges::none_of(parts, &MeshRenderer::enabled)) return Fault{"the body is hidden", {}};
  // Hidden when a solid stands before its middle and its top alike.
  const Bounds box = bounds_of(body);
  const Vec3 top{box.center().x, lerp(box.min.y, box.max.y, 0.9), box.center().z};
  const auto wall = linecast(lens().object().position(), middle_of(body), solids_but(body));
  if (wall && linecast(lens().object().position(), top, solids_but(body))) {
    return Fault{"a solid hides the body", wall->collider->object().name()};
  }
  // The parts' boxes first, which is quick, and their triangles only where those fill too much.
  if (share_filled(body, false) <= kMostFilled) return {};
  if (const double share = share_filled(body, true); share > kMostFilled) {
    return Fault{"the body fills the screen", fmt::format("{:.0f} %", share * 100)};
  }
  return {};
}

/// The kind of a solid: its shape, and its name or else that of the place that it belongs to.
std::string kind_of(const Collider& solid) {
  const Vec3 size = solid.bounds().size();
  const double narrow = std::min(size.x, size.z), wide = std::max(size.x, size.z);
  const char* shape = is_post(size) ? "post" : narrow < 2 && wide > 6 ? "wall" : "block";
  const Object* named = &solid.object();
  if (named->name() == "Obstacle" && named->parent() && named->parent()->name() != "Cell") named = named->parent();
  return fmt::format("{} ({})", named->name(), shape);
}

/// A rig, by the kind of body that it follows: the walker, or the vehicles of one mode that the walker boards; each on
/// a screen of another shape, with its own draw of places.
struct Rig {
  std::string name;
  PlayerTypeSelected mode;
  int width = 1280, height = 720;  ///< pixels
  std::uint64_t seed = 45;
};

void PrintTo(const Rig& rig, std::ostream* out) { *out << rig.name; }

class CameraSweep : public GameTest, public testing::WithParamInterface<Rig> {
 protected:
  CameraSweep() : GameTest({.width = GetParam().width, .height = GetParam().height}) {}

  static ManagePlayercontroler& modes() { return *find<ManagePlayercontroler>(); }

  Random dice{GetParam().seed};  ///< the test's own, so that the game's draws do not move its places

  /// The solids that stand up out of the ground round the start, from the physics world: walls, posts, props, and the
  /// vehicles that are awake there. Some go as the town streams round the body, or as a parked car wakes.
  static std::vector<Ref<const Collider>> standing_solids(const Object& body) {
    std::vector<Ref<const Collider>> found;
    for (const Collider* solid : overlap_box({kStart, {}}, {kAround * 2, 60, kAround * 2}, solids_but(body))) {
      const Bounds box = solid->bounds();
      if (solid->object().tag() == kLandTag || box.size().y < 1.5 || box.min.y > 64) continue;
      if (std::max(box.size().x, box.size().z) > 80 || solid->object().is_within(body)) continue;
      found.push_back(solid);
    }
    std::ranges::sort(found, {}, [](const Ref<const Collider>& solid) {
      return std::tuple(solid->bounds().min.x, solid->bounds().min.z);
    });
    return found;
  }

  /// Sets the body down on the ground at a spot, facing at random, where it stands clear of everything.
  std::optional<Pose> set_down(Vec3 spot, double from, const Object& body, double above) {
    const Bounds own = bounds_of(body);
    const auto ground = raycast({spot.x, from, spot.z}, -kUp, 40, solids_but(body));
    if (!ground || ground->collider->object().tag() != kLandTag) return {};
    const Pose pose{ground->point + kUp * above, euler(0, dice.real(0, 360), 0)};
    const Vec3 middle = pose.position + kUp * (own.size().y / 2 - above + 0.1);
    const auto in_the_way = overlap_box({middle, pose.rotation}, own.size(), solids_but(body));
    if (std::ranges::any_of(in_the_way, [](const Collider* solid) { return solid->object().tag() != kLandTag; }))
      return {};
    return pose;
  }

  /// A place on the ground beside one face of the solid, where the body stands clear of everything, facing at random.
  std::optional<Pose> place_beside(const Collider& solid, const Object& body, double above, Vec3& out) {
    const Bounds box = solid.bounds(), own = bounds_of(body);
    const double half = std::max(own.size().x, own.size().z) / 2;
    const int side = dice.whole(0, 4);
    out = std::array{kRight, -kRight, kForward, -kForward}[side];
    const Vec3 across = cross(kUp, out);
    const double along = dice.real(-0.5, 0.5) * std::abs(dot(box.size(), across));
    const Vec3 face = box.center() + out * (std::abs(dot(box.size(), out)) / 2) + across * along;
    return set_down(face + out * (half + dice.real(0.3, 3.5)), 80, body, above);
  }

  /// A place on the ground round the start under what hangs over it, found by looking up from spots at random: a
  /// porch, an awning, a balcony, a shelter's roof, a board; where the body stands clear of everything, facing at
  /// random, with a way out at random. The roof is the solid that it stands by.
  std::optional<Pose> place_under(const Object& body, double above, Vec3& out, const Collider*& roof) {
    const Vec3 spot = kStart + Vec3{dice.real(-kAround, kAround), 0, dice.real(-kAround, kAround)};
    // From just over the ground, under whatever roof there is.
    const auto ground = raycast(spot + kUp * 1.5, -kUp, 40, solids_but(body));
    if (!ground || ground->collider->object().tag() != kLandTag) return {};
    const auto over = raycast(ground->point + kUp * 0.3, kUp, kHighestRoof, solids_but(body));
    if (!over || over->distance < kLowestRoof || over->collider->object().tag() == kLandTag) return {};
    roof = over->collider;
    // The body stands with that spot within its reach: a large one fits only partly under.
    const Bounds own = bounds_of(body);
    const double half = std::max(own.size().x, own.size().z) / 2;
    const Vec3 shift = euler(0, dice.real(0, 360), 0) * kForward * dice.real(0, half);
    out = euler(0, dice.real(0, 360), 0) * kForward;
    return set_down(spot + shift, ground->point.y + 0.3, body, above);
  }

  /// Takes away what the places before did to the vehicle, so that each place has it whole: their hits add up, over
  /// hundreds of places, toward an airplane's smoke and wreck or a car's lost bumper, where one place's never would.
  static void make_whole(Object& body) {
    if (auto* airplane = body.get<AircraftPhysics>()) {
      EXPECT_FALSE(airplane->Thisis_Kill || airplane->SmokeEffect->active_self()) << "a place damaged the airplane";
      airplane->Current_health = 0;
    }
    if (auto* car = body.get<Car>()) {
      car->dents.smooth(1);
      car->repaired = true;
    }
    if (auto* breaking = body.get_in_children<Destroy_car_body_maniger>()) {
      for (Destroy_car_body_maniger::Objs& part : breaking->Object_Destroy) {
        EXPECT_FALSE(part.Destroyed___Dont_Change_this) << "a place broke off " << part.Name_Obj;
        part.Current_health____Dont_Change_this = 0;
      }
    }
  }

  static void turn_the_view(Vec2 by) {
    for (const auto& component : modes().camera_of(controlled_mode())->components()) {
      if (auto* turned = dynamic_cast<DragTurned*>(component.get())) turned->OnDrag(by);
    }
  }

  /// Puts the body at many places beside the solids round it, or under those that hang over the ground, moves it
  /// toward them or away while the view turns, and counts what is wrong with the picture, by kind of solid.
  std::map<std::string, int> sweep(int places, bool under = false) {
    Object& body = *controlled_body();
    const auto ground = raycast(body.position() + kUp * 20, -kUp, 100, solids_but(body));
    const double above = ground ? body.position().y - ground->point.y : 0;
    const std::vector<Ref<const Collider>> solids = standing_solids(body);
    EXPECT_GT(solids.size(), 200U);
    const char* where = under ? "under" : "beside";
    Rigidbody* rigid = body.get<Rigidbody>();
    const bool on_foot = controlled_mode() == PlayerTypeSelected::human;
    std::map<std::string, int> faults;
    int placed = 0;
    // Few spots have a roof over them.
    for (int tries = 0; placed < places && tries < places * (under ? 400 : 20); ++tries) {
      Vec3 out;
      const Collider* solid = nullptr;
      std::optional<Pose> pose;
      if (under) {
        pose = place_under(body, above, out, solid);
      } else if (const Ref<const Collider>& picked = solids[dice.whole(0, static_cast<int>(solids.size()))]) {
        solid = picked.get();
        pose = place_beside(*picked, body, above, out);
      }
      if (!pose) continue;
      // Taken now: the solid may go as the town streams round the body.
      const std::string name = solid->object().name(), kind = kind_of(*solid);
      ++placed;
      make_whole(body);
      body.set_pose(*pose);
      if (rigid) rigid->set_velocity({}).set_angular_velocity({});
      turn_the_view({dice.real(-300, 300), dice.real(-60, 60)});
      player.wait(kSettle);
      // Toward the solid or away from it, turning.
      const double toward = dice.real(-1, 1) < 0 ? -1 : 1, turning = dice.real(-1.5, 1.5);
      const Vec2 turn{dice.real(-15, 15), dice.real(-3, 3)};
      const Vec3 drive = flat(-out) * toward * dice.real(kSlowest, kFastest);
      if (on_foot) player.key(toward > 0 ? "W" : "S", true);
      std::optional<Fault> fault;
      // A vehicle is driven on until something stops it, as one on the gas is, and not pushed on into the solid.
      bool stopped = false;
      for (const double end = now() + kWatched; now() < end && !fault;) {
        if (rigid && !on_foot && !stopped) {
          rigid->set_velocity(drive + kUp * rigid->velocity().y).set_angular_velocity({0, turning, 0});
        }
        turn_the_view(turn);
        player.frame();
        stopped = stopped || (rigid && dot(rigid->velocity(), drive) < dot(drive, drive) / 2);
        fault = fault_in_picture(body);
      }
      if (on_foot) player.key(toward > 0 ? "W" : "S", false);
      // Walking away from the camera, he is seen from behind: a camera that went round to his face would turn the
      // stick about.
      if (on_foot && toward > 0 && !fault &&
          dot(normalized(flat(lens().object().forward())), normalized(flat(body.forward()))) < -0.3) {
        fault = Fault{"the camera went round to his face", {}};
      }
      if (fault) {
        ++faults[fmt::format("{} {} {}", fault->what, where, kind)];
        ADD_FAILURE() << fmt::format("{} {} at ({:.1f}, {:.1f}), going {}: {} ({})", where, name, pose->position.x,
                                     pose->position.z, toward > 0 ? "toward it" : "away", fault->what, fault->detail);
      }
    }
    // A large body fits under few roofs, even partly.
    if (under) {
      EXPECT_GT(placed, 0);
    } else {
      EXPECT_EQ(placed, places);
    }
    return faults;
  }

  /// Every kind of vehicle of the mode that the town offers, by its own boarding triggers.
  static std::set<std::string> kinds_of(PlayerTypeSelected mode) {
    std::set<std::string> kinds;
    for (const BoardingTrigger* trigger : find_all<BoardingTrigger>(Inactive::kInclude)) {
      if (trigger->mode() == mode) kinds.insert(trigger->Prefab_Name_obj);
    }
    return kinds;
  }

  /// Turns the view up as far as it goes, round the body standing where it is, and gives how far the lens is then
  /// from the middle of the body, across and up.
  Vec2 lens_looking_down(Object& body) {
    turn_the_view({0, -kUpDrag});
    player.wait(kSettle);
    const Vec3 from = lens().object().position() - middle_of(body);
    return {length(flat(from)), from.y};
  }

  /// Sets the body down at random beside posts round the start whose tops stand a little below the lens once the view
  /// is turned up, so far from each that the lens comes over it; turns the view up and then round and round while the
  /// body stands, and counts the places where the picture goes wrong meanwhile. Gives also the steepest that the lens
  /// looked down on the body, in degrees.
  std::pair<int, double> look_down_past_posts(int places) {
    Object& body = *controlled_body();
    const auto ground = raycast(body.position() + kUp * 20, -kUp, 100, solids_but(body));
    const double above = ground ? body.position().y - ground->point.y : 0;
    const double middle_above = middle_of(body).y - body.position().y + above;
    const Vec2 lens_from = lens_looking_down(body);
    std::vector<Ref<const Collider>> posts;
    for (const Ref<const Collider>& solid : standing_solids(body)) {
      const Bounds box = solid->bounds();
      const double below_lens = middle_above + lens_from.y - box.size().y;
      if (is_post(box.size()) && below_lens > 0 && below_lens < kBelowLens) posts.push_back(solid);
    }
    EXPECT_GT(posts.size(), 4U);
    Rigidbody* rigid = body.get<Rigidbody>();
    int placed = 0, faults = 0;
    double steepest = 0;
    for (int tries = 0; placed < places && tries < places * 40 && !posts.empty(); ++tries) {
      const Ref<const Collider>& post = posts[dice.whole(0, static_cast<int>(posts.size()))];
      if (!post) continue;
      const Vec3 spot = post->bounds().center() +
                        euler(0, dice.real(0, 360), 0) * kForward * (lens_from.x + dice.real(-kAside, kAside));
      const std::optional<Pose> pose = set_down(spot, 80, body, above);
      if (!pose) continue;
      const std::string name = post->object().name();
      ++placed;
      make_whole(body);
      body.set_pose(*pose);
      if (rigid) rigid->set_velocity({}).set_angular_velocity({});
      lens_looking_down(body);
      const Vec2 turn{dice.real(-1, 1) < 0 ? -kRoundDrag : kRoundDrag, 0};
      std::optional<Fault> fault;
      for (const double end = now() + kLookingRound; now() < end && !fault;) {
        if (rigid) rigid->set_velocity(kUp * rigid->velocity().y).set_angular_velocity({});
        turn_the_view(turn);
        player.frame();
        const Vec3 down = middle_of(body) - lens().object().position();
        steepest = std::max(steepest, degrees(std::asin(clamp(-down.y / length(down), -1, 1))));
        fault = fault_in_picture(body);
      }
      if (fault) {
        ++faults;
        ADD_FAILURE() << fmt::format("looking down beside {} at ({:.1f}, {:.1f}): {} ({})", name, pose->position.x,
                                     pose->position.z, fault->what, fault->detail);
      }
    }
    EXPECT_EQ(placed, places);
    return {faults, steepest};
  }
};

TEST_P(CameraSweep, KeepsTheBodyInViewFromOutsideBesideEverySolid) {
  player.run("ride");
  const PlayerTypeSelected mode = GetParam().mode;
  std::map<std::string, int> faults;
  const auto add = [&](const std::map<std::string, int>& found) {
    for (const auto& [kind, count] : found) faults[kind] += count;
  };
  if (mode == PlayerTypeSelected::human) {
    add(sweep(kPlaces));
    add(sweep(kUnderRoofs, true));
  } else {
    const std::set<std::string> kinds = kinds_of(mode);
    ASSERT_FALSE(kinds.empty());
    for (const std::string& kind : kinds) {
      SCOPED_TRACE(kind);
      player.run("tap @BackToStart");
      board(player, vehicle_named(kind));
      add(sweep(kPlaces / static_cast<int>(kinds.size())));
      add(sweep(kUnderRoofs / static_cast<int>(kinds.size()), true));
      leave(player);
    }
  }
  for (const auto& [kind, count] : faults) std::cout << count << " times " << kind << "\n";
}

/// The rigs whose view the player can turn up until it looks almost straight down on the body, from below the tops of
/// the posts round it: the aircraft's cameras stand far higher.
class CameraLookingDown : public CameraSweep {};

TEST_P(CameraLookingDown, KeepsTheBodyInViewPastTheTopsOfPosts) {
  player.run("ride");
  const std::set<std::string> kinds = kinds_of(GetParam().mode);
  ASSERT_FALSE(kinds.empty());
  double steepest = 0;
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    player.run("tap @BackToStart");
    board(player, vehicle_named(kind));
    const auto [faults, steepest_here] = look_down_past_posts(kBesidePosts / static_cast<int>(kinds.size()));
    steepest = std::max(steepest, steepest_here);
    if (faults) std::cout << faults << " times hidden looking down beside a post\n";
    leave(player);
  }
  EXPECT_GT(steepest, kSteep) << "the view never looked down so steeply";
}

INSTANTIATE_TEST_SUITE_P(SteepRigs, CameraLookingDown,
                         testing::Values(Rig{"Riding", PlayerTypeSelected::motorcycle, 800, 600}),
                         [](const testing::TestParamInfo<Rig>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryRig, CameraSweep,
                         testing::Values(Rig{"Walking", PlayerTypeSelected::human, 960, 540},
                                         Rig{"OwnCar", PlayerTypeSelected::carasli},
                                         Rig{"CityCars", PlayerTypeSelected::cartrafic, 1600, 720},
                                         Rig{"Riding", PlayerTypeSelected::motorcycle, 800, 600},
                                         Rig{"Helicopters", PlayerTypeSelected::helecopter, 1280, 720, 47},
                                         Rig{"Airplanes", PlayerTypeSelected::airplane, 960, 540}),
                         [](const testing::TestParamInfo<Rig>& info) { return info.param.name; });

}  // namespace
