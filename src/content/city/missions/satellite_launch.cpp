/*
 * Puts up the launch site and films a satellite launch from it. The pad is scenery that comes and
 * goes with distance, while the rocket, its sounds, its clouds and the camera form a scene that
 * starts switched off. One time-driven function then moves it all: a single climb curve gives the
 * rocket's place and heading and the chasing camera's place, and the seconds after ignition decide
 * when the stages part, the plumes change over and the clouds stop.
 */
#include "content/city/missions/film_set.h"
#include "content/city/missions/props.h"
#include "content/kit/effects.h"
#include "content/sounds/weapons.h"
#include "content/world/places/parts.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

constexpr double kPadHeight = 6, kTowerHeight = 112, kStageHeight = 58;
// Seconds after ignition.
constexpr double kLiftOff = 3, kCameraRises = 20, kSeparation = 36;

void build_pad(Object& site) {
  const Vec3 tower{20, kPadHeight, 0};
  // One face of the lattice, 14 high. Four of them round the axis make a storey, and 8 storeys
  // give the 112 of kTowerHeight, so a change of that height needs a change here.
  const Shape brace =
      beam({-5, 0, 5}, {5, 14, 5}, 0.5, 0.5) + beam({-5, 14, 5}, {5, 14, 5}, 0.7, 0.7) + slab(1, 14, 1).at(5, 0, 5);
  const Shape pad = frustum(46, 38, kPadHeight, 8).standing().faceted();
  Model model(pad, Color(kConcrete));
  model.add(disc(13).facing(kUp).at(0, kPadHeight + 0.1, 0), 0x2a2a2e)
      .add(brace.ring(4).repeat(8, kUp * 14).at(tower), Color(kSignalRed))
      .add(box(12, 1.6, 4).at(-9, 40, 0).repeat(3, kUp * 20).at(tower), Color(kDarkSteel))
      .add((slab(12, 4, 12) + post(0.4, 22)).at(tower + kUp * kTowerHeight), Color(kMarble))
      .add(sphere(13, 12).at(-100, 14, 60).repeat(2, {0, 0, 34}) + post(9, 6, 8).at(-100, 0, 60).repeat(2, {0, 0, 34}),
           Color(kMarble))
      .add(frustum(1.4, 0.3, 130, 4).standing().at(75, 0, 75).ring(4), Color(kConcrete))
      .add(sign_board("پایگاه فضایی Velmora", 60, 9, {.icon = "rocket", .depth = 0.5}), {-70, 12, -140})
      .add(post(0.6, 9).at(-95, 0, -139.5).repeat(2, {50, 0, 0}), Color(kDarkSteel));
  model.attach(site);
  site.add_child("Pad").add<BoxCollider>(Vec3{72, kPadHeight, 72}, kUp * kPadHeight / 2);
  site.add_child("Tower", tower).add<BoxCollider>(Vec3{11, kTowerHeight, 11}, kUp * kTowerHeight / 2);
  // The foot of its sloping sides, as the octagon of two squares, and the hull of the whole for their corners.
  for (const double turn : {22.5, 67.5})
    site.add_child("Pad foot", {}, {0, turn, 0}).add<BoxCollider>(Vec3{81, 3, 81}, kUp * 1.5);
  // Taken from the pad's own geometry, so this hull follows a change of its shape, which the boxes
  // above do not.
  std::vector<Vec3> corners;
  for (const Geometry::Point& point : pad.geometry().points) corners.push_back(point.position);
  site.add_child("Pad corners").add<ConvexCollider>(corners);
  Object& solids = site.add_child("Tanks, masts and sign");
  // These boxes repeat the places of the drawn parts by hand: tanks at z = 60 and 60 + 34, masts
  // 130 high and centred at 65, sign posts 50 apart. Move both together.
  for (const double z : {60, 94}) solids.add<BoxCollider>(Vec3{18, 6, 18}, Vec3{-100, 3, z});
  for (const Vec2& mast : {Vec2{75, 75}, {75, -75}, {-75, -75}, {-75, 75}})
    solids.add<BoxCollider>(Vec3{2.8, 130, 2.8}, at_level(mast, 65));
  for (const double x : {-95, -45}) solids.add<BoxCollider>(Vec3{1.2, 9, 1.2}, Vec3{x, 4.5, -139.5});
}

Model first_stage() {
  // Turned by 45 degrees so that the boosters stand between the four nozzles, which lie on the
  // axes.
  const Shape booster = lathe({{0, 2}, {2.2, 2}, {2.2, 30}, {0, 38}}, 10).at(0, 0, 7).ring(4).turned(0, 45, 0);
  return Model(lathe({{0, 3}, {5, 3}, {5, kStageHeight}, {0, kStageHeight}}, 16), paint(0xf4f6f8))
      .add(booster, paint(0x1c64c8))
      .add(frustum(2.4, 1.2, 3).at(2.4, 1.5, 0).ring(4), metal(0x40444c))
      .add(post(5.06, 2.6, 16).at(0, 52, 0), 0x1fa050)
      .add(post(5.06, 2.6, 16).at(0, 46.8, 0), 0xd8281e);
}

Model upper_stage() {
  return Model(lathe({{0, 0}, {5, 0}, {3.8, 5}, {3.8, 20}, {4.8, 23}, {4.8, 31}, {3, 38}, {0, 43}}, 16, 60),
               paint(0xf4f6f8))
      .add(post(3.9, 2, 16).at(0, 6, 0), 0x24282e)
      .add(sign_board("", 5, 5, {.icon = "satellite-variant", .border = false}), {0, 27, -4.9});
}

