#pragma once

#include <map>
#include <string>
#include <string_view>

// Warnings about what peers send, at most one a second from each sender, so that a flood cannot fill the log. What is
// held back is counted, and the count is told a second later.
namespace engine::net {

class PeerWarnings {
 public:
  static constexpr double kQuietTime = 1;  ///< seconds between two lines about one sender

  /// "network: {what} from {sender}"
  void warn(const std::string& sender, std::string_view what);
  /// Tells the counts that are due. Once a frame.
  void flush();

 private:
  struct Sender {
    double said_at = 0;  ///< seconds, unscaled
    int held_back = 0;
    std::string last;
  };

  std::map<std::string, Sender> senders_;
};

}  // namespace engine::net
