/*
 * Builds a floating obstacle road for cars, with its start deck, slalom, sweeping bars, crooked
 * bridge, jump, windmills and finish. A builder object gathers everything visible in one model and
 * everything solid in one shape, and attaches both at the end. The turning bars are separate
 * templates: the course records where they go, and register_spinners() supplies how they are made.
 * Two trigger zones decide the round, one behind the finish gate and a huge one below the road.
 */
#include "content/games/arenas/arena_parts.h"
#include "content/games/arenas/arenas.h"
#include "content/world/plan/places.h"
#include "engine/net/pose_sync.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/group_games/rounds/car_round.h"

// The course runs along its own z, from the start deck at 0 to the finish.
namespace content {
namespace {

constexpr Vec3 kOrigin{0, 70, 220};  ///< in the wrestling ground's space
constexpr double kThickness = 2.5, kFinish = 800, kGap = 12;
constexpr Tint kYellow = 0xffc81e, kRed = 0xe5383b, kBlue = 0x2f7df0, kTeal = 0x16b8a6, kViolet = 0x8a55e0,
               kDark = 0x23252e;

/// A bar that turns about its middle.
struct Spinner {
  std::string_view template_path;
  Vec3 size, axis;
  double speed;  ///< radians a second
};

constexpr Spinner kSweeper{"Challenge/Sweeper", {50, 2.2, 2.2}, {0, 1, 0}, 0.75};
constexpr Spinner kCounterSweeper{"Challenge/Counter sweeper", {50, 2.2, 2.2}, {0, -1, 0}, 0.9};
constexpr Spinner kWindmill{"Challenge/Windmill", {5, 38, 2.2}, {0, 0, 1}, 0.9};
constexpr double kWindmillHub = 19.6;

// Makes one bar of coloured bands with a single box collider. The bar has to be longest along x or
// y, since the bands are laid along the longer of the two.
void build_spinner(Object& root, const Spinner& kind) {
  constexpr int kBands = 9;
  const Vec3 along = kind.size.x > kind.size.y ? kRight : kUp, step = kind.size * along / kBands;
  // Removing eight of the nine steps leaves a band one step long and as thick as the bar: for the
  // 50-long sweeper, 50 − 8 × 5.56 ≈ 5.56.
  const Vec3 band = kind.size - step * (kBands - 1);
  Model bar(cylinder(3, 3, 10).along(kind.axis), lamp(kYellow));
  for (int i = 0; i < kBands; ++i)
    bar.add(box(band.x, band.y, band.z).at(step * (i - kBands / 2)), lamp(i % 2 ? kWhite : Color(kRed), 0.8));
  bar.attach(root);
  root.add<BoxCollider>(kind.size).set_friction(0.1);
  // Locks rotation about the axes the bar does not turn about: the sweepers keep y free, the
  // windmill z. x is locked for all, so a kind that turns about x would not move.
  const Axes others{.x = true, .y = kind.axis.y == 0, .z = kind.axis.z == 0};
  // Without gravity and with its position frozen, the bar stays at its hub when cars hit it. The
  // angular limit keeps it from turning faster than its kind allows.
  root.add<Rigidbody>(20'000)
      .set_gravity(false)
      .set_angular_drag(3)
      .set_max_angular_velocity(kind.speed)
      .set_freeze({kAllAxes, others});
  root.add<Rotate_obj_With_rigibody>()._rotate = kind.axis;
  root.add<net::PoseSync>(net::PoseSync::kFollowsHost);
}

// Collects pieces in the course's own space. Roads, islands and barriers go into both the looks
// and the solids; pillars, arrows and windmill frames can be seen but not hit.
class CourseBuilder {
 public:
  explicit CourseBuilder(Object& space)
      : space_(space), spinners_(space.add_child("Spinners").add<SharedObstacles>()) {}

  /// A straight piece, from one point of its centre line to another.
  void road(Vec3 from, Vec3 to, double width, Tint color) {
    const double span = distance(from, to);
    const Pose pose{(from + to) / 2, look_rotation(to - from)};
    // About one colour band per 10 units, so the 162-long slalom road gets 16. The minimum of one
    // keeps a very short piece from having no rows at all.
    const int bands = std::max(1, round_to_int(span / 10));
    // Turns a face's z, from −span / 2 to span / 2, into a band number and darkens the odd ones.
    // It needs local coordinates, so the colouring comes before posed().
    const auto banded = [&](Vec3 center, Vec3) {
      return color.shaded(static_cast<int>((center.z / span + 0.5) * bands) % 2 ? 0.84 : 1);
    };
    // The slab hangs below its origin, so the line between the two given points is the surface
    // that cars drive on.
    const Shape slab = box(width, kThickness, span).at(0, -kThickness / 2, 0);
    solids_ += slab.posed(pose);
    // The slab's top is left out because the banded plane takes its place; two surfaces at one
    // height would flicker. The test runs before posing, so it also holds for ramps.
    looks_.add(slab.where([](Vec3, Vec3 normal) { return normal.y < 0.5; }).posed(pose), color.shaded(0.6))
        .add(plane(width, span, 1, bands).faces_colored_by(banded).posed(pose))
        .add(box(0.5, 0.3, span).at(width / 2, 0, 0).mirror_x().posed(pose), lamp(kWhite));
  }

  /// A round platform on a pillar.
  void island(Vec3 center, double radius, Tint color) {
    // A hair higher than the roads that run into it.
    const Vec3 top = center + kUp * 0.06;
    solid(cylinder(radius, kThickness + 1, 28).at(top - kUp * ((kThickness + 1) / 2)), color);
    looks_.add(disc(radius * 0.55, 28).facing(kUp).at(top), marking(color.shaded(0.75)))
        .add(torus(radius, 0.3, 28, 4).at(top), lamp(kWhite));
    pillar(center);
  }

  void pillar(Vec3 top) {
    // The pillar is kOrigin.y + 30 = 100 long and centred 52.5 below the given point, so it starts
    // at the underside of a road and ends 102.5 down.
    looks_.add(frustum(2.5, 4, kOrigin.y + 30, 8).at(top - kUp * (kOrigin.y / 2 + 15 + kThickness)), 0xdad8d2);
  }

  void barrier(Vec3 foot, double width) {
    solid(box(width, 3.4, 2).standing().at(foot), kYellow);
    // The stripes stand 3 apart, five of them for a width of 16. They are 2.1 deep against the
    // barrier's 2, so they show on both faces.
    looks_.add(box(1.2, 2.6, 2.1).turned(0, 0, 30).spread(static_cast<int>(width / 3), kRight * 3).at(foot + kUp * 1.7),
               Color(kDark));
  }

  void spinner(const Spinner& kind, Vec3 middle, Vec3 turned = {}) {
    // Entries are in world space. The course is placed without a rotation of its own, so the turn
    // can be passed on as it is; a rotated course would have to add its rotation here.
    spinners_.obstacles.push_back({kind.template_path, {space_.to_world(middle), euler(turned)}});
  }

  void windmill(Vec3 foot, double turned) {
    // Half the 38-long bar is 19, so a hub at 19.6 lets the tips clear the floor by 0.6.
    const Vec3 hub = foot + kUp * kWindmillHub;
    spinner(kWindmill, hub, {0, 0, turned});
    // The frame stands 3 behind the bar's plane, out of its way, with posts at ±23 beyond the
    // edges of the 28-wide road.
    const Shape frame = rod({23, -kWindmillHub - 2, 3}, {23, 0, 3}, 0.8).mirror_x() +
                        rod({-23, 0, 3}, {23, 0, 3}, 0.8) +
                        rod({-23, -kWindmillHub - 2, 3}, {23, -kWindmillHub - 2, 3}, 0.8);
    looks_.add(frame.at(hub), Color(kYellow));
  }

  void arrows(Vec3 from, int count) {
    looks_.add(sheet(arrow(8, 2.4, 7, 4)).facing(kUp).at(from + kUp * 0.08).repeat(count, kForward * 12),
               marking(kWhite, 2));
  }

  void solid(const Shape& shape, Tint color) {
    solids_ += shape;
    looks_.add(shape, Color(color));
  }

  Model& looks() { return looks_; }

  // Call once, after the last piece: anything added later would be neither seen nor solid.
  void finish() {
    looks_.attach(space_);
    make_solid(space_, solids_);
  }

 private:
  Object& space_;
  SharedObstacles& spinners_;
  Model looks_;
  Shape solids_;
};

void build_course(Object& space) {
  CourseBuilder course(space);

  course.road({0, 0, -30}, {0, 0, 40}, 54, kBlue);
  course.solid(box(54, 3, 1.5).standing().at(0, 0, -29.2), kWhite);
  course.looks().add(gate(54, "شروع", kBlue, "road-variant"), {0, 0, 26});
  course.pillar({});

  // A slalom.
  course.road({0, 0, 40}, {0, 0, 202}, 34, kTeal);
  // The barriers sit at x = −9, 9, −9. One of them covers −17 to −1 of the 34-wide road, so cars
  // have to swing through the 18 left on the other side.
  for (int i = 0; i < 3; ++i) course.barrier({i % 2 ? 9 : -9, 0, 80 + 42 * i}, 16);

  // The island reaches from z = 198 to 262 and so overlaps the roads ending at 202 and 258. The
  // 50-long sweeper fits within its diameter of 64.
  course.island({0, 0, 230}, 32, kYellow);
  course.spinner(kSweeper, {0, 1.9, 230});

  // A narrow, crooked bridge.
  const Vec3 bends[] = {{0, 0, 258}, {22, 0, 315}, {-14, 0, 375}, {0, 0, 430}};
  // Each road starts where the previous one ended, and a round island at its end fills the open
  // wedge on the outside of the bend.
  for (std::size_t i = 1; i < std::size(bends); ++i) {
    course.road(bends[i - 1], bends[i], 15, kViolet);
    course.island(bends[i], 11, kViolet);
  }

  // A jump to a lower road.
  course.road({0, 0, 430}, {0, 0, 490}, 22, kRed);
  course.arrows({0, 0, 452}, 3);
  // The ramp lifts cars 2.5 over 22 units. Beyond the gap of 12 the road lies at −3, so they land
  // 5.5 lower than they took off.
  course.road({0, 0, 490}, {0, 2.5, 512}, 22, kYellow);
  course.road({0, -3, 512 + kGap}, {0, -3, 702}, 28, kTeal);
  course.pillar({0, -3, 560});
  course.windmill({0, -3, 625}, 0);
  // Starts a quarter turn away from the first windmill, so the two do not open at the same moment.
  course.windmill({0, -3, 665}, 90);

  course.island({0, -3, 730}, 32, kYellow);
  course.spinner(kCounterSweeper, {0, -1.1, 730}, {0, 90, 0});

  course.road({0, -3, 758}, {0, -3, kFinish + 70}, 28, kBlue);
  course.solid(box(28, 4, 1.5).standing().at(0, -3, kFinish + 69), kWhite);
  const auto chequers = [](Vec3 center, Vec3) {
    // Left of the middle the sum can be negative and the remainder −1, which still counts as odd,
    // so the pattern runs on across zero.
    return static_cast<int>(std::floor(center.x / 2) + std::floor(center.z / 2)) % 2 ? kBlack : kWhite;
  };
  course.looks()
      .add(gate(28, "پایان", 0x19a850, "flag-checkered"), {0, -3, kFinish})
      .add(plane(28, 8, 14, 4).faces_colored_by(chequers).at(0, -3, kFinish), marking(kWhite));
  course.pillar({0, -3, kFinish + 30});
  course.finish();

  // Centred 6 beyond the gate and 12 deep, the zone begins exactly at the finish line.
  add_zone(space, Outcome::kWins, {0, 9, kFinish + 6}, {28, 24, 12});
  // Spans y from −55 to −15, so its top is 12 below the lowest road, and reaches far out on all
  // sides to catch cars that fly off.
  add_zone(space, Outcome::kLoses, {0, -35, kFinish / 2}, {1400, 40, kFinish + 1400});
}

}  // namespace

Arena add_challenge_course() {
  Arena arena{add_arena_space("Challenge course", {place("wrestling ring").point(kOrigin)}, build_course)};
  // Pairs from the middle outwards, so a small group starts near the centre line. The points need
  // just the root's pose, not the deck, which is not built yet.
  for (const double x : {4, -4, 12, -12, 20, -20}) arena.start.push_back(start_point(*arena.space, {x, 0, 0}));
  return arena;
}

void register_spinners() {
  // The lambda copies the kind, because the list it comes from is gone when the template is built
  // later.
  for (const Spinner& kind : {kSweeper, kCounterSweeper, kWindmill})
    register_template(kind.template_path, [kind](Object& root) { build_spinner(root, kind); });
}

}  // namespace content
