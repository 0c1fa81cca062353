#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/net/session.h"
#include "engine/scene/system.h"

// Warnings about what others send: strangers' datagrams, and the messages that the host or a guest refuses. A flood,
// from one sender or from thousands, members and strangers together, must not fill the log: the first line is told,
// and what follows within a second is counted and told as one line a second while it goes on.
namespace engine::net {

class PeerWarnings final : public System {
 public:
  static constexpr double kQuietTime = 1;  ///< seconds between two lines
  static constexpr std::size_t kMostSendersCounted = 100'000;

  /// "network: {text}". The sender names who sent it, so that the count of senders is true.
  void warn(std::string_view sender, std::string text);
  /// From a member of the session, or from its host.
  void warn(Connection sender, std::string text);

 private:
  SystemOrder order() const override { return SystemOrder::kNetwork; }
  /// Tells the count that is due.
  void end_frame() override;

  double said_at_ = -kQuietTime;  ///< seconds, unscaled
  int held_back_ = 0;
  std::set<std::string, std::less<>> senders_held_back_;
  std::string last_;
};

/// The one limiter of the stage.
PeerWarnings& peer_warnings();

}  // namespace engine::net
