#pragma once

#include <deque>

#include "engine/net/wire.h"

namespace engine::net {

/// Where a body was at some moment, and how it moved.
struct Motion {
  double time = 0;  ///< seconds, on the clock of whoever measured it
  Pose pose;
  Vec3 velocity;  ///< units/s
  Vec3 spin;      ///< radians a second
};

/// A motion as it travels: 37 bytes of whole numbers, none of which can be out of range.
struct PackedMotion {
  struct Shorts {
    std::int16_t x = 0, y = 0, z = 0;
    static auto fields(auto& s) { return std::tie(s.x, s.y, s.z); }
  };

  std::uint32_t milliseconds = 0;
  std::uint8_t teleports = 0;  ///< counts them, so that one is noticed even if its own message is lost
  std::int32_t x = 0, y = 0, z = 0;
  Shorts axis;  ///< the rotation's x, y and z
  std::int16_t w = 0;
  Shorts velocity;
  Shorts spin;

  static auto fields(auto& s) {
    return std::tie(s.milliseconds, s.teleports, s.x, s.y, s.z, s.axis, s.w, s.velocity, s.spin);
  }
};

PackedMotion pack(const Motion& motion, std::uint8_t teleports);
Motion unpack(const PackedMotion& packed);

/// Whether a body cannot have got from one to the other by moving.
bool is_teleport(const Motion& before, const Motion& after);

/// Plays reported motions back a little late, so that there is nearly always a next one to move towards.
class Playback {
 public:
  void add(const Motion& report);
  /// Forgets the way so far: the next report is shown at once.
  void clear() { reports_.clear(); }
  bool empty() const { return reports_.empty(); }
  /// Not when empty.
  Motion advance(double seconds);

 private:
  std::deque<Motion> reports_;
  double playhead_ = 0;      ///< seconds on the reporter's clock
  double since_report_ = 0;  ///< seconds
};

/// Keeps a simulated copy of a body in agreement with the host's. A report is old when it arrives, and the driver's
/// copy is ahead of the host's besides; pulling it to the reported place would drag it back along its way. So a report
/// is held against the moment of the copy's own recent past that it fits best, and only what differs there is mended.
class Reconciler {
 public:
  /// The copy's motion; once in each step.
  void record(const Motion& own);
  /// `lead` is how many seconds the copy may be ahead of the report.
  void compare(const Motion& report, double lead);
  /// Units between the copy's way and the last report.
  double error() const { return length(offset_); }
  bool agrees() const;
  /// Mends that share of what differs, in `own` and in the remembered past.
  void mend(Motion& own, double share);
  void clear() { *this = {}; }

 private:
  std::deque<Motion> past_;
  Vec3 offset_;
  Quat turn_;
  Vec3 velocity_offset_;
  Vec3 spin_offset_;
};

}  // namespace engine::net
