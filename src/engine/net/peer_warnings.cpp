#include "engine/net/peer_warnings.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine::net {

void PeerWarnings::warn(const std::string& sender, std::string_view what) {
  const auto [entry, is_new] = senders_.try_emplace(sender);
  Sender& quiet = entry->second;
  if (!is_new && real_now() - quiet.said_at < kQuietTime) {
    ++quiet.held_back;
    quiet.last = what;
    return;
  }
  quiet = {.said_at = real_now()};
  log_warning("network: {} from {}", what, sender);
}

void PeerWarnings::flush() {
  for (auto entry = senders_.begin(); entry != senders_.end();) {
    auto& [sender, quiet] = *entry;
    if (real_now() - quiet.said_at < kQuietTime) {
      ++entry;
    } else if (quiet.held_back == 0) {
      entry = senders_.erase(entry);
    } else {
      log_warning("network: {} more like that from {} in the last second, the last: {}", quiet.held_back, sender,
                  quiet.last);
      quiet = {.said_at = real_now()};
      ++entry;
    }
  }
}

}  // namespace engine::net
