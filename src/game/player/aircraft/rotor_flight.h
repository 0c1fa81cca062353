#pragma once

#include <cstdint>

#include <variant>

#include "engine/net/behaviour.h"
#include "engine/scene/object.h"
#include "game/player/boarding/craft.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

enum class SpeedHeli : std::int32_t { SpeedUpPressed, SpeedDownPressed, none };
enum class MoveTargetHeli : std::int32_t { ForwardPressed, BackPressed, LeftPressed, RightPressed, none };
enum class DoorHeli : std::int32_t { TurnLeftPressed, TurnRightPressed, none };

using RotorButton = std::variant<SpeedHeli, MoveTargetHeli, DoorHeli>;

/// A rotor that spins about one of its own axes.
class HeliRotorController final : public Component {
 public:
  enum class Axis { X, Y, Z, none };

  explicit HeliRotorController(Axis axis) : RotateAxis(axis) {}

  /// Degrees/s.
  double RotarSpeed() const { return _rotarSpeed; }
  void set_speed(double speed) { _rotarSpeed = clamp(speed, 0, 3000); }

 private:
  void on_start() override { OriginalRotate = object().local_euler(); }
  void on_frame() override;

  Axis RotateAxis;
  double _rotarSpeed = 0;
  double rotateDegree = 0;
  Vec3 OriginalRotate;
};

/// Gives a body the drags and the inertia with which it hovers calmly and turns at once.
void steady_for_hovering(Rigidbody& body);

/// The arcade flight that helicopters and the helicopter car share: an engine force lifts, and the stick tilts and
/// pushes.
class RotorFlight : public CraftController {
 public:
  // The buttons that are held.
  SpeedHeli _SpeedHeli = SpeedHeli::none;
  MoveTargetHeli _MoveTargetHeli = MoveTargetHeli::none;
  DoorHeli _DoorHeli = DoorHeli::none;

  double TurnForce = 3, ForwardForce = 10;           ///< for each kg
  double ForwardTiltForce = 20, TurnTiltForce = 30;  ///< degrees at full stick
  double EffectiveHeight = 100;                      ///< y at which the lift has faded to nothing
  double turnTiltForcePercent = 1.5, turnForcePercent = 1.3;
  bool IsOnGround = true;
  Ref<AudioSource> HelicopterSound;
  Ref<HeliRotorController> MainRotorController, Rotor_1, Rotor_2, SubRotorController;

  /// Of two buttons that set one input, letting go of the older leaves the newer held.
  void hold(RotorButton button, bool held);
  /// 0..200.3: the lift at y = 0, in units/s².
  double EngineForce() const { return _engineForcetext; }
  void set_engine_force(double force);

 protected:
  /// `force_at_own_pitch` is the engine force at which the sound plays unchanged.
  explicit RotorFlight(double force_at_own_pitch) : force_at_own_pitch_(force_at_own_pitch) {}

  Rigidbody& HelicopterModel() const;
  /// A held button raises the engine force by 0.3 a step, or lowers it by `fall`.
  void work_engine(double fall);
  /// The stick returns to the middle unless `steerable` and a button is held.
  void work_stick(bool steerable);
  void LiftProcess();
  void MoveProcess();
  void TiltProcess();
  void enable_rotors(bool on);

 private:
  double force_at_own_pitch_;
  double _engineForcetext = 0;
  Vec2 hMove;  ///< the stick: x sideways, y forward, each −1..1
  Vec2 hTilt;  ///< degrees
  double hTurn = 0;
};

}  // namespace game
