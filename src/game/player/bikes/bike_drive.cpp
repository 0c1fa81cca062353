/*
 * Runs the ride. Each fixed step measures the speed, keeps the bike upright, reads the inputs,
 * then works brakes, boost, drive and engine sound, and last places the wheels with their dust and
 * marks. The order matters: the brakes need the fresh `accel`, the drive needs `shifting` and may
 * override the brakes, and the sound follows the new revs. `on_frame` only turns the visible parts
 * from what the steps left behind.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/render/particle_system.h"
#include "game/player/bikes/bike.h"
#include "game/vehicle/crash_rebound.h"
#include "game/vehicle/ground_materials.h"
#include "game/vehicle/vehicle_settings.h"
#include "game/vehicle/wheels/skidmarks.h"

namespace game {
namespace {

// The speeds compared here and in the horse and rider code are in this scale: a velocity of 10
// reads as 27.
constexpr double kSpeedFactor = 2.7;
constexpr double kCoastingBrake = 3000, kLimiterBrake = 2000;  ///< N·m
/// Slip beyond the ground's threshold at which a skid sprays at its dust's full rate, as a car's tyre smokes; below,
/// down to a wisp of that.
constexpr double kSlipOfFullSpray = 0.4, kWisp = 0.1;

// Closes a share of the gap at each call: from 0 towards 1 by 0.1 it gives 0.1, then 0.19. The
// result stays within 0..1 even when the target doesn't.
void ease_volume(const Ref<AudioSource>& source, double volume, double share) {
  source->volume = clamp01(lerp(source->volume, volume, share));
}

}  // namespace

Rigidbody& BikeControl::myRigidbody() const { return object().require<Rigidbody>(); }

void BikeControl::on_step() {
  auto& [front, back] = wheels;
  speed = length(myRigidbody().velocity()) * kSpeedFactor;
  hold_upright();
  take_inputs();
  work_brakes();
  work_boost();
  work_drive();
  play_engine();

  grounded = back.collider->grounded();
  // A wheelie tilts only the main body, so the front collider may still touch the ground. The
  // wheel is shown as airborne all the same and raises no dust.
  show_wheel(front, front.collider->grounded() && Wheelie == 0);
  show_wheel(back, grounded);
}

// In a crash the stand collider replaces the wheels and the bike may roll over; otherwise roll is
// frozen. With both wheels off the ground it turns more freely and is pulled down harder.
void BikeControl::hold_upright() {
  Rigidbody& body = myRigidbody();
  Stand_Colider->set_enabled(crash);
  for (const WheelComponent& wheel : wheels) wheel.collider->set_enabled(!crash);
  body.set_freeze({.rotation = {.z = !crash}});

  const bool flying = !wheels[0].collider->grounded() && !wheels[1].collider->grounded();
  body.set_center_of_mass(flying ? Vec3{0, 0.2, 0} : bikeSetting.shiftCentre).set_angular_drag(flying ? 1 : 10);
  if (flying) body.add_force(-kUp * 10000);

  // Pitching and turning together still roll it a little.
  const double roll = delta_angle(0, object().euler().z), flipRotate = std::abs(roll) > 90 ? 180 : 0;
  // Goes to the nearer of 0 and 180 degrees: a roll of 3 is turned back by 3, one of 170 turned on
  // by 10.
  if (const double off = delta_angle(roll, flipRotate); !crash && std::abs(off) > 0.05) object().rotate({0, 0, off});
}

void BikeControl::take_inputs() {
  if (!activeControl || (crash && controlMode == ControlMode::simple)) {
    accel = steer = 0;
    shift = brake = false;
  } else if (controlMode == ControlMode::touch) {
    // Forward wins when both touch pedals are held.
    accel = accelFwd != 0 ? accelFwd : accelBack;
    // Steering travels at most 0.07 a step, so going from centre to full takes 15 steps; with
    // keys, 10.
    steer = move_towards(steer, steerAmount, 0.07);
  } else {
    accel = input::axis("Vertical");
    steer = move_towards(steer, input::axis("Horizontal"), 0.1);
    brake = input::key_held("Jump");
    shift = input::key_held("Left Shift") || input::key_held("Right Shift");
  }

  // The gearbox must see the rider's own `accel`, before reverse flips its sign below; a pull back
  // is what selects reverse.
  gearbox.shift_by_itself(accel, speed, brake);
  // Set in gear 0 once the bike has almost stopped, then kept until the gear changes, however fast
  // it goes backwards.
  Backward = gearbox.currentGear == 0 && (Backward || speed < 1);
  // Pulling back then counts as throttle instead of braking, and the negative ratio drives the
  // wheel backwards. With a ratio of -10 this holds below speed 100.
  if (Backward && speed < -10 * gearbox.gears[0]) accel = -accel;
  wantedRPM = lerp(wantedRPM, accel * 5500, 0.1);
}

void BikeControl::work_brakes() {
  Wheel &front = *wheels[0].collider, &back = *wheels[1].collider;
  const double coasting = accel == 0 && !object().require<CrashRebound>().thrown() ? kCoastingBrake : 0;
  const bool braking = accel < 0 || brake;
  // Pulling back brakes both wheels. The hand brake alone works on the back wheel and doesn't
  // touch the front one's torque.
  if (accel < 0 || !brake) front.set_brake_torque(accel < 0 ? bikeSetting.brakePower : coasting);
  back.set_brake_torque(braking ? bikeSetting.brakePower : coasting);
  // After braking, the drive builds up from nothing again: at full throttle 550, then 1045,
  // towards 5500.
  if (braking) wantedRPM = 0;

  // Throttle against the back brake lets the tail step out.
  slip = brake && accel > 0 ? lerp(slip, bikeSetting.slipBrake, accel * 0.01)
                            : lerp(slip, 1, braking && speed > 1 ? 0.002 : 0.02);
  // Grip is divided by `slip`, so a slip of 2 halves it. It comes back slowly, and ten times
  // slower while still braking.
  back.forward_friction.stiffness = back.sideways_friction.stiffness = bikeSetting.stiffness / slip;
}

// The charge lasts 5 seconds from full. Once empty, the boost stays locked until the charge passes
// 20, about 2 seconds later, so that it can't stutter on and off near zero.
void BikeControl::work_boost() {
  shifting = shift && gearbox.currentGear > 1 && speed > 50 && shifmotor;
  shifmotor = shifting ? powerShift > 0 : shifmotor || powerShift > 20;
  powerShift = shifting ? move_towards(powerShift, 0, 20 * kStepTime) : move_towards(powerShift, 100, 10 * kStepTime);
}

void BikeControl::work_drive() {
  Wheel &front = *wheels[0].collider, &back = *wheels[1].collider;
  const bool held_at_rest = brake && gearbox.currentGear <= 1;
  // In neutral, or held on the brake in a low gear, the throttle stands in for the wheel, so the
  // engine can rev while the bike stands.
  gearbox.follow_wheel(gearbox.NeutralGear ? gearbox.idleRPM * 2 * accel
                       : held_at_rest      ? gearbox.idleRPM * accel
                                           : back.rpm());

  const double limit = gearbox.currentGear > 0 ? bikeSetting.LimitForwardSpeed : bikeSetting.LimitBackwardSpeed;
  const bool pulls = std::abs(back.rpm()) <= std::abs(wantedRPM) && !brake && accel != 0 && !gearbox.NeutralGear &&
                     !object().require<CrashRebound>().thrown();
  const double curTorque = shifting && powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
  // Nine tenths of the last torque is added to the new share, so a steady 100 grows through 190
  // and 271 towards 1000. When the pull ends, it drops to 0 at once.
  back.set_motor_torque(pulls && speed < limit ? curTorque * gearbox.pull() + 0.9 * back.motor_torque() : 0);
  // Replaces the brake torque `work_brakes` has just set, so it has to come after it.
  if (pulls && speed >= limit) back.set_brake_torque(kLimiterBrake);

  const double lock = bikeSetting.maxSteerAngle;
  // With a lock of 40, the wheel turns the full 40 degrees up to speed 40, 20 degrees at 80, and
  // never less than 1 at full steer.
  front.set_steer_angle(steer * lock / clamp(speed / lock, 1, lock));
}

void BikeControl::show_wheel(WheelComponent& wheel, bool touches) {
  const double travel = wheel.collider->suspension_distance();
  // The axle moves half the travel either way: with a travel of 0.2 it hangs 0.1 low in the air
  // and sits at its start at half compression.
  wheel.axle->set_local_position(wheel.startPos +
                                 kUp * (travel * ((touches ? wheel.collider->compression() : 0) - 0.5)));
  // A wheel without dust also goes without marks and skid sound, as both are handled there.
  if (wheel.dust) raise_dust(wheel, touches);
}

void BikeControl::raise_dust(WheelComponent& wheel, bool touches) {
  const WheelHit& hit = wheel.collider->hit();
  const int ground = hit.surface >= 0 && hit.surface < kGroundCount ? hit.surface : kAsphalt;
  // Negative while the tyre holds. For a skid, 0.2 gives half the dust and 0 still gives the wisp.
  const double beyond =
      std::max(std::abs(hit.forward_slip), std::abs(hit.sideways_slip)) - ground_materials().frictions[ground].slip;
  const bool loose = touches && hit.surface != kAsphalt && speed > 5 && !brake;
  // The front wheel skids only while `accel` is negative; the back one also under the hand brake
  // or when sliding sideways.
  const bool skids =
      touches && (brake || std::abs(hit.sideways_slip) > 0.6) && speed > 1 && (accel < 0 || &wheel == &wheels[1]);
  // Comes before the early return, so that a strip is ended even when there is no dust.
  lay_mark(wheel, ground, touches && speed > 1 && (skids || beyond > 0));
  auto& sound = wheel.dust->object().require<AudioSource>();
  if (!loose && !skids) {
    wheel.dust->stop();
    sound.volume = lerp(sound.volume, 0, 10 * kStepTime);
    return;
  }
  // Loose ground trails its dust; a skid sprays in proportion to the slip, from a wisp to the whole cloud.
  wheel.dust->rate = wheel.dustRate * (loose ? 1 : clamp(beyond / kSlipOfFullSpray, kWisp, 1));
  wheel.dust->play();
  sound.volume = loose ? 0.5 : std::min(speed / 60, 1.0);
  const AudioClipPtr& clip = loose ? bikeSetting.groundSound : bikeSetting.brakeSound;
  // The clip is swapped even when sound is off. Playing only on a change or after it has ended
  // keeps it from restarting every step.
  if ((std::exchange(sound.clip, clip) != clip || !sound.playing()) && Is_Active_Sound_Motor) sound.play();
}

void BikeControl::lay_mark(WheelComponent& wheel, int ground, bool marks) {
  // A strip that runs onto other ground starts afresh there.
  if (ground != std::exchange(wheel.markGround, ground)) wheel.lastMark = -1;
  // Hooves leave none.
  if (!marks || Is_Animal || vehicle_settings().dontUseSkidmarks) {
    // Without this, the next skid would be joined to the old strip across the gap.
    wheel.lastMark = -1;
    return;
  }
  const WheelHit& hit = wheel.collider->hit();
  const double slip = std::max(std::abs(hit.forward_slip), std::abs(hit.sideways_slip));
  // Sets the mark ahead by one step's travel, flattened onto the ground's plane.
  const Vec3 ahead = project_on_plane(myRigidbody().velocity(), hit.normal) * kStepTime;
  wheel.lastMark = Mavik_SkidmarksManager::Instance().AddSkidMark(
      hit.point + ahead, hit.normal, std::max(slip - ground_materials().frictions[ground].slip, 0.0), wheel.lastMark,
      ground);
}

void BikeControl::play_engine() {
  if (!Is_Active_Sound_Motor) return;
  // 0 at idle and 1 at the revs for shifting up: with 700 and 4000, 2350 gives 0.5.
  const double revs = (gearbox.motorRPM - gearbox.idleRPM) / (gearbox.shiftUpRPM - gearbox.idleRPM);
  const double Pitch = clamp(bikeSetting.Incerase_Pich_SoundGaz_Motor + revs, 1, 10);
  if (Pitch == 1 || gearbox.currentGear == 0) {
    ease_volume(bikeSounds.IdleEngine, 1, 0.1);
    ease_volume(bikeSounds.LowEngine, 0.5, 0.1);
    ease_volume(bikeSounds.HighEngine, 0, 0.1);
    return;
  }
  // Through a gear change the throttle stays open: the note dips with the revs but keeps its loudness.
  const bool pulling = Pitch > PitchDelay || accel > 0;
  // The idle sound fades as the note rises: half volume at 1.3, silent from 1.8.
  ease_volume(bikeSounds.IdleEngine, 1.8 - Pitch, 0.1);
  ease_volume(bikeSounds.LowEngine, pulling ? 0 : 1, 0.2);
  ease_volume(bikeSounds.HighEngine, pulling ? 1 : 0, 0.2);
  // The pitch is kept for the next step, where a higher one counts as pulling.
  bikeSounds.LowEngine->pitch = bikeSounds.HighEngine->pitch = PitchDelay = Pitch;
}

void BikeControl::on_frame() {
  const double dt = frame_time();
  if (activeControl && !gearbox.automaticGear) {
    if (input::key_pressed("PageUp")) gearbox.ShiftUp();
    if (input::key_pressed("PageDown")) gearbox.ShiftDown();
  }

  steer2 = lerp(steer2, -steer * bikeSetting.maxSteerAngle, 10 * dt);
  // The lean grows with speed up to 100; at 50 it is half as deep.
  MotorRotation = lerp(MotorRotation, steer2 * bikeSetting.maxTurn * clamp01(speed / 100), 5 * dt);
  // The front rises more slowly the faster the bike goes, half as fast at 100 as at 50, and comes
  // down at 2.6 times the base rate.
  Wheelie = crash      ? 0
            : shifting ? std::min(Wheelie + bikeSetting.speedWheelie * dt / (speed / 50), bikeSetting.maxWheelie)
                       : move_towards(Wheelie, 0, bikeSetting.speedWheelie * 2.6 * dt);
  bikeSetting.MainBody->set_local_rotation(euler(0, 0, crash ? 0 : MotorRotation) * euler(-Wheelie, 0, 0));
  bikeSetting.bikeSteer->set_local_rotation(SteerRotation * euler(0, wheels[0].collider->steer_angle(), 0));
  for (WheelComponent& wheel : wheels) {
    // One turn a minute is 6 degrees a second, so 100 rpm adds 600 degrees a second, wrapped at
    // 360.
    wheel.rotation = repeat(wheel.rotation + dt * wheel.collider->rpm() * 6, 360);
    wheel.wheel->set_local_euler({wheel.rotation, 0, 0});
  }
}

void BikeControl::Reset_bike() {
  // Turned back only when the back wheel was off the ground at the last step; the hop comes either
  // way.
  if (!grounded) object().set_rotation(Frist_Rotaion);
  const double across = rng().whole(0, 2), along = rng().whole(0, 2);
  myRigidbody().add_force(Vec3{across, 4, along} * Power_Jump);
}

}  // namespace game
