#include "engine/net/discovery.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/peer_warnings.h"

namespace engine::net {
namespace {

constexpr std::uint32_t kRequest = hash_name("Velmora: who hosts?");
constexpr std::uint32_t kAnswer = hash_name("Velmora: I host.");
constexpr std::size_t kDatagramSize = 14;  ///< bytes
// A flood of strangers' datagrams must neither hold up the frame nor crowd a real search out of the socket: what has
// come is read each frame for up to this long, into a socket that can hold what a busy network sends in a slow frame.
constexpr auto kReadingTime = std::chrono::milliseconds(2);
constexpr int kReceiveBuffer = 4 << 20;  ///< bytes; the system may give less
constexpr unsigned kBatch = 64;          ///< datagrams read by one call
constexpr in_addr_t kLoopbackBroadcast = 0x7fffffff;
// Several players on one machine search from one address, each every few seconds.
constexpr double kAnswersAtOnce = 10, kAnswersPerSecond = 5;
constexpr std::size_t kMostAddressesKept = 4096;

sockaddr_in endpoint(in_addr_t host, int port) {
  return {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {htonl(host)}};
}

std::set<in_addr_t> broadcast_addresses() {
  std::set<in_addr_t> addresses{kLoopbackBroadcast};
  ifaddrs* first = nullptr;
  if (settings().loopback_only || getifaddrs(&first) != 0) return addresses;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    const bool usable = (each->ifa_flags & IFF_UP) && (each->ifa_flags & IFF_BROADCAST) && each->ifa_broadaddr;
    if (usable && each->ifa_broadaddr->sa_family == AF_INET) {
      addresses.insert(ntohl(reinterpret_cast<const sockaddr_in*>(each->ifa_broadaddr)->sin_addr.s_addr));
    }
  }
  return addresses;
}

std::string dotted(const sockaddr_in& address) {
  std::array<char, INET_ADDRSTRLEN> text{};
  return inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
}

void warn_of_stray(std::string_view what, const sockaddr_in& from) {
  const std::string sender = dotted(from);
  peer_warnings().warn(sender, fmt::format("dropped a stray {} from {}", what, sender));
}

}  // namespace

/// A UDP socket that may broadcast and never waits.
class Discovery::Socket {
 public:
  Socket() {
    allow(SO_BROADCAST);
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
  }
  Socket(const Socket&) = delete;
  ~Socket() { close(descriptor_); }

  /// Several hosts on one machine share the port, and each of them hears a broadcast.
  bool listen_on(const sockaddr_in& address) const {
    allow(SO_REUSEADDR);
    return bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  void send(ByteView bytes, const sockaddr_in& to) const {
    sendto(descriptor_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }

  /// Hands each datagram that has come to `take`, for as long as the reading time allows; the rest wait.
  void receive(const std::function<void(ByteView, const sockaddr_in&)>& take) const {
    const auto until = std::chrono::steady_clock::now() + kReadingTime;
    std::array<std::array<std::uint8_t, kDatagramSize + 1>, kBatch> buffers;
    std::array<sockaddr_in, kBatch> senders;
    std::array<iovec, kBatch> parts;
    std::array<mmsghdr, kBatch> headers;
    do {
      for (unsigned i = 0; i < kBatch; ++i) {
        parts[i] = {buffers[i].data(), buffers[i].size()};
        headers[i] = {
            .msg_hdr = {
                .msg_name = &senders[i], .msg_namelen = sizeof senders[i], .msg_iov = &parts[i], .msg_iovlen = 1}};
      }
      const int count = recvmmsg(descriptor_, headers.data(), kBatch, MSG_DONTWAIT, nullptr);
      for (int i = 0; i < count; ++i) take(ByteView(buffers[i].data(), headers[i].msg_len), senders[i]);
      if (count < static_cast<int>(kBatch)) return;
    } while (std::chrono::steady_clock::now() < until);
  }

 private:
  void allow(int option) const {
    const int yes = 1;
    setsockopt(descriptor_, SOL_SOCKET, option, &yes, sizeof yes);
  }

  int descriptor_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
};

Discovery::Discovery() = default;

Discovery::~Discovery() = default;

bool Discovery::advertise() {
  // Not from the game's generator: two games with one seed are still two hosts.
  std::random_device entropy;
  server_id_ = std::uniform_int_distribution<std::uint64_t>()(entropy);
  advertiser_ = std::make_unique<Socket>();
  const int port = settings().discovery_port;
  if (advertiser_->listen_on(endpoint(settings().loopback_only ? kLoopbackBroadcast : INADDR_ANY, port))) return true;
  log_warning("network: cannot answer searches on UDP port {}; is it in use?", port);
  advertiser_.reset();
  return false;
}

void Discovery::search() {
  if (!searcher_) searcher_ = std::make_unique<Socket>();
  for (const in_addr_t address : broadcast_addresses()) {
    searcher_->send(search_request(), endpoint(address, settings().discovery_port));
  }
}

void Discovery::stop_discovery() {
  advertiser_.reset();
  searcher_.reset();
}

void Discovery::on_frame() {
  if (!is_host()) advertiser_.reset();
  if (advertiser_) {
    advertiser_->receive([this](ByteView datagram, const sockaddr_in& from) {
      if (is_search_request(datagram)) {
        if (may_answer(from.sin_addr.s_addr)) advertiser_->send(search_answer(server_id_, listening_port()), from);
      } else {
        warn_of_stray("datagram", from);
      }
    });
  }
  if (!searcher_) return;
  // Told once the socket is read: a listener may end the search.
  std::vector<FoundHost> hosts;
  searcher_->receive([&](ByteView datagram, const sockaddr_in& from) {
    if (auto host = read_search_answer(datagram, dotted(from))) {
      hosts.push_back(std::move(*host));
    } else {
      warn_of_stray("answer", from);
    }
  });
  for (const FoundHost& host : hosts) found(host);
}

bool Discovery::may_answer(std::uint32_t address) {
  const double now = real_now();
  // Forgotten in a while, and all at once when more are fresh than can be kept: each costs the frame little.
  if (answered_.size() >= kMostAddressesKept) {
    std::erase_if(answered_,
                  [&](const auto& each) { return now - each.second.at > kAnswersAtOnce / kAnswersPerSecond; });
    if (answered_.size() >= kMostAddressesKept / 2) answered_.clear();
  }
  Answers& from = answered_.try_emplace(address, Answers{kAnswersAtOnce, now}).first->second;
  from.left = std::min(kAnswersAtOnce, from.left + (now - std::exchange(from.at, now)) * kAnswersPerSecond);
  if (from.left < 1) return false;
  from.left -= 1;
  return true;
}

Bytes search_request() { return Writer().write(kRequest, std::uint64_t{0}, std::uint16_t{0}).bytes(); }

bool is_search_request(ByteView datagram) { return std::ranges::equal(datagram, search_request()); }

Bytes search_answer(std::uint64_t server_id, int port) {
  return Writer().write(kAnswer, server_id, static_cast<std::uint16_t>(port)).bytes();
}

std::optional<FoundHost> read_search_answer(ByteView datagram, std::string source) {
  if (datagram.size() != kDatagramSize) return std::nullopt;
  const auto [mark, server_id, port] = Reader(datagram).read_to_end<std::uint32_t, std::uint64_t, std::uint16_t>();
  if (mark != kAnswer || port == 0) return std::nullopt;
  return FoundHost{server_id, {std::move(source), port}};
}

}  // namespace engine::net
