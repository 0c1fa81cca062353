#pragma once

#include <array>

#include "engine/physics/wheel.h"
#include "game/vehicle/ground_materials.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Mavik_CarControllerV3;

/// One wheel of a car, beside the physics `Wheel` on its object: grip by ground, drive, steering and brakes, the
/// visible wheel, and the marks, smoke and squeal of a skid.
class Mavik_WheelCollider final : public Component {
 public:
  Ref<Wheel> wheelCollider;
  Ref<Object> wheelModel;  ///< the pivot that carries the visible wheel
  double camber = 0;       ///< degrees; positive leans the top inward
  bool canSteer = false;   ///< the front pair steers anyway
  double steeringMultiplier = 1;
  double tractionHelpedSidewaysStiffness = 1;

  double wheelRPMToSpeed = 0;  ///< the gearbox's measure of its rolling speed: about nine tenths of km/h
  double totalSlip = 0;        ///< smoothed mean of both slips
  int groundIndex = kAsphalt;

  /// Hangs a visible wheel, whose origin is its hub, on a pivot that follows this wheel.
  void Create_pivot(Object& model);
  /// Takes on the tyre curves of the behaviour preset in force.
  void CheckBehavior();
  /// Off, the wheel stops working and the car rests on the solid collider beside it, if it has one.
  void set_rolling(bool rolling);

  bool grounded() const { return wheelCollider->grounded(); }
  double rpm() const { return wheelCollider->rpm(); }
  double steer_angle() const { return wheelCollider->steer_angle(); }
  double sideways_slip() const { return wheelCollider->hit().sideways_slip; }
  /// 0 pressed right in, 1 stretched or in the air.
  double travel() const { return 1 - wheelCollider->compression(); }

 private:
  void on_enable() override;
  void on_disable() override;
  void on_step() override;
  void on_frame() override;
  int order() const override { return 1; }  // after its car

  const GroundMaterialFrictions& ground() const { return ground_materials().frictions[groundIndex]; }
  /// One of the ground's stiffnesses, the road's share taken where it is another ground.
  double grip(double GroundMaterialFrictions::* stiffness) const;
  bool is_front() const;
  bool is_rear() const;
  bool skidding() const { return totalSlip > ground().slip; }
  /// 0 rolling, 1 held still by its brake while the ground passes.
  double locked() const;
  void WheelAlign();
  void Frictions();
  void Drift();
  double drive_share() const;
  void ApplyMotorTorque(double torque);
  void ApplySteering();
  void brake();
  void ApplyBrakeTorque(double brake);
  void SkidMarks();
  void Audio();
  void Smoke();
  struct Spray {
    Ref<ParticleSystem> system;
    double rate = 0;  ///< particles a second at full strength
  };
  /// Made when first needed; strength 0 stops it and 1 gives its template's rate.
  void emit(Spray& spray, const std::string& template_path, double strength);

  Ref<Mavik_CarControllerV3> carController;
  int lastSkidmark = -1;
  Ref<AudioSource> audioSource;
  std::array<Spray, kGroundCount> allWheelParticles;
  Spray Smoke_Tire_Emision;
};

}  // namespace game
