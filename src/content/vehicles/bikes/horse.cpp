#include "game/player/bikes/horse.h"

#include "content/city/props/parts.h"
#include "content/figures/quadruped.h"
#include "content/sounds/riding.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/bikes/bike_build.h"
#include "content/vehicles/bikes/bikes.h"
#include "content/vehicles/craft_parts.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/city/zoo/animals.h"

namespace content {
namespace {

using Horse = game::Horse_Controler;

constexpr std::uint32_t kMane = 0x1e1612, kTack = 0x4a2a16;
constexpr double kHeadBow = 42;            ///< degrees that the head is bowed from level
constexpr Vec3 kReinsHeld{0, 1.25, 0.75};  ///< in the trunk's space; the rider's hands are either side
constexpr double kGrip = 0.2;              ///< units from the middle
constexpr Vec3 kBit{0.19, -0.05, 0.83}, kThroat{0.3, -0.2, 0.05};  ///< in the head's space before it is bowed

/// The right-hand rein, from the bit to the rider's hand, in three lengths that move with the head, the neck and the
/// trunk, so that each stays clear of what it runs beside. Drawn straight from hand to bit, it would pass through the
/// neck.
struct Rein {
  Path on_head, on_neck, on_trunk;
};

Rein rein_of(const QuadrupedPlan& plan) {
  // A little off the neck, half way from its side to its crest.
  const auto beside_neck = [&](double height) {
    constexpr double kClear = 1.25, kTowardsCrest = 45;  // share of its girth, degrees
    const Vec2 girth = neck_girth(plan, height) * kClear;
    return Vec3{girth.x * cos_degrees(kTowardsCrest), height, -girth.y * sin_degrees(kTowardsCrest)};
  };
  const Pose neck = neck_joint(plan), skull = skull_joint(plan);
  const Quat bow = euler(kHeadBow, 0, 0);
  const Vec3 withers = beside_neck(plan.neck_length * 0.3);
  return {{bow * kBit, bow * kThroat},
          spline({skull.position + skull.rotation * (bow * kThroat), beside_neck(plan.neck_length * 0.6), withers}, 3),
          {neck.position + neck.rotation * withers, kReinsHeld + kRight * kGrip}};
}

/// A pair of lengths of rein, on a child of its own.
Object& add_rein(const QuadrupedPlan& plan, Object& joint, const Path& right_hand) {
  return shared_model(fmt::format("{} rein on {}", plan.name, joint.name()),
                      [&] { return Model(tube(right_hand, 0.02, 4), kTack).mirror_x(); })
      .attach_child(joint, "Rein");
}

Model horse_head(Color coat) {
  const Shape skull = fuselage(
      {{-0.25, 0.2, 0.25}, {0.05, 0.48, 0.62, -0.03}, {0.5, 0.38, 0.46}, {0.95, 0.31, 0.35}, {1.1, 0.16, 0.18}}, 2.5,
      10);
  Model head(skull + cone(0.09, 0.34, 5).turned(-30, 0, -10).at(0.15, 0.38, -0.16).mirror_x(), coat);
  head.add(Region().ahead_of(0.86).of(skull).inflated(0.006) + sphere(0.055, 6).at(0.215, 0.1, 0.22).mirror_x() +
               ellipsoid(0.2, 0.12, 0.45, 6).at(0, 0.3, 0.1),
           kMane)
      .add(Region().above(0.1).right_of(-0.05).left_of(0.05).ahead_of(0.25).behind(0.86).of(skull).inflated(0.008),
           0xf3efe4)
      .add(Region().ahead_of(0.68).behind(0.75).of(skull).inflated(0.015), kTack)
      .add(torus(0.06, 0.014, 8, 4).along_x().at(kBit).mirror_x(), metal());
  return Model().add(head, Pose{{}, euler(kHeadBow, 0, 0)});
}

/// The cloth and the saddle, on the trunk.
Model saddle() {
  // Wide enough for the trunk where it fills out towards the chest.
  const Shape flank = cylinder(0.68, 1.15, 14).along_z().scaled(0.98, 1.06, 1).clipped(-kUp * 0.1, kUp).at(0, 0, 0.15);
  return Model(flank, cloth(0xa31f2b))
      .add(flank.scaled(1.03, 1.03, 0.08).at(0, 0, 0.14).spread(2, {0, 0, 1.1}), cloth(0xd9a521))
      .add(ellipsoid(0.8, 0.3, 0.95, 8).at(0, 0.66, 0.15) +
               ellipsoid(0.6, 0.4, 0.18, 8).at(0, 0.76, 0.15).spread(2, {0, 0, 0.85}),
           kTack);
}

/// Leathers from under the saddle's edges over the cloth, not through it, down to the irons.
Model stirrups() {
  const Path leather = rounded_path({{0.36, 0.72, 0.3}, {0.69, 0.42, 0.33}, {0.72, -0.45, 0.4}}, 0.15, 2);
  return Model(tube(leather, 0.025, 4).mirror_x(), kTack)
      .add(torus(0.13, 0.02, 8, 4).along_z().at(0.7, -0.52, 0.42).mirror_x(), metal());
}

QuadrupedPlan horse_plan(Color coat) {
  return {.name = fmt::format("horse {} {} {}", coat.r, coat.g, coat.b),
          .height = 2.35,
          .trunk = {1.2, 1.3, 3.1},
          .leg_radius = 0.125,
          .neck_length = 1.5,
          .neck_radius = 0.42,
          .coat = coat,
          .lower_legs = coat.shaded(0.45),
          .feet = 0x2a2622,
          .head = [=] { return horse_head(coat); },
          .tail = [] { return Model(ellipsoid(0.3, 1.8, 0.36, 6).at(0, -0.85, 0).turned(18, 0, 0), kMane); },
          .on_neck = [] { return Model(ellipsoid(0.14, 1.9, 0.4, 6).turned(8, 0, 0).at(0, 0.8, -0.42), kMane); }};
}

double swell(double phase) { return smooth_step(0, 0.3, phase) * smooth_step(1, 0.7, phase); }

Bearing rearing(double phase) {
  const double up = swell(phase), paw = 25 * sin_degrees(phase * 1080);
  return {.shift = Vec3{0, 0.65, -0.4} * up,
          .pitch = -45 * up,
          .neck = {10 * up, 0, 0},
          .legs = {{{(45 + paw) * up, 90 * up}, {(45 - paw) * up, 90 * up}, {-32 * up, 0}, {-32 * up, 0}}}};
}

Bearing kicking(double phase) {
  const double up = swell(phase), out = smooth_step(0.25, 0.4, phase) * smooth_step(0.8, 0.55, phase);
  const Bearing::Leg hind{10 * up - 80 * out, 50 * (up - out)};
  return {.shift = kUp * (0.3 * up),
          .pitch = 20 * up,
          .neck = {20 * up, 0, 0},
          .tail = {70 * up, 0, 0},
          .legs = {{{20 * up, 0}, {20 * up, 0}, hind, hind}}};
}

void add_clips(Animation& animation) {
  static const std::vector<AnimationClipPtr> clips{
      share(quadruped_clip(Horse::speed_0_Horse, 4, true,
                           [](double phase) {
                             return Bearing{.neck = {3 * sin_degrees(phase * 360), 0, 0},
                                            .tail = {0, 0, 16 * sin_degrees(phase * 720)}};
                           })),
      share(gait_clip(Horse::speed_0_5_Horse, 0.95, kWalkGait)),
      share(gait_clip(Horse::speed_1_Horse, 0.6, kTrotGait)),
      share(gait_clip(Horse::speed_2_Horse, 0.55, kCanterGait)),
      share(gait_clip(Horse::speed_3_Horse, 0.44, kGallopGait)),
      share(quadruped_clip(Horse::Sheyeh_Horse, 2.4, false, rearing)),
      share(quadruped_clip(Horse::Lagad_Ani, 1.4, false, kicking)),
      share(quadruped_clip(Horse::H_Idle_03_Look_Opp, 4, false,
                           [](double phase) {
                             return Bearing{.neck = {0, 0, 30 * sin_degrees(phase * 360)},
                                            .skull = {0, -25 * sin_degrees(phase * 360), 0}};
                           })),
      share(quadruped_clip(Horse::H_Idle_02_HeadShake, 1.4, false, [](double phase) {
        return Bearing{.neck = {15 * swell(phase), 0, 0},
                       .skull = Vec3{0, 25, 25} * (swell(phase) * sin_degrees(phase * 1440))};
      }))};
  for (const AnimationClipPtr& clip : clips) animation.add(clip);
}

}  // namespace

Saddle dress_horse(BikeBuild& bike) {
  game::BikeControl& rules = bike.rules;
  Object& looks = bike.body.add_child("Horse", kForward * (kFrontHub.z / 2));
  const QuadrupedPlan plan = horse_plan(bike.color);
  Object& trunk = add_quadruped(looks, plan);
  Object& neck = trunk.descendant("Neck");
  shared_model("horse's saddle", saddle).attach_child(trunk, "Saddle");
  shared_model("horse's stirrups", stirrups).attach_child(trunk, "Stirrups");
  // Its wheels and its handlebar are there, but nothing shows them.
  for (auto& wheel : rules.wheels) {
    wheel.axle = bike.body.add_child("Axle");
    wheel.wheel = wheel.axle->add_child("Wheel");
  }
  rules.bikeSetting.bikeSteer = trunk.add_child("Reins", kReinsHeld);

  auto& horse = looks.add<Horse>();
  horse._bikeControl = rules;
  horse._animation = looks.add<Animation>();
  add_clips(*horse._animation);
  horse._audios_Ani = add_craft_sound(looks);
  horse._clip_ani_1 = sounds::neigh();
  horse._clip_ani_2 = sounds::snort();
  horse.vehicleAudioSource_speed = add_craft_sound(*rules.Sounds, sounds::hoof_beats(), true);
  for (const auto& [leg, name] : {std::pair("Hoof BL", "L_Back_Hoof"), std::pair("Hoof BR", "R_Back_Hoof")}) {
    auto& hoof = trunk.descendant(leg).add_child(name, kUp * 0.5).add<SphereCollider>(0.35);
    hoof.set_enabled(false);
    horse.Coliders_Joftak.emplace_back(hoof);
  }
  Object& solid = add_solid_part(bike.root);
  solid.add<CapsuleCollider>(0.6, 4.4, Vec3{0, 0.9, 0.5}, kForward).set_friction(0.2);
  // The chest and forelegs, flat in front from just above the front wheel's hub to the withers: on the rounded trunk
  // alone it rode up the flank of a car.
  constexpr double kLowest = kBikeWheelRadius + 0.05, kHighest = 2.3;  // above the ground
  solid
      .add<BoxCollider>(Vec3{1.1, kHighest - kLowest, 2.4},
                        Vec3{0, (kLowest + kHighest) / 2 - kBikeHeight, kFrontHub.z / 2 + 0.85})
      .set_friction(0.2);
  // The neck and head as they are held at rest, out before the chest.
  {
    const Pose placed = bike.root.pose();
    bike.root.set_pose({});
    const Bounds head = bounds_of(neck);
    bike.root.set_pose(placed);
    solid.add<BoxCollider>(head.size(), solid.to_local(bike.root.to_world(head.center()))).set_friction(0.2);
  }
  const Rein rein = rein_of(plan);
  add_rein(plan, neck.descendant("Skull"), rein.on_head);
  add_rein(plan, neck, rein.on_neck);
  // The lengths up to the rider's hands show only while it is ridden: with no hands to hold them, they stood up from
  // the withers into the air.
  rules.Components = add_rein(plan, trunk, rein.on_trunk);

  add_sound_at(bike.root, sounds::neigh());
  bike.root.add<game::Mohafeze_Zarbe_Animals_Controler>()._bikeControl = rules;

  rules.Is_Animal = rules.IS_Active_LowSpeed_UiBtn = rules.Is_Active_Btn_1_Option = rules.Is_Active_Btn_2_Option = true;
  rules.Is_Active_Sound_Motor = rules.Is_Show_Work_Ui_ToucheMetter = false;
  rules.This_Bike_Tag_btn_Option = game::BikeControl::kHorseOptions;
  rules.gearbox.gears = {-10, 18, 11};
  rules.bikeSetting.bikePower = 75;
  rules.bikeSetting.maxTurn = 0.35;
  rules.bikeSetting.LimitForwardSpeed = 95;
  rules.Distance_Camera = 14;
  rules.Height_Camera = 4.6;
  return {trunk, {0, 0.74, 0.12}, 10, *rules.bikeSetting.bikeSteer, kRight * kGrip, add_pegs(trunk, {0.7, -0.4, 0.32})};
}

}  // namespace content
