#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

namespace game {

/// How many group messages one player may send: a few at once, then one every few seconds. What comes faster waits its
/// turn, up to a backlog; beyond that it is refused, and far beyond, the player floods the group.
class MessageAllowance {
 public:
  static constexpr double kAtOnce = 3;         ///< messages
  static constexpr double kRate = 0.5;         ///< messages a second, after those
  static constexpr std::size_t kBacklog = 10;  ///< messages waiting
  static constexpr double kFloodLimit = 30;    ///< messages not passed at once, of which `kRate` a second are forgiven

  enum class Verdict { kPass, kHold, kRefuse, kFlood };

  /// A message at that time, in seconds. One that is held comes out of `next_due` in its turn.
  Verdict offer(double now, std::string message) {
    refill(now);
    if (backlog_.empty() && left_ >= 1) {
      left_ -= 1;
      return Verdict::kPass;
    }
    if (++excess_ > kFloodLimit) return Verdict::kFlood;
    if (backlog_.size() >= kBacklog) return Verdict::kRefuse;
    backlog_.push_back(std::move(message));
    return Verdict::kHold;
  }

  /// The oldest message held, once its turn has come.
  std::optional<std::string> next_due(double now) {
    if (backlog_.empty()) return std::nullopt;
    refill(now);
    if (left_ < 1) return std::nullopt;
    left_ -= 1;
    std::string due = std::move(backlog_.front());
    backlog_.pop_front();
    return due;
  }

 private:
  void refill(double now) {
    const double waited = now - last_;
    last_ = now;
    left_ = std::min(kAtOnce, left_ + waited * kRate);
    excess_ = std::max(0.0, excess_ - waited * kRate);
  }

  double left_ = kAtOnce, excess_ = 0;
  double last_ = 0;  ///< seconds
  std::deque<std::string> backlog_;
};

}  // namespace game
