#pragma once

#include <set>
#include <string>
#include <string_view>

// Warnings about what strangers send. A flood, from one sender or from thousands, must not fill the log: the first
// line is told, and what follows within a second is counted and told as one line a second while it goes on.
namespace engine::net {

class PeerWarnings {
 public:
  static constexpr double kQuietTime = 1;  ///< seconds between two lines
  static constexpr std::size_t kMostSendersCounted = 100'000;

  /// "network: {what} from {sender}"
  void warn(const std::string& sender, std::string_view what);
  /// Tells the count that is due. Once a frame.
  void flush();

 private:
  double said_at_ = -kQuietTime;  ///< seconds, unscaled
  int held_back_ = 0;
  std::set<std::string> senders_held_back_;
  std::string last_;
};

}  // namespace engine::net
