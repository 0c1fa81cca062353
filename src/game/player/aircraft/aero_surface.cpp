/*
 * Computes the force and torque that moving air puts on one wing or fin. The air is brought into
 * the surface's own frame and reduced to an angle of attack, from which come coefficients of lift,
 * drag and torque; dynamic pressure and area then scale them. One model serves below the stall,
 * another well beyond it, and a linear blend joins the two. The lift curve is worked out anew at
 * each call from the fixed shape and the present flap angle, which is the one value that changes
 * between calls.
 */
#include "game/player/aircraft/aero_surface.h"

namespace game {
namespace {

// Flaps lose effect as they deflect further: 0.8 at 10 degrees, 0.6 at 35.
double FlapEffectivnessCorrection(double flapAngle) { return lerp(0.8, 0.4, (degrees(std::abs(flapAngle)) - 10) / 50); }

// Gives 1 up to a flap share of 0.1, 0.75 at 0.25 and 0.5 at 0.4.
double LiftCoefficientMaxFraction(double flapFraction) { return clamp01(1 - 0.5 * (flapFraction - 0.1) / 0.3); }

// The lever arm as a share of the chord: 0.075 at zero angle, growing to 0.25 at 90 degrees either
// way.
double TorqCoefficientProportion(double effectiveAngle) {
  return 0.25 - 0.175 * (1 - 2 * std::abs(effectiveAngle) / kPi);
}

double FrictionAt90Degrees(double flapAngle) { return -0.0426 * flapAngle * flapAngle + 0.21 * flapAngle + 1.98; }

/// From the forces across and along the chord to lift, drag and torque.
Vec3 resolved(double normal, double tangential, double angle) {
  return {normal * std::cos(angle) - tangential * std::sin(angle),
          normal * std::sin(angle) + tangential * std::cos(angle), -normal * TorqCoefficientProportion(angle)};
}

}  // namespace

AeroSurface::AeroSurface(const AeroSurfaceConfig& settings) : config(settings) {
  // Keeps the argument of `acos` in `lift_curve` within its domain.
  config.flapFraction = clamp(config.flapFraction, 0, 0.4);
  config.stallAngleHigh = std::max(config.stallAngleHigh, 0.0);
  config.stallAngleLow = std::min(config.stallAngleLow, 0.0);
  // Keeps the division by the chord below finite. With `autoAspectRatio` on, the given ratio is
  // overwritten: span 6 and chord 1.5 give 4.
  config.chord = std::max(config.chord, 0.001);
  if (config.autoAspectRatio) config.aspectRatio = config.span / config.chord;
}

void AeroSurface::SetFlapAngle(double angle) { flapAngle = clamp(angle, radians(-50), radians(50)); }

BiVector3 AeroSurface::CalculateForces(Vec3 worldAirVelocity, double airDensity, Vec3 relativePosition) const {
  if (!object().active()) return {};
  // Flow along the span is dropped, so it adds neither pressure nor angle.
  const Vec3 air = object().direction_to_local(worldAirVelocity) * Vec3{1, 1, 0};
  const Vec3 span = object().forward(), dragDirection = object().direction_to_world(normalized(air));
  const double dynamicPressure = 0.5 * airDensity * dot(air, air);
  // Air that meets the leading edge moves towards -x, hence the minus sign: (-10, 0) gives angle
  // 0, and (-10, 1), which rises from below, gives about 5.7 degrees.
  const Vec3 amounts =
      CalculateCoefficients(std::atan2(air.y, -air.x), lift_curve()) * (dynamicPressure * config.chord * config.span);
  const Vec3 force = cross(dragDirection, span) * amounts.x + dragDirection * amounts.y;
  // The first part is the force's moment about the reference point, the second the surface's own
  // twist about its span. The extra factor of chord turns a force into a moment.
  return {force, cross(relativePosition, force) - span * (amounts.z * config.chord)};
}

AeroSurface::LiftCurve AeroSurface::lift_curve() const {
  // With no flap `theta` is pi and the effectiveness 0, so a flap angle then changes neither lift
  // nor stall through this curve; at a share of 0.4 it is about 0.75.
  const double ratio = config.aspectRatio, theta = std::acos(2 * config.flapFraction - 1);
  const double flapEffectiveness = 1 - (theta - std::sin(theta)) / kPi;
  const double shift = flapEffectiveness * FlapEffectivnessCorrection(flapAngle) * flapAngle;
  // This factor is zero or negative, so a downward shift of the zero-lift angle also lowers both
  // stall angles, by at most half as much.
  const double stall_shift = shift * (LiftCoefficientMaxFraction(config.flapFraction) - 1);
  // A short wing lifts less per radian: at a ratio of 2 the factor is 2 / (2 + 12 / 4) = 0.4,
  // which turns 6.28 into 2.51.
  return {.correctedLiftSlope = config.liftSlope * ratio / (ratio + 2 * (ratio + 4) / (ratio + 2)),
          .zeroLiftAoA = radians(config.zeroLiftAoA) - shift,
          .stallAngleHigh = radians(config.stallAngleHigh) + stall_shift,
          .stallAngleLow = radians(config.stallAngleLow) + stall_shift};
}

Vec3 AeroSurface::CalculateCoefficients(double angleOfAttack, const LiftCurve& curve) const {
  if (angleOfAttack > curve.stallAngleLow && angleOfAttack < curve.stallAngleHigh) {
    return CalculateCoefficientsAtLowAoA(angleOfAttack, curve);
  }
  // The stall comes on over a band of angles, which a deflected flap narrows on its own side.
  const double side = angleOfAttack >= curve.stallAngleHigh ? 1 : -1;
  const double stall = side > 0 ? curve.stallAngleHigh : curve.stallAngleLow;
  // Ten degrees wide without flap; a flap at +50 makes it 5 on the high side and 15 on the low
  // side. It is negative on the low side, so `into_band` grows from 0 on both: a stall at -15 with
  // a band of -10 gives 0.3 at -18.
  const double band = side * radians(lerp(15, 5, (side * degrees(flapAngle) + 50) / 100));
  const double into_band = (angleOfAttack - stall) / band;
  if (into_band > 1) return CalculateCoefficientsAtStall(angleOfAttack, curve);
  // The ends are the two models' values at the edges of the band, so the coefficients do not jump
  // at either edge.
  return lerp(CalculateCoefficientsAtLowAoA(stall, curve), CalculateCoefficientsAtStall(stall + band, curve),
              into_band);
}

Vec3 AeroSurface::CalculateCoefficientsAtLowAoA(double angleOfAttack, const LiftCurve& curve) const {
  const double lift = curve.correctedLiftSlope * (angleOfAttack - curve.zeroLiftAoA);
  const double effective = angleOfAttack - curve.zeroLiftAoA - lift / (kPi * config.aspectRatio);
  const double tangential = config.skinFriction * std::cos(effective);
  // The normal force is solved so that `resolved` gives back exactly `lift` once the tangential
  // part is taken off.
  return resolved((lift + std::sin(effective) * tangential) / std::cos(effective), tangential, effective);
}

Vec3 AeroSurface::CalculateCoefficientsAtStall(double angleOfAttack, const LiftCurve& curve) const {
  const bool high = angleOfAttack > curve.stallAngleHigh;
  const double stall = high ? curve.stallAngleHigh : curve.stallAngleLow;
  const double induced_at_stall = curve.correctedLiftSlope * (stall - curve.zeroLiftAoA) / (kPi * config.aspectRatio);
  // The induced angle keeps its stall value at the stall and fades evenly to zero at 90 degrees on
  // the same side.
  const double induced = induced_at_stall * inverse_lerp(high ? kPi / 2 : -kPi / 2, stall, angleOfAttack);
  const double effective = angleOfAttack - curve.zeroLiftAoA - induced, sine = std::sin(effective);
  // At an effective 90 degrees the first fraction is 1, so a very long surface gets the whole of
  // `FrictionAt90Degrees`, and a short one up to 41 percent less.
  const double normal = FrictionAt90Degrees(flapAngle) * sine *
                        (1 / (0.56 + 0.44 * std::abs(sine)) - 0.41 * (1 - std::exp(-17 / config.aspectRatio)));
  return resolved(normal, 0.5 * config.skinFriction * std::cos(effective), effective);
}

}  // namespace game
