/*
 * Builds a walking dinosaur from jointed parts, with one looping clip for its limbs and one
 * looping sound in step with it. Trunk, head, jaw, tail, thighs and shins form a tree of named
 * children, and stalking() turns them by those names, so a renamed part would stop moving. kStride
 * sets the pace of both the clip and the footfalls. The root carries the trigger, the sound and
 * the behaviour, and a scaled child carries the body.
 */
#include "game/phone_media/dialer/dinosaur.h"

#include "content/city/dialled/dialled.h"
#include "content/kit/synth.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/weapons/guns.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr std::uint32_t kHide = 0x4f7a34, kBelly = 0xc9c487, kCrest = 0xb5482a, kTooth = 0xf7f3e2, kGullet = 0x8c1a22;
// The hip is measured before the body's scale of 0.66, which brings it to about 4.2.
constexpr double kHipHeight = 6.4, kStride = 1.5;  // units, and seconds for two steps

Shape hide(const std::vector<Station>& stations) { return fuselage(stations, 2.3, 10).gradient(kBelly, kHide); }

/// Spikes along the top of a body.
Shape crest(const std::vector<Station>& stations) {
  Shape spikes;
  // Starts at 1 because each step looks back at the station before, so an empty or single list
  // gives no spikes. Each stretch between two stations gets two, which makes 8 for the trunk's
  // five stations.
  for (std::size_t i = 1; i < stations.size(); ++i) {
    for (const double share : {0.25, 0.75}) {
      const Station &a = stations[i - 1], &b = stations[i];
      // The middle of a section plus half its height is its top, and the spike follows the line
      // between the two tops.
      spikes +=
          cone(0.35, 1, 4).at(0, lerp(a.y + a.height / 2, b.y + b.height / 2, share) + 0.25, lerp(a.z, b.z, share));
    }
  }
  return spikes;
}

Model ridged(const std::vector<Station>& stations) {
  return Model(hide(stations), kWhite).add(crest(stations), kCrest);
}

Shape teeth(double y, double length) {
  const Shape tooth = cone(0.14, std::abs(length), 4).standing().turned(length < 0 ? 180 : 0, 0, 0);
  // Five teeth go forward along the side from z 1.5 to 3.5 while closing in from x 0.85 to 0.57,
  // as the snout narrows. One more stands at the front, and the mirror doubles them to 12.
  return (tooth.at(0.85, y, 1.5).repeat(5, {-0.07, 0, 0.5}) + tooth.at(0.22, y, 3.75)).mirror_x();
}

Model skull() {
  return Model(fuselage({{-0.7, 1.2, 1.2, 0.4},
                         {0.4, 2.5, 2.3, 0.8},
                         {1.6, 2.1, 1.9, 0.75},
                         {3.6, 1.5, 1.25, 0.5},
                         {4.1, 0.9, 0.7, 0.35}},
                        3.2, 10) +
                   box(0.6, 0.3, 1).turned(18, 0, 15).at(0.95, 1.75, 1.15).mirror_x(),
               kHide)
      .add(teeth(0.05, -0.6), kTooth)
      .add(sphere(0.3, 6).at(0.98, 1.35, 1.25).mirror_x(), lamp(0xffc820))
      .add((sphere(0.14, 4).at(1.17, 1.35, 1.42) + sphere(0.13, 4).at(0.36, 0.88, 3.78)).mirror_x(), 0x101010);
}

Model jaw() {
  return Model(hide({{-0.2, 1.6, 1, -0.2}, {1, 2.1, 1, -0.4}, {3.5, 1.4, 0.6, -0.3}, {3.9, 0.8, 0.4, -0.25}}), kWhite)
      .add(ellipsoid(1.2, 0.4, 3.2, 6).at(0, 0.02, 1.8), kGullet)
      .add(teeth(-0.1, 0.5).scaled(0.9, 1, 0.95), kTooth);
}

void add_leg(Object& trunk, const std::string& side, double x) {
  const Shape toe = tapered_tube({{0, -3.1, -0.3}, {0, -3.15, 1.3}}, 0.36, 0.22, 5),
              claw = cone(0.22, 0.7, 4).along_z().at(0, -3.2, 1.6);
  const auto splayed = [](const Shape& shape) { return shape.turned(0, -28, 0).ring(3, kUp, 56); };
  // The shin is a child of the thigh, so its own swing is added to the thigh's. Unposed, the knee
  // is 3 below the hip and the sole about 3.4 below that, which just uses up kHipHeight.
  Object& thigh = Model(ellipsoid(1.7, 4.4, 2.8, 8).turned(-16, 0, 0).at(0, -1.2, 0.35), kHide)
                      .attach_child(trunk, "Thigh " + side, {x, 0, 0});
  Model(tapered_tube({{0, 0.3, 0.1}, {0, -1.9, -0.9}, {0, -3.2, -0.2}}, 0.75, 0.38, 6) + splayed(toe), kHide)
      .add(splayed(claw), kTooth)
      .attach_child(thigh, "Shin " + side, {0, -3, 0.8});
}

