/*
 * Builds the motorbike, faired or bare, and the bicycle as procedural models, and fills in the
 * riding rules that go with them. dress_motorbike and dress_bicycle are the entry points: each
 * builds a frame on the bike's body, makes a fork model and hands it to add_running_gear, which
 * attaches it and hangs both wheels. Each gives back a Saddle that holds the body, the seat, the
 * fork, the grip and the footrests. Frame parts are placed in the body's space, with the road at y
 * = 0, while fork parts and grips use the fork's tilted space, whose origin is the front hub.
 */
#include "content/sounds/car_noises.h"
#include "content/sounds/riding.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/bikes/bike_build.h"
#include "content/vehicles/bikes/bikes.h"
#include "content/vehicles/craft_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/player/bikes/bike_parts.h"
#include "game/vehicle_features/rotating/rotators.h"

namespace content {
namespace {

using Paint = game::BikeControl::Paint;

// One wheel radius above the body's origin, so the tyre touches y = 0.
constexpr Vec3 kBackHub{0, kBikeWheelRadius, 0};
constexpr double kForkRake = 22;  ///< degrees
constexpr double kForkLength = 1.3;
/// In the fork's own space, whose y runs up its tubes from the front hub.
constexpr Vec3 kForkTop{0, kForkLength, 0};
// The fork's top carried into the body's space, where the frame's tubes have to meet it. A length
// of 1.3 raked by 22 degrees ends about 1.21 above the front hub and 0.49 away from it along the
// bike.
const Vec3 kHeadstock = kFrontHub + euler(-kForkRake, 0, 0) * kForkTop;

Model spoked_wheel(double tyre, int spokes, double spoke_width, const Finish& rim) {
  const double inner = kBikeWheelRadius - 2 * tyre;
  return Model(torus(kBikeWheelRadius - tyre, tyre, 20, 6).along_x(), rubber())
      .add(torus(inner, tyre * 0.35 + 0.015, 20, 4).along_x() +
               box(spoke_width, inner, spoke_width).at(0, inner / 2, 0).ring(spokes, kRight),
           rim)
      .add(cylinder(0.04 + tyre, tyre * 2 + 0.06, 10).along_x(), metal());
}

Shape mudguard(double from_angle, double to_angle, double width) {
  const double radius = kBikeWheelRadius + 0.14;
  return extrude_x(joined({arc({}, radius + 0.035, from_angle, to_angle, 6), arc({}, radius, to_angle, from_angle, 6)}),
                   width);
}

/// The fork and both wheels. Gives the fork.
Object& add_running_gear(BikeBuild& bike, const Model& fork_model, double tyre, int spokes, double spoke_width) {
  // The fork's origin is the front hub, so the front axle needs no offset of its own and steers
  // with the fork. The back axle hangs on the body and keeps its direction.
  Object& fork = fork_model.attach_child(bike.body, "Fork", kFrontHub, {-kForkRake, 0, 0});
  bike.rules.bikeSetting.bikeSteer = fork;
  auto& [front, back] = bike.rules.wheels;
  front.axle = fork.add_child("AxleFront");
  back.axle = bike.body.add_child("AxleBack", kBackHub);
  const auto wheel = [&](Paint rim) {
    return spoked_wheel(tyre, spokes, spoke_width, bike.paint_of(rim, rgb(0xc8ccd2)));
  };
  front.wheel = wheel(Paint::kFrontWheel).attach_child(*front.axle, "Front wheel");
  back.wheel = wheel(Paint::kBackWheel).attach_child(*back.axle, "Back wheel");
  // Over the front tyre's upper half, flat in front: the tyre sticks out ahead of the body and would climb a bumper
  // like a kerb, while kerbs, below the hub, still pass under it.
  constexpr double kLowest = kBikeWheelRadius + 0.05, kHighest = 2 * kBikeWheelRadius, kLength = 1;  // units
  // The foremost point of the front tyre plus 0.02, in the body's space. The collider hangs under
  // the root instead, so its centre is shifted by kBikeHeight and by half of kFrontHub.z.
  // add_solid_part looks for the root's "Colliders" child, so add_craft_body must have run before.
  constexpr double kFront = kFrontHub.z + kBikeWheelRadius + 0.02;
  add_solid_part(bike.root)
      .add<BoxCollider>(Vec3{0.5, kHighest - kLowest, kLength},
                        Vec3{0, (kLowest + kHighest) / 2 - kBikeHeight, kFront - kLength / 2 - kFrontHub.z / 2})
      .set_friction(0.2);
  return fork;
}

/// `tyre` is the half-width of the front tyre, which the fork's legs stand clear of.
Model motorbike_fork(const Finish& body, Vec3 grip, bool faired, double tyre) {
  constexpr double kSlider = 0.07, kClear = 0.02;  ///< the legs' lower halves' radius, and their gap to the tyre
  // With a tyre of 0.14 the legs stand 0.23 from the middle, and with 0.11 they stand 0.20. The
  // floor of 0.19 takes over for tyres of 0.10 or less.
  const Vec3 leg = kRight * std::max(0.19, tyre + kSlider + kClear);
  // The right half of the handlebar; the mirroring below makes the left. Its last two points lie
  // on one line through the grip, so the bar is straight where the hand holds it.
  const Path bar =
      rounded_path({kForkTop, kForkTop + Vec3{0.22, 0.02, 0}, grip - kRight * 0.22, grip + kRight * 0.1}, 0.1, 2);
  const Vec3 mirror = grip + Vec3{0.05, 0.34, 0.12};
  Model fork(
      (rod(leg, kForkTop + leg, 0.05) + tube(bar, 0.03, 6) + rod(grip - kRight * 0.2, mirror, 0.012, 4)).mirror_x(),
      chrome());
  fork.add((rod(grip - kRight * 0.12, grip + kRight * 0.13, 0.045, 6) + ellipsoid(0.22, 0.14, 0.04, 8).at(mirror) +
            rod(leg, leg + kUp * 0.55, kSlider))
                   .mirror_x() +
               box(0.5, 0.07, 0.16).at(kForkTop) + cylinder(0.11, 0.1, 8).at(kForkTop).at(0.13, 0.1, 0.14).mirror_x(),
           plastic())
      .add(mudguard(25, 130, 0.32), body);
  // The faired frame carries its lamps in the nose, so the fork gets none.
  if (faired) return fork;
  // Undoes the fork's rake, so that the headlamp looks straight ahead although it hangs on a
  // tilted part. The shapes are turned before they are moved, which keeps the turn about the
  // lamp's own centre.
  const Quat level = euler(kForkRake, 0, 0);
  const Vec3 lamp_place = kForkTop + Vec3{0, -0.26, 0.3};
  return fork.add(dome(0.22, 10).along(-kForward).turned(level).at(lamp_place), chrome())
      .add(disc(0.2, 10).facing(kForward).turned(level).at(lamp_place), lamp(0xfff3d0))
      .add(sphere(0.06, 6).at(lamp_place).at(0.36, 0, -0.1).mirror_x(), lamp(0xff9a1f, 0.8));
}

Model motorbike_frame(const Finish& body, bool faired) {
  // Starts on the middle plane, so that the tube and its mirror image meet at the headstock before
  // they spread.
  const Path cradle{kHeadstock, {0.12, 0.55, 1.9}, {0.16, 0.45, 0.95}, {0.2, 1.3, 0.7}, {0.2, 1.38, -0.3}};
  const Path pipe = spline({{0.1, 1.05, 1.75}, {0.26, 0.85, 2}, {0.33, 0.45, 1.75}, {0.36, 0.5, 0.7}}, 2);
  const Shape engine = rounded_box(0.62, 0.48, 0.85, 0.14).at(0, 0.7, 1.3) +
                       box(0.46, 0.035, 0.42).repeat(6, {0, 0.07, 0.015}).at(0, 0.97, 1.52);
  // Each section gives its z, width, height and the height of its middle, from the back to the
  // front.
  const Shape tank = fuselage(
      {{1.15, 0.3, 0.22, 1.52}, {1.5, 0.66, 0.5, 1.58}, {1.95, 0.6, 0.48, 1.64}, {2.15, 0.25, 0.2, 1.66}}, 2.8, 10);
  Model frame(tube(rounded_path(cradle, 0.15, 2), 0.045, 6).mirror_x(), plastic(0x17181b));
  frame.add(engine, metal(0x8d929b))
      .add(box(0.3, 0.42, 0.3).at(0, 1.12, 1.56), 0x24262b)
      .add(tube(pipe, 0.05, 6) + tapered_tube({{0.36, 0.5, 0.75}, {0.4, 0.72, -0.45}}, 0.07, 0.12) +
               cylinder(0.07, 0.04, 8).at(0, 1.86, 1.8) +
               rod({0.24, 0.68, 0.1}, {0.24, 1.35, 0.35}, 0.055, 6).mirror_x(),
           chrome())
      .add(rounded_box(0.56, 0.2, 1.35, 0.09).at(0, 1.45, 0.55) + box(1.1, 0.05, 0.08).at(0, 0.6, 1.05),
           rubber(0x1b1c20))
      .add(tank + bevel_box(0.5, 0.36, 0.6, 0.08).at(0, 1.17, 0.72) + mudguard(80, 160, 0.36).at(kBackHub), body)
      .add(quad(0.36, 0.22).turned(20, 0, 0).at(0, 1.04, -0.72), plastic(0xf4f4ee));
  if (!faired) return frame;

  // Kept apart because the headlamps are cut from the same surface: the patch between z 2.58 and
  // 2.82, above 1.5, swollen by 0.01 to stand clear of the paint. It starts 0.05 right of the
  // middle, so mirroring it gives two lamps with a gap of 0.1.
  const Shape nose = fuselage({{1.95, 0.9, 0.62, 1.55}, {2.4, 0.8, 0.55, 1.58}, {2.95, 0.2, 0.14, 1.48}}, 2.6, 10);
  return frame
      .add(nose + extrude_x({{0.95, 0.42}, {1.95, 0.42}, {2.15, 1.4}, {1.3, 1.2}}, 0.78, 0.1) +
               fuselage({{-0.62, 0.2, 0.1, 1.66}, {-0.1, 0.56, 0.36, 1.55}, {0.25, 0.56, 0.3, 1.42}}, 2.8, 10),
           body)
      .add(Region().ahead_of(2.58).behind(2.82).above(1.5).right_of(0.05).of(nose).inflated(0.01).mirror_x(),
           lamp(0xf2f8ff))
      .add(ellipsoid(0.56, 0.6, 0.9, 10).clipped({}, kForward).turned(15, 0, 0).at(0, 1.88, 2.15), glass());
}

// Needs `rules.Sounds` to be set already, since every source becomes a child of that object. The
// gear shift is the one clip that does not loop.
void add_motorbike_sounds(game::BikeControl& rules) {
  Object& group = *rules.Sounds;
  rules.bikeSounds.IdleEngine = add_craft_sound(group, sounds::motorbike_idle(), true);
  rules.bikeSounds.LowEngine = add_craft_sound(group, sounds::motorbike_engine(false), true);
  rules.bikeSounds.HighEngine = add_craft_sound(group, sounds::motorbike_engine(true), true);
  rules.bikeSounds.switchGear = add_craft_sound(group, sounds::gear_shift(0));
  rules._audioSource_Horn = add_craft_sound(group, sounds::motorbike_horn(), true);
  AudioSource& whistle = add_craft_sound(group, sounds::turbo_whistle(), true);
  whistle.volume = 0.4;
  whistle.object().add<game::Soot_Motor>()._bikeControl = rules;
}

/// A crank with two pedals that stay level. Gives the pedals.
std::array<Object*, 2> add_crank(BikeBuild& bike, Vec3 place) {
  // 420 degrees a second is 70 turns a minute. Each pedal turns at the same rate about the
  // opposite axis, which cancels the crank's turn and keeps it level, so the rates must stay
  // equal.
  constexpr double kArm = 0.28, kCadence = 420;  // degrees/s
  Object& crank =
      Model(beam({0.14, 0, 0}, {0.14, kArm, 0}, 0.03, 0.06) + beam({-0.14, 0, 0}, {-0.14, -kArm, 0}, 0.03, 0.06) +
                cylinder(0.2, 0.02, 12).along_x().at(0.1, 0, 0),
            metal())
          .attach_child(bike.body, "Crank", place);
  auto& pedalling = bike.root.add<game::bicycle_pedal>();
  pedalling._bikeControl = bike.rules;
  pedalling.rotators.emplace_back(crank.add<game::Rotate_OBJ>(kRight, kCadence));
  std::array<Object*, 2> feet;
  // `right * 2 - 1` gives -1 for the left and 1 for the right, which puts the pedals at (-0.27,
  // -0.28) and (0.27, 0.28), at the ends of the two crank arms.
  for (const int right : {0, 1}) {
    Object& pedal =
        Model(box(0.22, 0.04, 0.16), rubber()).attach_child(crank, "Pedal", Vec3{0.27, kArm, 0} * (right * 2 - 1));
    pedalling.rotators.emplace_back(pedal.add<game::Rotate_OBJ>(-kRight, kCadence));
    // The foot's place is a child of the pedal, so it goes round with the crank without tipping.
    // The left one comes first in the array.
    feet[right] = &pedal.add_child("Ankle", {0, 0.17, -0.1});
  }
  // The crank and both pedals are built standing still. All three have to be switched together, or
  // the pedals lose their level.
  for (const auto& rotator : pedalling.rotators) rotator->set_enabled(false);
  return feet;
}

}  // namespace

Saddle dress_motorbike(BikeBuild& bike, bool faired) {
  game::BikeControl& rules = bike.rules;
  const Finish body = bike.paint_of(Paint::kBody, bike.color);
  // In the fork's space. The same point shapes the handlebar and goes into the Saddle, so the bar
  // and the rider's hands agree.
  const Vec3 grip = kForkTop + (faired ? Vec3{0.5, 0.14, -0.2} : Vec3{0.58, 0.42, -0.22});
  motorbike_frame(body, faired).attach(bike.body);
  // One half-width for both the fork and the wheels: passing different values would let the legs
  // cut into the tyre.
  const double tyre = faired ? 0.14 : 0.11;
  Object& fork =
      add_running_gear(bike, motorbike_fork(body, grip, faired, tyre), tyre, faired ? 5 : 12, faired ? 0.07 : 0.025);
  // Comes after add_running_gear, which sets the back axle that the arm points at. The box reaches
  // 0.925 behind its pivot at z = 0.9, so it ends just past the back hub at z = 0.
  Model(box(0.06, 0.12, 0.95).at(0.2, 0, -0.45).mirror_x(), metal(0x565b64))
      .attach_child(bike.body, "Swing arm", {0, 0.68, 0.9})
      .add<game::RearLookAt>()
      .target = rules.wheels[1].axle;
  // Both lamps below are built from the material stored here, so it must be set before them.
  rules.Break_Light = material_of(glossy(0x9c1218, 0.8));
  // The faired tail narrows to 0.2 wide: its lamp fills the tip and stands a little out of it. Without the fairing the
  // lamp sits on the end of the rear mudguard, leaning back with it.
  if (faired) {
    Model(bevel_box(0.18, 0.08, 0.12, 0.025), rules.Break_Light)
        .attach_child(bike.body, "Brake light", {0, 1.65, -0.6});
  } else {
    Model(bevel_box(0.3, 0.15, 0.14, 0.03), rules.Break_Light)
        .attach_child(bike.body, "Brake light", {0, 1.133, -0.636}, {-50, 0, 0});
  }
  add_motorbike_sounds(rules);

  // The first entry is negative, for reverse; five forward ratios follow, falling from 15 to 3.9.
  rules.gearbox.gears = {-10, 15, 10, 7, 5.2, 3.9};
  rules.bikeSetting.bikePower = faired ? 380 : 260;
  // Derived from the power set just above, so the order matters: 570 for the faired bike and 390
  // for the bare one.
  rules.bikeSetting.shiftPower = rules.bikeSetting.bikePower * 1.5;
  rules.bikeSetting.brakePower = 14000;
  rules.bikeSetting.speedWheelie = 45;
  rules.bikeSetting.maxWheelie = 34;
  rules.bikeSetting.LimitForwardSpeed = faired ? 220 : 170;
  return {bike.body, {0, 1.5, 0.95}, faired ? 48.0 : 24.0, fork, grip, add_pegs(bike.body, {0.46, 0.78, 0.95})};
}

Saddle dress_bicycle(BikeBuild& bike) {
  // kCrank and kSeatTop are in the body's space, but kGrip is in the fork's, so they can't be
  // mixed in one shape.
  constexpr Vec3 kCrank{0, 0.58, 1.05}, kSeatTop{0, 1.5, 0.8}, kGrip = kForkTop + Vec3{0.48, 0.38, -0.25};
  game::BikeControl& rules = bike.rules;
  const Finish body = bike.paint_of(Paint::kBody, bike.color);
  // The stays end 0.11 from the middle. The wheel's hub reaches 0.08 with this tyre of 0.05, and a
  // stay's radius is 0.028, so they pass with 0.002 to spare: a fatter tyre needs a wider dropout.
  const Vec3 dropout = kBackHub + kRight * 0.11;
  Model(rod(kCrank, kSeatTop, 0.045) + rod(kCrank, kHeadstock - kUp * 0.2, 0.055) +
            rod(kSeatTop - kUp * 0.08, kHeadstock, 0.045) +
            (rod(kCrank, dropout, 0.028, 6) + rod(kSeatTop - kUp * 0.08, dropout, 0.025, 6)).mirror_x(),
        body)
      .add(rod(kSeatTop, kSeatTop + Vec3{0, 0.2, -0.05}, 0.03, 6), chrome())
      .add(ellipsoid(0.36, 0.12, 0.56, 8).at(kSeatTop).at(0, 0.22, -0.02) +
               rod({0.1, 0.78, 1.05}, {0.1, 0.68, 0}, 0.014, 4) + rod({0.1, 0.38, 1.05}, {0.1, 0.52, 0}, 0.014, 4),
           rubber())
      .attach(bike.body);
  const Path bar = rounded_path({kForkTop + kUp * 0.25, kForkTop + Vec3{0.25, 0.3, 0.03}, kGrip}, 0.12, 2);
  // Two blades rise from the hub to 0.72 and a single tube goes on from 0.68 to the fork's top.
  // The small box at 0.7 covers the joint.
  const Model fork = Model(rod({0.1, 0, 0}, {0.09, 0.72, 0}, 0.03, 6).mirror_x() + rod(kUp * 0.68, kForkTop, 0.06) +
                               box(0.24, 0.06, 0.08).at(0, 0.7, 0),
                           body)
                         .add(rod(kForkTop, kForkTop + kUp * 0.25, 0.03, 6) + tube(bar, 0.025, 6).mirror_x() +
                                  dome(0.07, 8).at(kForkTop).at(-0.25, 0.33, 0),
                              chrome())
                         .add(capsule(0.04, 0.24, 6).along({1, 0.3, -1}).at(kGrip).mirror_x(), rubber());

  // No engine or gear clips are set for a bicycle, so the motor's sound is switched off along with
  // the meter.
  rules.Is_Active_Sound_Motor = rules.Is_Show_Work_Ui_ToucheMetter = false;
  rules.IS_Active_LowSpeed_UiBtn = true;
  rules._audioSource_Horn = add_craft_sound(*rules.Sounds, sounds::bicycle_bell(), true);
  rules.gearbox.gears = {-10, 24, 14};
  // Legs, not an engine: a few seconds to the pace of a run.
  rules.bikeSetting.bikePower = 50;
  rules.bikeSetting.shiftPower = 120;
  rules.bikeSetting.LimitForwardSpeed = 75;
  // Braces evaluate from left to right, so the running gear is added before the crank. The feet
  // rest on the moving pedals here, not on fixed pegs.
  return {bike.body, kSeatTop + kUp * 0.2,   38, add_running_gear(bike, fork, 0.05, 14, 0.012),
          kGrip,     add_crank(bike, kCrank)};
}

}  // namespace content
