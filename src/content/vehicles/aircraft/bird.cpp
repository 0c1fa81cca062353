/*
 * Builds a giant bird that flies with the flight of a rotorcraft but looks and moves like an
 * eagle. Its limbs are separate objects under a trunk, modelled for the right side and mirrored
 * for the left. Its movements are written as functions from a phase to a Bearing, which clip_of
 * samples into keys for the limbs. Clips find the limbs by name, so the names given in add_limbs
 * and build_bird must match those in clip_of.
 */
#include "content/vehicles/aircraft/bird.h"

#include "content/figures/person.h"
#include "content/figures/stance.h"
#include "content/sounds/aircraft.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/aircraft/helicopters.h"
#include "content/vehicles/craft_parts.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/player/aircraft/bird.h"

namespace content {
namespace {

using Bird = game::Bird_Controler;

constexpr std::uint32_t kPlumage = 0x6b4226, kFlightFeather = 0x3d2616, kDown = 0xf3efe4, kHorn = 0xf2b21c;
// Both the length of the arm's aerofoil and the place where the hand is hung, so that the two meet
// at the wrist.
constexpr double kArmLength = 3.8;

/// It trails from the origin towards −z.
Shape feather(double length, double width) { return ellipsoid(width, 0.14, length, 6).at(0, 0, -length / 2); }

/// Feathers that fan out from along a line, from one yaw to another.
Shape fan(int count, Vec3 along, double first_yaw, double last_yaw, double length) {
  Shape feathers;
  for (int i = 0; i < count; ++i) {
    // The first feather gets 0 and the last 1, so a fan needs at least two. In the arm's fan of 7,
    // from 5 to -8 degrees, the fourth has a share of 0.5: it sits halfway along and is turned by
    // -1.5.
    const double share = i / (count - 1.0);
    feathers += feather(length, 1).turned(0, lerp(first_yaw, last_yaw, share), 6).at(along * share);
  }
  return feathers;
}

Model arm_model() {
  return Model(aerofoil({{0, 0, 0.6}, 2.6, {kArmLength, 0, 0.9}, 2.2}, 0.18), kPlumage)
      .add(fan(7, {kArmLength, 0, 0.2}, 5, -8, 3.6), kFlightFeather);
}

// Its feathers start at -10 degrees, close to the -8 where the arm's end, so the two fans read as
// one wing. The last, at -88, points almost straight out to the side.
Model hand_model() {
  return Model(aerofoil({{0, 0, 0.9}, 2.2, {2.8, 0, 0.5}, 1}, 0.18), kPlumage)
      .add(fan(8, {2.2, 0, 0.3}, -10, -88, 3.9), kFlightFeather);
}

Model trunk_model() {
  const Shape trunk = fuselage(
      {{-3.6, 0.7, 0.5, 0.1}, {-1.8, 2.2, 2}, {0.4, 2.8, 2.8, -0.1}, {2.2, 2.1, 2.3, 0.3}, {3, 1.2, 1.3, 0.9}});
  // Both cloths are cut from the trunk's own surface and so follow its curve. The different
  // inflation keeps the layers apart: the narrow girth at 0.1 lies over the saddlecloth at 0.07.
  return Model(trunk.gradient(0x9a6a3c, kPlumage), kWhite)
      .add(Region().ahead_of(-1.1).behind(0.9).above(0.5).of(trunk).inflated(0.07), cloth(0xa31f2b))
      .add(Region().ahead_of(-0.25).behind(0.1).of(trunk).inflated(0.1), cloth(0xd9a521));
}

Model head_model() {
  const Shape beak =
      tapered_tube(spline({{0, 1.55, 1.2}, {0, 1.55, 1.9}, {0, 1.3, 2.35}, {0, 0.95, 2.35}}, 2), 0.42, 0.03);
  const Shape ruff = feather(1.3, 0.7).turned(-75, 0, 0).at(0, 0.7, -0.72).ring(9).turned(25, 0, 0);
  return Model(capsule(0.82, 2.8, 10).turned(25, 0, 0).at(0, 0.6, 0.25) +
                   ellipsoid(1.4, 1.35, 2, 10).at(0, 1.65, 0.75) + ruff,
               kDown)
      .add(beak, plastic(kHorn))
      .add(sphere(0.16, 6).at(0.52, 1.85, 1.25).mirror_x(), glossy(0x15100a, 0.9))
      .add(box(0.3, 0.08, 0.55).turned(14, -15, 0).at(0.5, 2.02, 1.22).mirror_x(), 0xcfc8b8);
}

Model leg_model() {
  // The leg hangs 1 below the trunk's origin, which stands kBirdHeight above the ground. That puts
  // the ground at 1 - 3.4 = -2.4 here, and the foot at -2.28, which leaves 0.12 for the thickness
  // of the toes.
  const double foot = 1 - kBirdHeight + 0.12;
  const Shape toe = tapered_tube({{0, 0, 0}, {0, 0.05, 0.6}, {0, -0.08, 1.05}}, 0.15, 0.03, 5);
  return Model(ellipsoid(1, 1.8, 1.2, 8).at(0, -0.4, 0), kPlumage)
      .add(rod({0, -1, 0}, {0, foot, 0}, 0.17, 6) +
               (toe.turned(0, -35, 0).ring(3, kUp, 70) + toe.turned(0, 180, 0).scaled(0.7)).at(0, foot, 0),
           plastic(kHorn));
}

void add_limbs(Object& trunk) {
  shared_model("bird trunk", trunk_model).attach(trunk);
  shared_model("bird head", head_model).attach_child(trunk, "Bird head", {0, 0.9, 2.5});
  shared_model("bird tail", [] {
    return Model(fan(7, {0, 0, 0}, 32, -32, 3.6), kDown);
  }).attach_child(trunk, "Tail", {0, 0.1, -3});
  for (const auto& [side, way] : {std::pair("L", -1.0), std::pair("R", 1.0)}) {
    // The side is part of the shared name, as the mirrored model differs from the plain one.
    const auto sided = [&](const char* name, Model (*right)()) -> const Model& {
      return shared_model(fmt::format("bird {} {}", name, side),
                          [&] { return Model().add(right(), Pose{}, {way, 1, 1}); });
    };
    Object& arm = sided("arm", arm_model).attach_child(trunk, fmt::format("Wing {}", side), {way * 1.2, 0.7, 1.2});
    // Hung on the arm and not on the trunk, so that it follows when the arm beats, folds or
    // shrinks.
    sided("hand", hand_model).attach_child(arm, fmt::format("Wing tip {}", side), {way * kArmLength, 0, 0});
    sided("leg", leg_model).attach_child(trunk, fmt::format("Leg {}", side), {way * 0.7, -1, 0});
  }
}

Object& add_rider(Object& trunk) {
  constexpr double kScale = 2.164;
  constexpr Arm kOnTheReins{.swing = 40, .bend = 45, .across = 12};
  constexpr Leg kAstride{.swing = 65, .bend = 85, .out = 38};
  // Takes off the scaled height of the hips, so that they come to rest 1.55 above the trunk's
  // origin whatever the scale.
  Object& rider = trunk.add_child("Rider", {0, 1.55 - kHipHeight * kScale, -0.1}).set_local_scale(kScale);
  hold_stance(add_person(rider), {.chest = {20, 0, 0},
                                  .left_arm = kOnTheReins,
                                  .right_arm = kOnTheReins,
                                  .left_leg = kAstride,
                                  .right_leg = kAstride});
  return rider;
}

/// How the bird holds itself at one moment; angles are those of its right side.
struct Bearing {
  // The flapping and gliding clips fill these fields in by position, so their order must stay as
  // it is.
  double spread = 0;  ///< 0 folded, 1 stretched out
  // In degrees. The tip's angle comes on top of the arm's, since it hangs on it.
  double raised = 0, tip_raised = 0;
  // The stride swings the legs in opposite ways, legs_back swings both to the rear.
  double stride = 0, legs_back = 0;
  Vec3 head;
  // Below zero the breast is raised; the legs are turned back by as much to stay upright.
  double lean = -14, bob = 0;
};

/// A clip from the bearing at each phase, 0..1. One that plays once says when it is over.
AnimationClip clip_of(const char* name, double length, bool loop, const std::function<Bearing(double)>& bearing) {
  AnimationClip clip{.name = name, .length = length, .loop = loop};
  // Calls the bearing afresh for each key of each limb, so a bearing must depend on its phase
  // alone.
  const auto keys = [&](const std::function<Vec3(const Bearing&)>& value) {
    return clip.cycle([&](double phase) { return value(bearing(phase)); });
  };
  for (const auto& [side, way] : {std::pair("L", -1.0), std::pair("R", 1.0)}) {
    // A mirror image across x keeps its pitch but reverses yaw and roll: the folded right wing's
    // (-96, 80, -4) becomes (-96, -80, 4) on the left.
    const Vec3 mirror{1, way, way};
    const std::string wing = fmt::format("Wing {}", side);
    // Folded, the flight feathers hang a little out from the flank: leant in, the first ones passed through the breast.
    clip.turn(wing, keys([&](auto& b) { return lerp(Vec3{-96, 80, -4}, Vec3{0, 0, b.raised}, b.spread) * mirror; }));
    // A folded wing is also shortened to 0.6 and narrowed to 0.55, and the tip shrinks with it.
    clip.resize(wing, keys([](auto& b) { return lerp(Vec3{0.6, 1, 0.55}, Vec3(1), b.spread); }));
    clip.turn(fmt::format("Wing tip {}", side), keys([&](auto& b) { return Vec3{0, 0, b.tip_raised} * mirror; }));
    // The lean is taken off because the legs turn with the trunk. Walking at a lean of -6 with a
    // stride of 32, the right leg is set to 38 and the left to -26, which is 32 either way from
    // upright.
    clip.turn(fmt::format("Leg {}", side),
              keys([&](auto& b) { return Vec3{b.legs_back + b.stride * way - b.lean, 0, 0}; }));
  }
  clip.turn("Bird head", keys([](auto& b) { return b.head; }));
  clip.turn("Trunk", keys([](auto& b) { return Vec3{b.lean, 0, 0}; }));
  clip.move("Trunk", keys([](auto& b) { return kUp * b.bob; }));
  if (!loop) clip.event(length * 0.98, Bird::kClipOver);
  return clip;
}

// Looping clips use it only at whole multiples of the phase, so that their last key meets their
// first.
double wave(double phase) { return std::sin(2 * kPi * phase); }
/// Rises from 0 to 1 and falls back.
double swell(double phase) { return clamp01(1.5 * std::sin(kPi * phase)); }

void add_clips(Animation& animation) {
  // Made for the first bird and shared by all later ones.
  static const std::vector<AnimationClipPtr> clips = [] {
    std::vector<AnimationClipPtr> made;
    const auto add = [&](const char* name, double length, bool loop, Bearing (*bearing)(double)) {
      made.push_back(share(clip_of(name, length, loop, bearing)));
    };
    add(Bird::Ani_Idle_Main, 4, true,
        [](double t) { return Bearing{.head = {8, 12 * wave(t), 0}, .bob = 0.05 * wave(2 * t)}; });
    add(Bird::Ani_Idle_1, 4, false, [](double t) { return Bearing{.head = {8, 65 * wave(t), 10 * wave(t)}}; });
    add(Bird::Ani_Idle_2, 3, false, [](double t) {
      // The swell is full from about phase 0.23 to 0.77. There the trunk tips to 22 degrees and
      // the head pecks between 55 and 85; at both ends the bird is back at a lean of -14.
      return Bearing{.head = {(70 + 15 * wave(3 * t)) * swell(t), 0, 0}, .lean = -14 + 36 * swell(t)};
    });
    add(Bird::Ani_Walk, 0.7, true, [](double t) {
      return Bearing{
          .stride = 32 * wave(t), .head = {10 + 7 * wave(2 * t), 0, 0}, .lean = -6, .bob = 0.1 * wave(2 * t)};
    });
    add(Bird::Ani_Parzadan, 0.8, true, [](double t) {
      // The tips trail the arms by a fifth of a beat, and the body sinks as the wings rise. At
      // phase 0.25 the arms are up at 48 degrees, the tips have only reached 9, and the trunk is
      // 0.3 low.
      return Bearing{1, 8 + 40 * wave(t), 30 * wave(t - 0.2), 0, 35, {25, 0, 0}, -16, -0.3 * wave(t)};
    });
    add(Bird::Ani_Forward, 3, true, [](double t) { return Bearing{1, 9 + 4 * wave(t), -6, 0, 80, {30, 0, 0}, 0}; });
    add(Bird::Ani_Act_Option_2, 2.4, false, [](double t) {
      // The wings may go on beating at the ends of the clip, because a spread of 0 hides the
      // raised angle.
      return Bearing{.spread = swell(t),
                     .raised = 35 + 14 * wave(3 * t),
                     .head = {-15 * swell(t), 0, 0},
                     .lean = -14 - 18 * swell(t)};
    });
    return made;
  }();
  for (const AnimationClipPtr& clip : clips) animation.add(clip);
  animation.play_on_enable = Bird::Ani_Idle_Main;
}

}  // namespace

void build_bird(Object& root) {
  auto& flight = add_rotor_flight(root, 600);
  flight.TPSDistance = 24;
  flight.TPSHeight = 10;
  flight.TurnTiltForce = 30;
  flight.Is_Set_PosCamera_Nazdik = true;
  flight.Is_Show_Dodeza_Btn = false;
  flight.Is_Show_BtnOption_1 = flight.Is_Show_BtnOption_2 = flight.Just_Work_BtnOption_2_On_Ground = true;
  // Centred on the origin and twice kBirdHeight tall, so that its lower end is level with the
  // feet.
  add_solid_part(root).add<CapsuleCollider>(1.8, kBirdHeight * 2).set_friction(0.25);
  add_flight_shadow(root, 5, 8);

  Object& looks = root.add_child("Bird");
  Object& trunk = looks.add_child("Trunk");
  add_limbs(trunk);
  auto& bird = looks.add<Bird>();
  bird.rider = add_rider(trunk).set_active(false);
  bird._animation = looks.add<Animation>();
  add_clips(*bird._animation);
  bird._helicopterController = flight;
  bird.steerForce = 2600;
  bird.Is_Option_1_Use_For_JustSound = bird.Is_Ani_Option_2_Use_For_Idleani_Rnd = true;
  bird._audioSource_Is_Option_1 = add_craft_sound(root, sounds::eagle_cry());
  bird._Sound_Parzadan = add_craft_sound(root, sounds::wing_beats(), true);
  bird._Wind_Sound = add_craft_sound(root, sounds::rushing_wind(), true);
  bird._Wind_Sound->volume = 0.25;
}

}  // namespace content
