#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
struct Collision;
class Animator;
class AudioSource;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {

/// The walker's motor: turns it, lets its animation carry it along, jumps, crouches and makes its footsteps.
class ThirdPersonCharacter final : public Component {
 public:
  static constexpr std::string_view kGrounded = "Grounded";  ///< the animator's state for standing, walking and running

  double m_MovingTurnSpeed = 360, m_StationaryTurnSpeed = 180;  ///< degrees/s for each radian still to turn
  double m_JumpPower = 12;                                      ///< units/s
  double m_GravityMultiplier = 2;                               ///< in the air
  double m_RunCycleLegOffset = 0.2;                             ///< of a cycle
  double m_MoveSpeedMultiplier = 1;
  double m_AnimSpeedMultiplier = 1;
  double m_GroundCheckDistance = 0.1;  ///< units
  double m_StepInterval = 0.3;         ///< seconds between footsteps at full speed
  bool footsSoundActive = true;
  std::vector<AudioClipPtr> m_FootstepSounds;  ///< at least two; the first is the one heard last
  bool m_IsGrounded = false, m_Crouching = false;

  /// Once in each physics step. `move` is in the world's axes; length 1 is a run.
  void Move(Vec3 move, bool crouch, bool jump);

 private:
  void on_create() override;
  void on_collision_enter(const Collision& contact) override { note_obstacle(contact); }
  void on_collision_stay(const Collision& contact) override { note_obstacle(contact); }

  /// What stands in its way: it does not stride into it, but turns along it or stops.
  void note_obstacle(const Collision& contact);
  Vec3 clear_of_obstacles(Vec3 way) const;
  bool obstacle_ahead(Vec3 way) const;

  void CheckGroundStatus();
  void HandleGroundedMovement(bool crouch, bool jump);
  void HandleAirborneMovement();
  void ScaleCapsuleForCrouching(bool crouch);
  bool has_headroom() const;
  void UpdateAnimator(Vec3 move);
  void ProgressStepCycle(double speed);
  void PlayFootStepAudio();
  void follow_root_motion(bool moving);

  Ref<Rigidbody> m_Rigidbody;
  Ref<Animator> m_Animator;
  Ref<CapsuleCollider> m_Capsule;
  Ref<AudioSource> m_AudioSource;
  double m_OrigGroundCheckDistance = 0;
  double m_TurnAmount = 0;  ///< radians
  double m_ForwardAmount = 0;
  Vec3 m_GroundNormal = kUp;
  double m_CapsuleHeight = 0;
  Vec3 m_CapsuleCenter;
  double m_StepCycle = 0, m_NextStep = 0;
  bool close_to_obstacle_ = false;
  std::vector<Vec3> obstacles_;  ///< flat normals of what it touched in the last step, pointing at it
};

}  // namespace game
