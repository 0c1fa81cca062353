/*
 * Checks the forces of a single wing surface without a game around it. The tests feed
 * CalculateForces an air velocity and compare the part of the force that lies across the flow, at
 * small angles, around the stall and with a flap lowered.
 */
#include "game/player/aircraft/aero_surface.h"
#include "support/engine_test.h"

using namespace game;

namespace {

constexpr double kAirSpeed = 50;  // units/s
constexpr double kAirDensity = 1.2;

class Wing : public EngineTest {
 protected:
  AeroSurface& surface = engine::create_object("Wing").add<AeroSurface>(AeroSurfaceConfig{.chord = 2, .span = 8});

  /// The force across the air flow, for air that meets the wing at that angle in degrees.
  double lift_at(double degrees) const {
    // At 0 degrees the air runs along -x; a positive angle tilts it towards +y, so it meets the
    // wing from below. With forward along +z, `across` is then +y. Projecting on it leaves out
    // drag, which acts along the flow.
    const double angle = radians(degrees);
    const Vec3 air = Vec3{-std::cos(angle), std::sin(angle), 0} * kAirSpeed;
    const Vec3 across = normalized(cross(normalized(air), surface.object().forward()));
    return dot(surface.CalculateForces(air, kAirDensity, {}).p, across);
  }
};

TEST_F(Wing, LiftGrowsWithTheAngleUntilTheWingStalls) {
  EXPECT_NEAR(lift_at(0), 0, 1e-6);
  EXPECT_GT(lift_at(5), 0);
  EXPECT_NEAR(lift_at(10), 2 * lift_at(5), 0.05 * lift_at(10));
  EXPECT_NEAR(lift_at(-5), -lift_at(5), 1e-6);
  EXPECT_LT(lift_at(30), lift_at(14)) << "past the stall";
  EXPECT_GT(lift_at(30), 0);
}

TEST_F(Wing, ExactlyAtTheStallAngleTheLiftStaysOnItsSide) {
  for (const double stall : {15.0, -15.0}) {
    SCOPED_TRACE(stall);
    // Probes 14.9985, 15 and 15.0015 degrees, and the same below zero, so a jump at the boundary
    // shows. The tolerance uses the absolute value because lift is negative at -15.
    const double before = lift_at(stall * 0.9999), at = lift_at(stall);
    EXPECT_NEAR(at, before, 0.01 * std::abs(before));
    EXPECT_NEAR(lift_at(stall * 1.0001), at, 0.01 * std::abs(before));
  }
}

TEST_F(Wing, ALoweredFlapLiftsMoreAndIsHeldWithinFiftyDegrees) {
  AeroSurface& flapped =
      engine::create_object("Flapped").add<AeroSurface>(AeroSurfaceConfig{.chord = 2, .flapFraction = 0.3, .span = 8});
  // Sets the flap before computing, so the order in which a comparison evaluates its two calls
  // does not matter.
  const auto lift = [&](double flap) {
    flapped.SetFlapAngle(radians(flap));
    const Vec3 air{-kAirSpeed, 0, 0};
    return dot(flapped.CalculateForces(air, kAirDensity, {}).p, Vec3{0, 1, 0});
  };
  EXPECT_NEAR(lift(0), 0, 1e-6);
  EXPECT_GT(std::abs(lift(20)), 0);
  // Leaves open which way a positive flap pushes: 40 degrees must give more in whichever direction
  // 20 degrees gave.
  EXPECT_EQ(lift(20) > 0, lift(40) > lift(20)) << "more flap, more of the same";
  flapped.SetFlapAngle(radians(80));
  EXPECT_NEAR(degrees(flapped.flap_angle()), 50, 1e-9);
}

}  // namespace