// Flame and smoke of one engine, off until the flight switches them on. The flame is local and
// goes with the stage; the smoke is not, so it stays behind as a trail. At 14 a second for 9
// seconds about 126 puffs live at once, just under the cap of 130.
Object& add_plume(Object& stage, double size) {
  Object& plume = stage.add_child("Plume").set_active(false);
  add_particles(plume, "Flame",
                {.sprite = Sprite::kGlow,
                 .additive = true,
                 .rate = 90,
                 .lifetime = 0.5,
                 .speed = size * 7,
                 .size = size * 1.5,
                 .spread = 5,
                 .color = rgb(0xffc060),
                 .end_tint = rgb(0xff4010),
                 .growth = 0.5,
                 .local = true},
                {}, -kUp);
  add_particles(plume, "Smoke",
                {.rate = 14,
                 .max_particles = 130,
                 .lifetime = 9,
                 .speed = 10,
                 .size = size * 1.3,
                 .color = rgb(0xf4f0ea, 0.7),
                 .growth = 3,
                 .drag = 0.6},
                -kUp * (size * 3), -kUp);
  return plume;
}

/// From the pad: straight up, and then ever more to the west.
Vec3 climb_at(double time) {
  // Held at 0 until lift-off, so the rocket rests on the pad at y = 6. At 13 seconds, 10 after
  // lift-off, it is at y = 96 and z = 6.
  const double flown = std::max(0.0, time - kLiftOff);
  return {0, kPadHeight + 0.9 * flown * flown, 0.006 * std::pow(flown, 3)};
}

}  // namespace

void add_launch_pad() { add_while_near("Launch pad", place("launch site").pose(), 2600, build_pad); }

Object& add_satellite_launch() {
  // The guests' callback keeps this reference after the function has returned, so the Place must
  // outlive it.
  const Place& stand = place("launch view");
  add_while_near("Guests", stand.pose(), 600,
                 [&stand](Object& root) { add_onlookers(root, stand.pose_at({0, 0, 38}, 0), 12); });

  Object& site = create_object("Satellite launch", place("launch site").pose()).set_active(false);
  site.add<AudioSource>(sounds::air_raid_siren()).volume = 0.5;
  Object& rocket = site.add_child("Ani_Rocket", climb_at(0));
  rocket.add<AudioSource>(sounds::rocket_roar()).loop = true;
  Object& lower = first_stage().attach_child(rocket, "First stage");
  Object& upper = upper_stage().attach_child(rocket, "Upper stage", kUp * kStageHeight);
  Object &blast = add_plume(lower, 13), &second_blast = add_plume(upper, 7);
  // A child of the site and not of the rocket, so the clouds stay at the pad.
  auto& clouds = add_particles(site, "Clouds",
                               {.rate = 16,
                                .max_particles = 110,
                                .lifetime = 7,
                                .speed = 34,
                                .size = 24,
                                .spread = 88,
                                .color = rgb(0xf0ece4, 0.8),
                                .growth = 2.6,
                                .gravity = 0.15,
                                .drag = 0.5},
                               kUp * 8);
  clouds.emitting = false;

  const Vec3 seat = stand.point({0, 5, 8});
  // The rocket must stay the first target: the flight compares Main_Target with slot 0 to learn
  // whether it is being watched.
  auto& view = add_film_camera(site, seat, "پرتاب ماهواره",
                               {{rocket.add_child("Middle", kUp * 45), "rocket", "ماهواره‌بر"},
                                {site.add_child("Pad", kUp * 40), "radio-tower", "سکو"}});
  view.framing = 230;
  view.set_enabled(false);
  view.Camera_Iner->set_active(false);

  auto& flight = rocket.add<Choreography>();
  flight.set_enabled(false);
  // Runs after this function has returned. The names captured by reference are themselves
  // references to scene objects; seat is a local value and so is copied.
  flight.arrange = [&, seat](double time) {
    // The small upward part keeps the heading from being zero before lift-off, when both points of
    // the curve are the same and there would be nothing to normalize.
    const Vec3 heading = climb_at(time + 0.1) - climb_at(time) + kUp * 1e-3;
    rocket.set_local_position(climb_at(time)).set_local_rotation(from_to_rotation(kUp, normalized(heading)));
    rocket.require<AudioSource>().volume = 1 - 0.7 * inverse_lerp(kLiftOff, 50, time);
    // Seconds since the stages parted, 0 before. The lower stage stays a child of the climbing
    // rocket, so its fall is relative: at 38 seconds it is 10 below its old place, tilted by 6 and
    // 10 degrees. The second engine lights at 37.5 seconds.
    const double apart = std::max(0.0, time - kSeparation);
    lower.set_local_position(-kUp * (2.5 * apart * apart)).set_local_euler({3 * apart, 0, 5 * apart});
    blast.set_active(time < kSeparation);
    second_blast.set_active(apart > 1.5);
    clouds.emitting = time < kLiftOff + 9;
    // The camera leaves the stand and chases the rocket, unless the viewer has chosen the pad.
    const bool chasing = time > kCameraRises && view.Main_Target == view.Targets_Selected[0];
    // The offset is in the site's axes and the seat already in world space, so only the former is
    // converted.
    view.Camera_Iner->set_position(chasing ? site.to_world(climb_at(time) + Vec3{190, 130, -170}) : seat);
  };
  return site;
}

}  // namespace content
