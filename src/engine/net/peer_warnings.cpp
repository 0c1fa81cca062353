#include "engine/net/peer_warnings.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine::net {

void PeerWarnings::warn(std::string_view sender, std::string text) {
  if (held_back_ == 0 && real_now() - said_at_ >= kQuietTime) {
    said_at_ = real_now();
    return log_warning("network: {}", text);
  }
  ++held_back_;
  // Looked up before it is copied: a flood comes from the same few senders, thousands of times a second.
  if (senders_held_back_.size() < kMostSendersCounted && !senders_held_back_.contains(sender))
    senders_held_back_.emplace(sender);
  last_ = std::move(text);
}

void PeerWarnings::warn(Connection sender, std::string text) {
  warn(fmt::format("connection {}", static_cast<int>(sender)), std::move(text));
}

void PeerWarnings::end_frame() {
  if (held_back_ == 0 || real_now() - said_at_ < kQuietTime) return;
  const std::size_t senders = senders_held_back_.size();
  log_warning("network: {} more like that from {}{} sender{} in the last second, the last: {}", held_back_,
              senders < kMostSendersCounted ? "" : "at least ", senders, senders == 1 ? "" : "s", last_);
  // While the flood goes on, only the counts are told.
  said_at_ = real_now();
  held_back_ = 0;
  senders_held_back_.clear();
}

PeerWarnings& peer_warnings() { return system<PeerWarnings>(); }

}  // namespace engine::net