AnimationClip stalking() {
  AnimationClip clip{.name = "Stalk", .length = kStride, .loop = true};
  // Each joint goes to and fro about middle by reach degrees. Beats is the number of swings in a
  // clip and must be whole, or the loop jumps at its end. Lag is a share of one swing: with 0.5,
  // the right thigh is at -30 when the left is at 30.
  const auto swing = [&](const char* joint, Vec3 middle, Vec3 reach, double beats, double lag = 0) {
    clip.turn(joint,
              clip.cycle([=](double phase) { return middle + reach * sin_degrees(360 * (phase * beats - lag)); }));
  };
  swing("Thigh L", {}, {30, 0, 0}, 1);
  swing("Thigh R", {}, {30, 0, 0}, 1, 0.5);
  // The shins trail their thighs by a quarter of a swing and run from -6 to 38 degrees.
  swing("Shin L", {16, 0, 0}, {22, 0, 0}, 1, 0.25);
  swing("Shin R", {16, 0, 0}, {22, 0, 0}, 1, 0.75);
  swing("Tail", {}, {0, 14, 0}, 1);
  swing("Head", {6, 0, 0}, {0, -9, 4}, 1);
  // Between 9 and 39 degrees, so the mouth never quite shuts.
  swing("Jaw", {24, 0, 0}, {15, 0, 0}, 1);
  // Two beats, one for each footfall.
  swing("Trunk", {}, {2, 0, 0}, 2);
  return clip;
}

/// Heavy steps in time with its legs, and a roar every fourth stride.
AudioClipPtr steps_and_roars() {
  return synth::clip("dinosaur", [] {
    using namespace synth;
    Sound round = tone(Wave::kSaw, {70, 150, 130, 95, 55}, 2.2)
                      .mix(noise(2.2).band_pass({400, 1100, 500}, 1.5), 1.5)
                      .tremolo(27, 0.5)
                      .drive(3)
                      .low_pass(1800)
                      .fade(0.25, 0.8);
    // Eight thumps 0.75 s apart fill 6 s, which is exactly the four strides kept by wrapped(). Any
    // other length would drift away from the legs as the two loops repeat.
    for (int step = 0; step < 8; ++step) round.mix(thump(48, 0.5), 1.1, step * kStride / 2);
    return round.wrapped(4 * kStride);
  });
}

}  // namespace

void build_dinosaur(Object& root) {
  // Any taller, and its head is out of the walker's view by the time it shows through the smoke.
  Object& body = root.add_child("Body").set_local_scale(0.66);
  const Shape arm = tapered_tube({{1.3, 1, 3.6}, {1.7, -0.2, 4}, {1.4, -0.1, 5.2}}, 0.38, 0.18, 5);
  Object& trunk =
      ridged({{-2, 2.6, 2.9, 0.2}, {0.4, 3.6, 4.3, 0.4}, {3, 3.1, 3.8, 1.4}, {4.6, 2.1, 2.6, 3}, {5.9, 1.8, 1.9, 4.1}})
          .add(arm.mirror_x(), kHide)
          .add(cone(0.1, 0.5, 4).turned(130, 0, 0).at(1.4, -0.25, 5.35).spread(2, {0.22, 0, 0}).mirror_x(), kTooth)
          .attach_child(body, "Trunk", {0, kHipHeight, -3});
  ridged({{-10, 0.15, 0.15, 0.4}, {-7, 0.8, 0.9, -0.2}, {-3.5, 1.7, 1.9, -0.2}, {0.4, 2.7, 3, 0}})
      .attach_child(trunk, "Tail", {0, 0.2, -1.8});
  // The jaw hangs from the head, so it follows the head's sway while it opens.
  jaw().attach_child(skull().attach_child(trunk, "Head", {0, 3.7, 5.8}), "Jaw");
  add_leg(trunk, "L", -1.7);
  add_leg(trunk, "R", 1.7);
  // On the body and not the trunk, so the shadow lies still as the trunk rocks.
  blob_shadow(6, 14).attach_child(body, "Shadow", {0, 0, -3});
  // The clip and the sound below both start on enable, which puts the steps in time with the legs
  // from the start.
  root.add<Animation>().add(stalking()).play_on_enable = "Stalk";

  auto& noise = add_far_sound(root, steps_and_roars());
  noise.loop = noise.play_on_enable = true;
  root.set_layer(kPassedLayer).add<BoxCollider>(Vec3{4, 9, 8}, Vec3{0, 3.5, 0}).set_trigger();
  root.add<follow_dinasor_me>();
}

}  // namespace content
