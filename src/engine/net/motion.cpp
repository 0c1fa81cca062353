/*
 * Packs motions into whole numbers and back, and smooths what a receiver makes of them. `Playback`
 * runs a clock behind the newest report and blends between the two reports next to it.
 * `Reconciler` remembers its copy's way through `record`, measures in `compare` how a report
 * differs from it, and works that difference off in `mend`. Both rely on motions being added in
 * order of time.
 */
#include "engine/net/motion.h"

#include <limits>

#include "engine/net/session.h"

namespace engine::net {
namespace {

// Steps to a unit.
constexpr double kPlaceSteps = 2048;
constexpr double kRotationSteps = 32767;
constexpr double kVelocitySteps = 32;
constexpr double kSpinSteps = 512;

constexpr double kPlaybackDelay = 2.4 * kTickTime;  ///< seconds: one lost report goes unnoticed
constexpr std::size_t kMostReports = 32;
constexpr double kPastKept = 0.6;  ///< seconds

template <class Whole>
Whole quantise(double value, double steps) {
  // The limit is the same both ways, so a 16-bit value stays within ±32767. Clamping comes before
  // the cast, since converting a value that does not fit is undefined; at 32 steps a unit, speeds
  // beyond about 1024 are cut off.
  constexpr double kMost = std::numeric_limits<Whole>::max();
  return std::isfinite(value) ? static_cast<Whole>(std::lrint(clamp(value * steps, -kMost, kMost))) : Whole{0};
}

PackedMotion::Shorts shorts(Vec3 v, double steps) {
  return {quantise<std::int16_t>(v.x, steps), quantise<std::int16_t>(v.y, steps), quantise<std::int16_t>(v.z, steps)};
}

Vec3 vector(PackedMotion::Shorts s, double steps) { return Vec3(s.x, s.y, s.z) / steps; }

Motion between(const Motion& from, const Motion& to, double t) {
  return {lerp(from.time, to.time, t),
          {lerp(from.pose.position, to.pose.position, t), lerp(from.pose.rotation, to.pose.rotation, t)},
          lerp(from.velocity, to.velocity, t),
          lerp(from.spin, to.spin, t)};
}

}  // namespace

PackedMotion pack(const Motion& motion, std::uint8_t teleports) {
  const auto& [place, rotation] = motion.pose;
  // Negative times become 0 here, because the clamp alone would let them through to an unsigned
  // type.
  return {.milliseconds = quantise<std::uint32_t>(std::max(motion.time, 0.0), 1000),
          .teleports = teleports,
          .x = quantise<std::int32_t>(place.x, kPlaceSteps),
          .y = quantise<std::int32_t>(place.y, kPlaceSteps),
          .z = quantise<std::int32_t>(place.z, kPlaceSteps),
          .axis = shorts({rotation.x, rotation.y, rotation.z}, kRotationSteps),
          .w = quantise<std::int16_t>(rotation.w, kRotationSteps),
          .velocity = shorts(motion.velocity, kVelocitySteps),
          .spin = shorts(motion.spin, kSpinSteps)};
}

Motion unpack(const PackedMotion& packed) {
  const Quat rotation(packed.w / kRotationSteps, vector(packed.axis, kRotationSteps));
  // Rounding each part leaves the rotation slightly off unit length, hence the normalising.
  return {packed.milliseconds / 1000.0,
          {Vec3(packed.x, packed.y, packed.z) / kPlaceSteps, glm::normalize(rotation)},
          vector(packed.velocity, kVelocitySteps),
          vector(packed.spin, kSpinSteps)};
}

bool is_teleport(const Motion& before, const Motion& after) {
  constexpr double kSlack = 2.5, kTurnSlack = 45;  // units, degrees
  const double time = after.time - before.time;
  // At 10 units/s over 0.1 s the reach is 1 unit, so a step of up to 2 * 1 + 2.5 = 4.5 units still
  // counts as moving.
  const double reach = std::max(length(before.velocity), length(after.velocity)) * time;
  const double turn = degrees(std::max(length(before.spin), length(after.spin))) * time;
  return distance(before.pose.position, after.pose.position) > 2 * reach + kSlack ||
         angle_between(before.pose.rotation, after.pose.rotation) > 2 * turn + kTurnSlack;
}

void Playback::add(const Motion& report) {
  if (reports_.empty()) {
    playhead_ = report.time - kPlaybackDelay;
  } else if (report.time - reports_.back().time > 5 * kTickTime) {
    // It rested in between, and set off only a tick ago.
    reports_.back().time = report.time - kTickTime;
    // Only the resting place is kept, now dated one tick before the report. With its old time, the
    // body would be shown creeping across the whole gap.
    reports_.erase(reports_.begin(), reports_.end() - 1);
    playhead_ = report.time - kPlaybackDelay;
  }
  if (reports_.size() == kMostReports) reports_.pop_front();
  reports_.push_back(report);
  since_report_ = 0;
}

Motion Playback::advance(double seconds) {
  since_report_ += seconds;
  playhead_ += seconds;
  // The two clocks drift, and reports come unevenly: keep pace gently.
  const double behind = reports_.back().time + since_report_ - kPlaybackDelay - playhead_;
  // More than half a second off, the playhead jumps. Otherwise it closes a part: 0.1 s behind, in
  // a frame of 0.02 s, it gains 0.1 * 0.04 = 0.004 s.
  playhead_ += std::abs(behind) > 0.5 ? behind : behind * clamp01(2 * seconds);
  while (reports_.size() > 1 && reports_[1].time <= playhead_) reports_.pop_front();
  // With nothing to move towards, the body holds the last report and is not carried on by its
  // velocity.
  if (reports_.size() == 1) return reports_[0];
  return between(reports_[0], reports_[1], inverse_lerp(reports_[0].time, reports_[1].time, playhead_));
}

void Reconciler::record(const Motion& own) {
  while (!past_.empty() && past_.front().time < own.time - kPastKept) past_.pop_front();
  past_.push_back(own);
}

void Reconciler::compare(const Motion& report, double lead) {
  if (past_.empty()) return;
  // The velocity counts a little, to tell apart two moments at one place.
  const auto misfit = [&](const Motion& own) {
    // A difference of 2 units/s weighs as much as 0.1 units of distance.
    return distance(own.pose.position, report.pose.position) + 0.05 * distance(own.velocity, report.velocity);
  };
  Motion best = past_.back();
  // Searches back from the newest moment, no further than `lead`. The report's own time is not
  // used, only its place and velocity.
  for (std::size_t i = past_.size() - 1; i > 0 && past_[i].time > past_.back().time - lead; --i) {
    const Vec3 start = past_[i - 1].pose.position, way = past_[i].pose.position - start;
    // Projects the reported place onto this stretch: for a way of 2 units and a report 0.5 along
    // it, 0.5 * 2 / 4 = 0.25. The lower bound avoids dividing by zero where the copy stood still.
    const double along = dot(report.pose.position - start, way) / std::max(dot(way, way), 1e-12);
    const Motion candidate = between(past_[i - 1], past_[i], along);
    if (misfit(candidate) < misfit(best)) best = candidate;
  }
  offset_ = report.pose.position - best.pose.position;
  // The turn goes on the left of the copy's rotation, as `mend` applies it; the order matters.
  turn_ = report.pose.rotation * inverse(best.pose.rotation);
  velocity_offset_ = report.velocity - best.velocity;
  spin_offset_ = report.spin - best.spin;
}

bool Reconciler::agrees() const {
  // Spin is not considered. The limit on velocity lies above the rounding of a packed one, at most
  // 1/64 unit/s on an axis within range.
  return error() < 0.03 && angle_between(Quat(), turn_) < 0.3 && length(velocity_offset_) < 0.1;
}

void Reconciler::mend(Motion& own, double share) {
  const Vec3 shift = offset_ * share, push = velocity_offset_ * share, twist = spin_offset_ * share;
  const Quat turn = lerp(Quat(), turn_, share);
  const auto apply = [&](Motion& motion) {
    motion.pose = {motion.pose.position + shift, glm::normalize(turn * motion.pose.rotation)};
    motion.velocity += push;
    motion.spin += twist;
  };
  apply(own);
  // The past moves along too, or the next report would be held against the unmended way and the
  // same difference mended twice.
  for (Motion& motion : past_) apply(motion);
  // What was applied is taken off, so repeated calls share out one difference: with 0.4 units and
  // a share of 0.25, the first moves 0.1 and the next 0.075.
  offset_ -= shift;
  turn_ = glm::normalize(inverse(turn) * turn_);
  velocity_offset_ -= push;
  spin_offset_ -= twist;
}

}  // namespace engine::net
