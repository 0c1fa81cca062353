#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A force and a torque.
struct BiVector3 {
  Vec3 p;  ///< N
  Vec3 q;  ///< N·m

  BiVector3 operator+(const BiVector3& other) const { return {p + other.p, q + other.q}; }
  BiVector3 operator*(double factor) const { return {p * factor, q * factor}; }
};

/// The shape of a wing or a fin.
struct AeroSurfaceConfig {
  double liftSlope = 6.28;  ///< per radian
  double skinFriction = 0.02;
  double zeroLiftAoA = 0;  ///< degrees, as are the stall angles
  double stallAngleHigh = 15;
  double stallAngleLow = -15;
  double chord = 1;         ///< units
  double flapFraction = 0;  ///< the share of the chord that moves, 0..0.4
  double span = 1;          ///< units
  bool autoAspectRatio = true;
  double aspectRatio = 2;
};

enum class ControlInputType { Pitch, Yaw, Roll, Flap };

/// One lifting surface. Its object's x points at the leading edge, y to the lifting side, and z along the span.
class AeroSurface final : public Component {
 public:
  explicit AeroSurface(const AeroSurfaceConfig& settings);

  bool IsControlSurface = false;
  ControlInputType InputType = ControlInputType::Pitch;
  double InputMultiplyer = 1;

  /// Radians; held within 50 degrees each way.
  void SetFlapAngle(double angle);
  double flap_angle() const { return flapAngle; }
  /// The torque is about the point from which `relativePosition` leads to this surface.
  BiVector3 CalculateForces(Vec3 worldAirVelocity, double airDensity, Vec3 relativePosition) const;

 private:
  /// The lift curve as the flap has shifted it; radians.
  struct LiftCurve {
    double correctedLiftSlope, zeroLiftAoA, stallAngleHigh, stallAngleLow;
  };

  LiftCurve lift_curve() const;
  // These give the coefficients of lift, drag and torque.
  Vec3 CalculateCoefficients(double angleOfAttack, const LiftCurve& curve) const;
  Vec3 CalculateCoefficientsAtLowAoA(double angleOfAttack, const LiftCurve& curve) const;
  Vec3 CalculateCoefficientsAtStall(double angleOfAttack, const LiftCurve& curve) const;

  AeroSurfaceConfig config;
  double flapAngle = 0;
};

}  // namespace game
