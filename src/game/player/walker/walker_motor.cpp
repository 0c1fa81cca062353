#include "game/player/walker/walker_motor.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/layers_and_tags.h"

namespace game {
namespace {

constexpr double k_Half = 0.5;
constexpr double kSteepestFooting = 0.35;  ///< the upward share of its normal
/// Units/s upwards: what running into a kerb can give, which is less than any jump, and what is left of that.
constexpr double kMostFromKerb = 9, kClimbingSpeed = 1.5;
constexpr double kRayStart = 0.1;  ///< units above the soles
/// Units beyond the capsule that a running stride reaches, and the pace whose shorter stride stays within it.
constexpr double kStrideReach = 0.5, kPaceNearObstacles = 0.35;
/// A thin probe just above the capsule's rounded foot, in capsule radii: what it meets is too high to step onto.
constexpr double kShinProbe = 1.2, kShinProbeSize = 0.15;

bool is_obstacle(const Collider& collider) {
  // Loose things are there to be kicked and pushed about.
  const Rigidbody* body = collider.body();
  return !collider.is_trigger() && (!body || body->kinematic() || collider.object().layer() != kPropLayer);
}

}  // namespace

void ThirdPersonCharacter::on_create() {
  m_Rigidbody = object().require<Rigidbody>().set_freeze(kFreezeRotation);
  m_Animator = object().require<Animator>();
  m_Capsule = object().require<CapsuleCollider>();
  m_AudioSource = object().get<AudioSource>();
  m_CapsuleHeight = m_Capsule->height();
  m_CapsuleCenter = m_Capsule->center();
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void ThirdPersonCharacter::Move(Vec3 move, bool crouch, bool jump) {
  CheckGroundStatus();
  move = object().direction_to_local(project_on_plane(clear_of_obstacles(clamp_length(move, 1)), m_GroundNormal));
  const bool moving = length(move) > 1e-6;
  m_TurnAmount = moving ? std::atan2(move.x, move.z) : 0;
  m_ForwardAmount = move.z;
  close_to_obstacle_ = moving && obstacle_ahead(object().direction_to_world(move));
  if (close_to_obstacle_) m_ForwardAmount = std::min(m_ForwardAmount, kPaceNearObstacles);
  if (moving) {
    const double turn_speed = lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().rotate({0, m_TurnAmount * turn_speed * kStepTime, 0});
  }

  m_IsGrounded ? HandleGroundedMovement(crouch, jump) : HandleAirborneMovement();
  ScaleCapsuleForCrouching(crouch);
  UpdateAnimator(move);
  follow_root_motion(moving);
  obstacles_.clear();
}

void ThirdPersonCharacter::note_obstacle(const Collision& contact) {
  // Only a step of its own empties the list, and another player's copy takes none: it must not grow while it leans.
  constexpr std::size_t kMostObstacles = 64;
  if (obstacles_.size() >= kMostObstacles || !is_obstacle(contact.other)) return;
  // Below the capsule's rounded foot lie the ground, kerbs and steps, which it climbs.
  const double foot = object().position().y + m_Capsule->radius() * object().scale().y;
  for (const ContactPoint& point : contact.contacts) {
    const Vec3 across = flat(point.normal);
    if (point.point.y > foot && point.normal.y < kSteepestFooting && length(across) > 1e-6)
      obstacles_.push_back(normalized(across));
  }
}

bool ThirdPersonCharacter::obstacle_ahead(Vec3 way) const {
  const double radius = m_Capsule->radius() * object().scale().y;
  // At the knees and the chest, and just above the highest step that it climbs, where a low wall or a rim would
  // otherwise meet the cast only with its top edge and pass for a step. Each reaches as far beyond the capsule.
  struct Probe {
    double height, size;  ///< of its middle above the soles, and its radius, in capsule radii
  };
  for (const Probe probe : {Probe{2.0, 1.0}, Probe{3.5, 1.0}, Probe{kShinProbe, kShinProbeSize}}) {
    const auto hit = sphere_cast(object().position() + kUp * (radius * probe.height), radius * probe.size, flat(way),
                                 kStrideReach + radius * (1 - probe.size), {.skip = &object()});
    if (hit && hit->normal.y < kSteepestFooting && is_obstacle(*hit->collider)) return true;
  }
  return false;
}

Vec3 ThirdPersonCharacter::clear_of_obstacles(Vec3 way) const {
  for (const Vec3& away : obstacles_) way -= away * std::min(dot(way, away), 0.0);
  return way;
}

void ThirdPersonCharacter::CheckGroundStatus() {
  const CastFilter others{.skip = &object()};
  const auto ground = raycast(object().position() + kUp * kRayStart, -kUp, m_GroundCheckDistance, others);
  m_GroundNormal = ground ? ground->normal : kUp;
  m_IsGrounded = ground.has_value();
  if (m_IsGrounded || m_GroundCheckDistance < m_OrigGroundCheckDistance) return;
  // On a kerb's edge or a slope the capsule stands on something that is not under its middle.
  const double radius = m_Capsule->radius() * object().scale().y;
  const auto edge = sphere_cast(object().position() + kUp * radius, radius * 0.9, -kUp, m_GroundCheckDistance, others);
  m_IsGrounded = edge && edge->normal.y > kSteepestFooting;
}

void ThirdPersonCharacter::HandleGroundedMovement(bool crouch, bool jump) {
  if (!jump || crouch || m_Animator->state_name() != kGrounded) return;
  m_Rigidbody->set_velocity(flat(m_Rigidbody->velocity()) + kUp * m_JumpPower);
  m_IsGrounded = false;
  m_GroundCheckDistance = 0.1;
}

void ThirdPersonCharacter::HandleAirborneMovement() {
  m_Rigidbody->add_force(-kUp * (kGravity * (m_GravityMultiplier - 1)), ForceMode::kAcceleration);
  // A body that has come to rest may read a hair above zero, and must still find the ground.
  m_GroundCheckDistance = m_Rigidbody->velocity().y < 0.01 ? m_OrigGroundCheckDistance : 0.01;
}

void ThirdPersonCharacter::ScaleCapsuleForCrouching(bool crouch) {
  m_Crouching = (m_IsGrounded && crouch) || !has_headroom();
  const double share = m_Crouching ? k_Half : 1;
  if (m_Capsule->height() != m_CapsuleHeight * share) {
    m_Capsule->set_height(m_CapsuleHeight * share).set_center(m_CapsuleCenter * share);
  }
}

bool ThirdPersonCharacter::has_headroom() const {
  const double size = object().scale().y, radius = m_Capsule->radius() * k_Half * size;
  // From clear of the ground up to the standing capsule's top.
  const Vec3 from = object().position() + kUp * (2 * radius);
  return !sphere_cast(from, radius, kUp, m_CapsuleHeight * size - 3 * radius, {.skip = &object()});
}

void ThirdPersonCharacter::UpdateAnimator(Vec3 move) {
  // Against a wall the stride ends at once, or its feet would swing into it.
  m_Animator->set_float("Forward", m_ForwardAmount, obstacles_.empty() && !close_to_obstacle_ ? 0.1 : 0);
  m_Animator->set_float("Turn", m_TurnAmount, 0.1);
  m_Animator->set_bool("Crouch", m_Crouching);
  m_Animator->set_bool("OnGround", m_IsGrounded);
  if (m_IsGrounded) {
    const double run_cycle = repeat(m_Animator->phase() + m_RunCycleLegOffset, 1);
    m_Animator->set_float("JumpLeg", (run_cycle < k_Half ? 1 : -1) * m_ForwardAmount);
  } else {
    m_Animator->set_float("Jump", m_Rigidbody->velocity().y);
  }
  if (!m_Crouching) ProgressStepCycle(length(move));
  m_Animator->speed = m_IsGrounded && length(move) > 0 ? m_AnimSpeedMultiplier : 1;
}

void ThirdPersonCharacter::ProgressStepCycle(double speed) {
  if (length(m_Rigidbody->velocity()) > 0.01) m_StepCycle += kStepTime * speed;
  if (m_StepCycle <= m_NextStep) return;
  m_NextStep = m_StepCycle + m_StepInterval;
  if (footsSoundActive && m_IsGrounded) PlayFootStepAudio();
}

void ThirdPersonCharacter::PlayFootStepAudio() {
  if (!m_AudioSource || m_FootstepSounds.size() < 2) return;
  std::swap(m_FootstepSounds[0], m_FootstepSounds[rng().whole(1, static_cast<int>(m_FootstepSounds.size()))]);
  m_AudioSource->play_one_shot(m_FootstepSounds[0]);
}

void ThirdPersonCharacter::follow_root_motion(bool moving) {
  // It grips only to stand on a slope; on the move it must slide along walls and over kerbs.
  const double friction = m_IsGrounded && !moving ? 1 : 0;
  if (m_Capsule->friction() != friction) m_Capsule->set_friction(friction);
  if (!m_IsGrounded) return;
  const Vec3 carried =
      m_Animator->enabled() ? clear_of_obstacles(flat(m_Animator->root_velocity()) * m_MoveSpeedMultiplier) : Vec3();
  const Vec3 velocity = m_Rigidbody->velocity();
  const double rise = velocity.y < kMostFromKerb ? std::min(velocity.y, kClimbingSpeed) : velocity.y;
  if (distance(velocity, carried + kUp * rise) > 1e-3) m_Rigidbody->set_velocity(carried + kUp * rise);
}

}  // namespace game
