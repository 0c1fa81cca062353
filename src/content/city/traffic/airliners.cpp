/*
 * Paints the stands and the strip, and creates the airliners that use them. flight_from turns a
 * spline into one keyframe clip per aeroplane, worked out at creation; add_airliner puts the clip
 * on an Animation that starts switched off, beside the trafice_airplane that is given the fire and
 * smoke objects. The paint and the aeroplanes take the stand positions from the same constants, so
 * the two stay in line.
 */
#include "content/city/props/parts.h"
#include "content/city/traffic/traffic.h"
#include "content/kit/effects.h"
#include "content/sounds/car_equipment.h"
#include "content/vehicles/aircraft/airplanes.h"
#include "content/world/places/builders.h"
#include "content/world/places/parts.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "game/city/streaming/world_streamer.h"
#include "game/city/traffic/scripted.h"

namespace content {
namespace {

constexpr int kAirliners = 8;
constexpr double kStripX = -70, kStandX = 70, kFirstStand = -850, kStandGap = 100;  // in their place's own space

/// Off its stand, down the strip, once round over the town and back in from the south; in seconds at speed 1.
AnimationClip flight_from(Vec3 stand, double delay) {
  const Place& field = place("airliner stands");
  const auto on_strip = [&](double z, double height) { return field.point({kStripX, height, z}); };
  const auto over = [](double x, double z) { return Vec3{x, 330, z}; };
  const Path way = spline(
      {stand, stand - kRight * 90, stand + Vec3{kStripX - kStandX, 0, 70}, on_strip(200, 0), on_strip(600, 0),
       on_strip(1300, 70), over(-2900, 300), over(-1700, 450), over(-700, -300), over(-900, -2600), over(-2200, -4700),
       on_strip(-2300, 130), on_strip(-1400, 20), on_strip(-1000, 0), stand + Vec3{kStripX - kStandX, 0, -70},
       stand + Vec3{-20, 0, -50}, stand + Vec3{40, 0, -25}, stand + kRight * 25, stand},
      6);
  std::vector<Keyframe> places{{0, {}}}, turns{{0, {}}};
  // The way starts at the delay, and the keys at 0 hold the aeroplane on its stand until then. As
  // the clip loops, the wait is part of each round.
  double time = delay, yaw = 0;
  for (std::size_t i = 0; i < way.size(); ++i) {
    const Vec3 ahead = way[std::min(i + 1, way.size() - 1)], behind = way[i ? i - 1 : 0];
    const Vec3 heading = normalized(ahead - behind), offset = way[i] - stand;
    // Turns are relative to the parked yaw of −90, hence the +90: the first leg runs towards −x,
    // yaw −90, and gives 0. Adding up the shortest differences lets yaw run past 180 without a
    // jump, which linear keys would show as a spin. aloft fades pitch and bank in over the first
    // 60 units of height.
    const double swerve = delta_angle(yaw, yaw_of(heading) + 90), aloft = inverse_lerp(0, 60, offset.y);
    yaw += swerve;
    places.push_back({time, {offset.x, std::max(offset.y, 0.0), offset.z}});
    turns.push_back({time, {-degrees(std::asin(heading.y)) * aloft, yaw, clamp(-2 * swerve, -25, 25) * aloft}});
    // The stretches are short where it taxis, and long where it flies.
    const double stretch = distance(way[i], ahead);
    // Speed is half the stretch, held to 6 to 60 units/s, so stretches from 12 to 120 take 2 s and
    // one of 300 takes 5 s. The lower limit also keeps the last, empty stretch from dividing by
    // zero.
    time += stretch / clamp(stretch * 0.5, 6, 60);
  }
  AnimationClip clip{.name = std::string(trafice_airplane::kFlight), .length = places.back().time, .loop = true};
  return clip.move("", places, Easing::kLinear).turn("", turns, Easing::kLinear);
}

void add_airliner(int number) {
  constexpr AirplaneKind kKind = AirplaneKind::kAirliner;
  const Vec3 stand = place("airliner stands").point({kStandX, 0, kFirstStand + number * kStandGap});
  Object& airliner = create_object("Scheduled airliner", {stand, euler(0, -90, 0)});
  auto& looks = airliner.add_child("Looks", kUp * airplane_height(kKind)).add<WhileNear>();
  looks.reach = 1300;
  looks.build = [](Object& root) {
    add_airplane_looks(root, kKind, rgb(0x14509c));
    for (const Bounds& block : airplane_blocks(kKind)) root.add<BoxCollider>(block.size(), block.center());
  };
  airliner.add<SphereCollider>(450).set_trigger();
  add_loop_at(airliner, sounds::jet_roar(), 80, 460).set_enabled(false);
  airliner.add<Animation>().add(flight_from(stand, 1 + number * 30)).set_enabled(false);
  auto& rules = airliner.add<trafice_airplane>();
  const Vec3 engine{11, airplane_height(kKind), 0};
  rules.Atish = airliner.add_child("Fire", engine).set_active(false);
  // The effect is built when the object is shown, so an aeroplane whose fire stays off never pays
  // for its particles.
  rules.Atish->add<BuildWhenShown>([](Object& fire) { add_fire(fire, 6); });
  rules.Smoke = airliner.add_child("Smoke", engine).set_active(false);
  rules.Smoke->add<BuildWhenShown>([](Object& smoke) { add_particles(smoke, "Trail", kBlackSmoke).size = 8; });
}

}  // namespace

void build_airliner_stands(Scenery& scenery) {
  add_paint(scenery, plane(1.6, 30).at(kStripX, 0, 0).spread(36, {0, 0, 60}), kWhite);
  add_paint(scenery, plane(150, 1).at(kStandX - 45, 0, kFirstStand).repeat(kAirliners, {0, 0, kStandGap}),
            kSignalYellow);
}

void add_airliners() {
  for (int number = 0; number < kAirliners; ++number) add_airliner(number);
}

}  // namespace content
