/*
 * Gives a winged vehicle the surfaces that carry and steer it, sized backwards from how it should
 * fly. The lift-off speed fixes the wing area, the top speed fixes the drag, and the tail and fin
 * follow as shares of the wings. The vehicle's thrust must be set beforehand. The inertia that
 * suits these levers is returned for the caller to apply or ignore.
 */
#include "content/vehicles/aircraft/flying_surfaces.h"

#include "game/player/aircraft/trim_tabs.h"
#include "game/player/aircraft/winged_flight.h"

namespace content {
namespace {

using game::ControlInputType;

constexpr double kLiftAtTakeOff = 0.75;                 ///< the wings' lift coefficient
constexpr double kTailShare = 0.3, kFinShare = 0.25;    ///< of the wings' area
constexpr double kPitchThrow = 0.16, kRollThrow = 0.4;  ///< radians

}  // namespace

Vec3 add_flying_surfaces(game::WingedFlight& vehicle, double mass, const FlightQualities& qualities, Vec3 center) {
  const auto pressure_at = [](double speed) { return game::kAirDensity / 2 * speed * speed; };
  // The area at which lift equals weight at lift-off speed. Twice that speed needs only a quarter
  // of the wing.
  const double wing_area = mass * kGravity / (pressure_at(qualities.lift_off_speed) * kLiftAtTakeOff);
  // The friction at which drag uses up the whole thrust at top speed. The sum of 1.55 must match
  // the areas handed out below: four quarters of wing, two halves of tail and the fin.
  const double friction =
      vehicle.thrust / (pressure_at(qualities.top_speed) * wing_area * (1 + kTailShare + kFinShare));
  // Levers grow with the speed, so that everything answers its buttons equally quickly.
  const double arm = qualities.top_speed / 10;

  Object& group = vehicle.object().add_child("Flying surfaces", center);
  const auto add = [&](const char* name, Vec3 place, double area, Vec3 lifts = kUp, double set_angle = 0) {
    constexpr double kAspect = 8;
    // Span times chord gives back the area: 8 makes a chord of 1 and a span of 8.
    const double chord = std::sqrt(area / kAspect);
    Object& object = group.add_child(name, place * arm);
    // Turns the surface so that its lift acts along `lifts`; the fin, given kRight, stands
    // upright.
    object.set_local_rotation(look_rotation(cross(kForward, lifts), lifts));
    auto& surface = object.add<game::AeroSurface>(game::AeroSurfaceConfig{.skinFriction = friction,
                                                                          .zeroLiftAoA = -set_angle,
                                                                          .stallAngleHigh = 20,
                                                                          .stallAngleLow = -20,
                                                                          .chord = chord,
                                                                          .flapFraction = 0.3,
                                                                          .span = chord * kAspect});
    vehicle.aerodynamicSurfaces.emplace_back(surface);
    return Ref(surface);
  };
  const auto steer = [](const Ref<game::AeroSurface>& surface, ControlInputType input, double way) {
    surface->IsControlSurface = true;
    surface->InputType = input;
    surface->InputMultiplyer = way;
  };
  // The wings lead the centre by as much as balances the tail, so that the nose stays wherever it is put.
  const auto wing = [&](const char* name, double side) {
    // Wings of area 1 at 0.3 ahead balance a tail of 0.3 at 1 behind. This holds only while both
    // have the same set angle.
    return add(name, {side * qualities.span, 0, kTailShare}, wing_area / 4, kUp, 3);
  };
  const auto tailplane = [&](const char* name) { return add(name, -kForward, wing_area * kTailShare / 2, kUp, 3); };

  auto& tabs = vehicle.object().add<game::TrimTabs>();
  tabs.left = wing("Left wing", -1);
  tabs.right = wing("Right wing", 1);
  // Opposite signs make one aileron lift more as the other lifts less, which rolls the craft.
  steer(wing("Left aileron", -1), ControlInputType::Roll, 1);
  steer(wing("Right aileron", 1), ControlInputType::Roll, -1);
  steer(tailplane("Elevator"), ControlInputType::Pitch, 1);
  tabs.tail = tailplane("Tailplane");
  steer(add("Fin", -kForward, wing_area * kFinShare, kRight), ControlInputType::Yaw, -1);

  vehicle.pitchControlSensitivity = kPitchThrow;
  vehicle.rollControlSensitivity = kRollThrow;
  tabs.vehicle = vehicle;
  // An angle of `bank` equals the full roll throw: 50 degrees is 0.873 radians, which gives 0.46.
  // Neither angle may be zero.
  tabs.per_bank = kRollThrow / radians(qualities.bank);
  tabs.per_climb = kPitchThrow / radians(qualities.climb);
  tabs.tail_arm = arm;
  // For a mass of 1000 and a top speed of 80 the arm is 8, which gives (5760, 7680, 12800).
  return Vec3{0.09, 0.12, 0.2} * (mass * arm * arm);
}

}  // namespace content
