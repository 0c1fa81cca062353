#pragma once

namespace game {

/// How many group messages one player may still send: a few at once, then one every few seconds. Far beyond that, the
/// player floods the group.
class MessageAllowance {
 public:
  static constexpr double kAtOnce = 3;       ///< messages
  static constexpr double kRate = 0.5;       ///< messages a second, after those
  static constexpr double kFloodLimit = 30;  ///< messages held back, of which `kRate` a second are forgiven

  enum class Verdict { kPass, kHold, kFlood };

  /// A message at that time, in seconds.
  Verdict take(double now) {
    const double waited = now - last_;
    last_ = now;
    left_ = std::min(kAtOnce, left_ + waited * kRate);
    held_ = std::max(0.0, held_ - waited * kRate);
    if (left_ >= 1) {
      left_ -= 1;
      return Verdict::kPass;
    }
    return ++held_ > kFloodLimit ? Verdict::kFlood : Verdict::kHold;
  }

 private:
  double left_ = kAtOnce, held_ = 0;
  double last_ = 0;  ///< seconds
};

}  // namespace game
