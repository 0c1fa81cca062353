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
#include <span>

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
// A game searches every 2.3 s, and again at once when its player asks; each from a port of its own, so that several on
// one machine are told apart.
constexpr double kAnswersAtOnce = 3, kAnswersPerSecond = 1;
// Forged searches from ever more addresses are answered in turn, all together no more than this, and no more of them
// are remembered: what they cost the host and the network is bounded.
constexpr double kAnswersPerSecondInAll = 10'000, kAnswersAtOnceInAll = 500;
constexpr std::size_t kMostAskersKept = 1 << 17;
constexpr double kRemembered = 3;  ///< seconds after its last search; longer than a game waits to search again
constexpr int kTriesToForget = 4;
// Those who wait longest since their last answer are answered first, and one who comes for the first time waits as
// though it had been answered this long before: it goes before forgers who are answered in turn, and a game that
// searches again goes before forgers who each search once.
constexpr double kHeadStart = 5;  ///< seconds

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

  /// The same datagram to each, a batch to a call.
  void send(ByteView bytes, std::span<const sockaddr_in> to) const {
    std::array<mmsghdr, kBatch> headers;
    iovec part{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    for (std::size_t first = 0; first < to.size(); first += kBatch) {
      const std::size_t count = std::min<std::size_t>(kBatch, to.size() - first);
      for (std::size_t i = 0; i < count; ++i) {
        headers[i] = {.msg_hdr = {.msg_name = const_cast<sockaddr_in*>(&to[first + i]),
                                  .msg_namelen = sizeof(sockaddr_in),
                                  .msg_iov = &part,
                                  .msg_iovlen = 1}};
      }
      sendmmsg(descriptor_, headers.data(), static_cast<unsigned>(count), MSG_DONTWAIT);
    }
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
  askers_.clear();
  arrivals_.clear();
  oldest_ = 0;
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
    ++frame_;
    advertiser_->receive([this](ByteView datagram, const sockaddr_in& from) {
      if (!is_search_request(datagram)) return warn_of_stray("datagram", from);
      note_search(std::uint64_t{ntohl(from.sin_addr.s_addr)} << 16 | ntohs(from.sin_port));
    });
    answer_searches();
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

void Discovery::note_search(std::uint64_t key) {
  const double now = real_now();
  // One that cannot be remembered waits as a newcomer each time.
  Asker newcomer{.since = now - kHeadStart, .left = kAnswersAtOnce, .seen = now};
  auto kept = askers_.find(key);
  if (kept == askers_.end() && remember(key)) kept = askers_.emplace(key, newcomer).first;
  Asker& asker = kept == askers_.end() ? newcomer : kept->second;
  asker.left = std::min(kAnswersAtOnce, asker.left + (now - std::exchange(asker.seen, now)) * kAnswersPerSecond);
  if (asker.left < 1 || std::exchange(asker.frame, frame_) == frame_) return;
  searches_.push_back({asker.since, key});
}

void Discovery::answer_searches() {
  const double now = real_now();
  allowance_ =
      std::min(kAnswersAtOnceInAll, allowance_ + (now - std::exchange(allowance_at_, now)) * kAnswersPerSecondInAll);
  const std::size_t answered = std::min(searches_.size(), static_cast<std::size_t>(allowance_));
  std::ranges::nth_element(searches_, searches_.begin() + static_cast<std::ptrdiff_t>(answered), {}, &Search::since);
  std::vector<sockaddr_in> to;
  for (const Search& search : std::span(searches_).first(answered)) {
    to.push_back(endpoint(static_cast<in_addr_t>(search.asker >> 16), search.asker & 0xffff));
    if (const auto asker = askers_.find(search.asker); asker != askers_.end()) {
      asker->second.since = now;
      asker->second.left -= 1;
    }
  }
  advertiser_->send(search_answer(server_id_, listening_port()), to);
  allowance_ -= static_cast<double>(answered);
  searches_.clear();
}

bool Discovery::remember(std::uint64_t key) {
  if (arrivals_.size() < kMostAskersKept) {
    arrivals_.push_back(key);
    return true;
  }
  const double now = real_now();
  for (int tries = 0; tries < kTriesToForget; ++tries) {
    std::uint64_t& oldest = arrivals_[std::exchange(oldest_, (oldest_ + 1) % arrivals_.size())];
    const auto asker = askers_.find(oldest);
    if (now - asker->second.seen < kRemembered) continue;
    askers_.erase(asker);
    oldest = key;
    return true;
  }
  return false;
}

Bytes search_request() { return Writer().write(kRequest, std::uint64_t{0}, std::uint16_t{0}).bytes(); }

bool is_search_request(ByteView datagram) {
  static const Bytes request = search_request();
  return std::ranges::equal(datagram, request);
}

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
