/*
 * Builds the place where the walker salutes: a flagpole with a waving flag, and a glowing marker
 * with a trigger some way in front of it. All of it hangs under one object, so position and yaw
 * move the pole, the marker and the point to look at together.
 */
#include "content/city/player/salute_spot.h"

#include "content/kit/signs.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "game/player/walker/salute.h"

namespace content {
namespace {

// Used both for the pole and for the point that the spot looks at, so the two cannot drift apart.
constexpr Vec3 kPole{0, 0, 13};
constexpr double kPoleHeight = 12, kFlagWidth = 5.6, kStripe = 1.05;

Model flag() {
  const auto stripe = [](double top) {
    return surface(12, 1,
                   [top](double u, double v) {
                     // At u 0 the cloth is straight, which holds it to the pole; the sag and the
                     // wave grow towards the free end, where it hangs 0.5 lower. The shape depends
                     // on u alone apart from the height, so the three stripes meet along their
                     // edges.
                     return Vec3(-u * kFlagWidth, top - v * kStripe - 0.5 * u * u, 0.4 * u * sin_degrees(620 * u));
                   })
        .two_sided();
  };
  return Model(stripe(0), 0x239f40).add(stripe(-kStripe), kWhite).add(stripe(-2 * kStripe), 0xda1e28);
}

Model monument() {
  // Everything stands on the ground, so the pole's 12 includes the 1.7 hidden in the plinth. The
  // sign is 0.02 in front of the plinth's face at -1.4, on the side of the salute spot.
  return Model(bevel_box(4.4, 0.5, 4.4, 0.08).standing() + bevel_box(2.8, 1.7, 2.8, 0.1).standing(), 0xd9d2c2)
      .add(frustum(0.16, 0.09, kPoleHeight, 8).standing(), metal(0xe4e7ec))
      .add(sphere(0.24, 8).at(0, kPoleHeight + 0.15, 0), gold())
      .add(sign_board("سلام نظامی", 2.3, 0.8, {.background = 0x1d5c3a}), Vec3(0, 1.08, -1.42));
}

}  // namespace

void add_salute_spot(Vec3 position, double yaw) {
  Object& place = create_object("Salute place", {position, euler(0, yaw, 0)});
  Object& pole = monument().attach_child(place, "Flagpole", kPole);
  // Covers the plinth alone; its middle is at half of 1.7, so it rests on the ground.
  pole.add<BoxCollider>(Vec3(2.8, 1.7, 2.8), kUp * 0.85);
  flag().attach_child(pole, "Flag", kUp * (kPoleHeight - 0.2));
  AnimationClip flutter{.name = "Flutter", .length = 3, .loop = true};
  // Finds the cloth by the name it was attached under. Both angles make whole turns in one cycle,
  // two and one, so the loop closes without a jerk.
  flutter.turn("Flag", flutter.cycle([](double phase) {
    return Vec3(2 * sin_degrees(720 * phase), 12 * sin_degrees(360 * phase), 0);
  }));
  pole.add<Animation>().add(std::move(flutter)).play_on_enable = "Flutter";

  Object& spot = Model(torus(1.5, 0.09, 24, 4) + extrude_up(star(5, 1, 0.42), 0.06), lamp(0xffc53a))
                     .attach_child(place, "Salute spot", kUp * 0.04);
  // The sphere reaches 0.9 from the centre, well inside the ring of 1.5, so the walker has to step
  // in and not just touch the edge.
  spot.set_tag(Detect_Tag::kSpotTag).add<SphereCollider>(0.9, kUp).set_trigger();
  spot.add_child(Detect_Tag::kLookAt, kPole);
}

}  // namespace content
