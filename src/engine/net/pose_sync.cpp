/*
 * Measures the leader's pose every frame, reports it on ticks, and turns incoming reports into
 * motion of the copies. A copy that simulates is corrected by the reconciler in physics steps,
 * while one that only follows is moved by the playback in frames. An owner's report goes to the
 * host as a command, and the host's relay hands it on. Whenever the leader may have changed,
 * take_role must run, since it sets the body's kinematic flag and forgets the former leader's
 * reports.
 */
#include "engine/net/pose_sync.h"

#include "engine/physics/rigidbody.h"

namespace engine::net {
namespace {

constexpr double kLeastMove = 0.004;  ///< units
constexpr double kLeastTurn = 0.1;    ///< degrees
// Seconds that a simulated copy may be ahead. The driver's own inputs reach the host's copy late.
constexpr double kDriverLead = 0.4;
constexpr double kWatcherLead = 0.15;
constexpr double kMendTime = 0.2;  ///< seconds
constexpr double kLostError = 20;  ///< units; a copy that is further off is put in its place

}  // namespace

bool PoseSync::leads() const {
  if (!is_spawned()) return true;
  return mode_ == kFollowsOwner && owner() != Connection::kNobody ? is_owned() : is_server();
}

bool PoseSync::simulates() const { return mode_ == kSimulated && object().get<Rigidbody>(); }

Vec3 PoseSync::velocity() const { return leads() || simulates() ? measure().velocity : shown_velocity_; }

void PoseSync::take_role() {
  auto* body = object().get<Rigidbody>();
  const bool follows = !leads() && !simulates();
  // made_kinematic_ records that the flag was set here, so a body that the game itself made
  // kinematic stays so when this peer starts to lead.
  if (body && follows && !body->kinematic()) {
    body->set_kinematic(true);
    made_kinematic_ = true;
  } else if (body && !follows && std::exchange(made_kinematic_, false)) {
    body->set_kinematic(false).set_velocity(shown_velocity_);
  }
  // Without a fresh sample, the first frame of leading would be compared with an old pose and
  // could count as a teleport.
  last_frame_ = measure();
  if (mode_ != kFollowsOwner) return;
  // The reports may come from another clock now.
  latest_.reset();
  playback_.clear();
}

Motion PoseSync::measure() const {
  const auto* body = object().get<Rigidbody>();
  if (body && !body->kinematic()) {
    // Dated back by the blend: with step_blend at 0.5, half a step before now.
    return {real_now() - game_clock.step_blend * kStepTime, body->pose(), body->velocity(), body->angular_velocity()};
  }
  return {real_now(), object().pose()};
}

void PoseSync::place(const Motion& motion) {
  object().set_pose(motion.pose);
  if (simulates()) object().require<Rigidbody>().set_velocity(motion.velocity).set_angular_velocity(motion.spin);
}

void PoseSync::after_frame() {
  if (!is_spawned() || !leads()) return;
  const Motion motion = measure();
  // Checked before the tick test, so a jump between ticks counts too. The counter may wrap from
  // 255 to 0, as receivers only ask whether it differs.
  if (is_teleport(std::exchange(last_frame_, motion), motion)) ++teleports_;
  if (!tick_due()) return;

  // Compared with the last report, not the last frame, so slow drift adds up: at 0.001 units a
  // tick it is reported on about the fifth.
  const bool moved = distance(motion.pose.position, reported_.pose.position) > kLeastMove ||
                     angle_between(motion.pose.rotation, reported_.pose.rotation) > kLeastTurn;
  const bool was_resting = std::exchange(resting_, !moved);
  if (moved) {
    report(motion, Delivery::kUnreliable);
  } else if (!was_resting) {
    // Velocity and spin are left at zero, by which on_step knows a resting body.
    report({motion.time, motion.pose}, Delivery::kReliable);
  }
}

void PoseSync::report(const Motion& motion, Delivery delivery) {
  reported_ = motion;
  const PackedMotion packed = pack(motion, teleports_);
  const bool reliable = delivery == Delivery::kReliable;
  if (is_server()) return (reliable ? host_stopped_ : host_moved_)(packed);
  (reliable ? owner_stopped_ : owner_moved_)(packed);
}

void PoseSync::relay(const PackedMotion& packed, const RemoteCall<PackedMotion>& call) {
  if (mode_ != kFollowsOwner) throw BadMessage("the host leads this object");
  call.except_owner(packed);
}

void PoseSync::receive(const PackedMotion& packed) {
  const Motion motion = unpack(packed);
  // Unreliable reports may overtake each other, so one older than the latest is dropped.
  if (leads() || (latest_ && motion.time < latest_->time)) return;
  latest_ = motion;
  const bool teleported = std::exchange(teleports_, packed.teleports) != packed.teleports;
  if (!simulates()) {
    if (teleported) playback_.clear();
    return playback_.add(motion);
  }
  reconciler_.compare(motion, is_owned() ? kDriverLead : kWatcherLead);
  if (teleported || reconciler_.error() > kLostError || !running()) {
    reconciler_.clear();
    place(motion);
  }
}

void PoseSync::on_step() {
  if (leads() || !simulates()) return;
  Motion own = measure();
  // Counted in steps, so the records lie exactly one step apart whatever the frame rate.
  own.time = step_time_ += kStepTime;
  reconciler_.record(own);
  if (!latest_) return;
  // No more reports come of a resting body, but this copy may still be pushed about.
  if (latest_->velocity == Vec3() && latest_->spin == Vec3()) {
    reconciler_.compare(*latest_, is_owned() ? kDriverLead : kWatcherLead);
  }
  if (reconciler_.agrees()) return;
  reconciler_.mend(own, kStepTime / kMendTime);
  place(own);
}

void PoseSync::on_frame() {
  if (playback_.empty() || leads()) return;
  const Motion motion = playback_.advance(real_frame_time());
  shown_velocity_ = motion.velocity;
  if (motion.pose.position != object().position() || motion.pose.rotation != object().rotation()) place(motion);
}

}  // namespace engine::net
