#pragma once

#include <optional>

#include "engine/net/behaviour.h"
#include "engine/net/motion.h"

namespace engine::net {

/// Keeps its object's pose alike on every peer: one of them leads and reports each tick while the object moves, and
/// says nothing while it rests. A teleport is noticed and shown at once.
class PoseSync final : public Behaviour {
 public:
  enum Mode {
    kSimulated,     ///< the host leads; guests simulate their own copies, which are drawn towards the host's
    kFollowsHost,   ///< guests' copies only follow, and their bodies are kinematic
    kFollowsOwner,  ///< the same, led by the owner, or by the host if there is none
  };

  explicit PoseSync(Mode mode) : mode_(mode) {}

  /// Whether this peer's copy is the true one; so it is without a session.
  bool leads() const;
  /// Units/s. Unlike its body's, this is right on a copy that only follows.
  Vec3 velocity() const;

 private:
  void on_spawned() override { take_role(); }
  void on_owner_changed() override { take_role(); }
  void on_step() override;
  void on_frame() override;
  void after_frame() override;
  /// Ahead of the cameras that look at the object.
  int order() const override { return -100; }

  void take_role();
  Motion measure() const;
  void place(const Motion& motion);
  void report(const Motion& motion, Delivery delivery);
  void relay(const PackedMotion& packed, const RemoteCall<PackedMotion>& call);
  void receive(const PackedMotion& packed);
  bool simulates() const;

  // The report that it has come to rest is the last, so that one must not be lost.
  RemoteCall<PackedMotion> host_moved_{*this, "moved", &PoseSync::receive, Delivery::kUnreliable};
  RemoteCall<PackedMotion> host_stopped_{*this, "stopped", &PoseSync::receive};
  Command<PackedMotion> owner_moved_{*this, "moved", [this](const auto& m) { relay(m, host_moved_); },
                                     Delivery::kUnreliable};
  Command<PackedMotion> owner_stopped_{*this, "stopped", [this](const auto& m) { relay(m, host_stopped_); }};

  Mode mode_;
  std::uint8_t teleports_ = 0;

  // When it leads:
  Motion last_frame_;
  Motion reported_;
  bool resting_ = true;

  // When it does not:
  std::optional<Motion> latest_;
  Playback playback_;
  Reconciler reconciler_;
  double step_time_ = 0;  ///< seconds simulated
  Vec3 shown_velocity_;
  bool made_kinematic_ = false;
};

}  // namespace engine::net
