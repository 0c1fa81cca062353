#include "engine/net/discovery.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <set>

#include "engine/core/log.h"
#include "engine/net/peer_warnings.h"

namespace engine::net {
namespace {

constexpr std::uint32_t kRequest = hash_name("Velmora: who hosts?");
constexpr std::uint32_t kAnswer = hash_name("Velmora: I host.");
constexpr std::size_t kDatagramSize = 14;  ///< bytes
constexpr int kMostDatagramsInFrame = 64;
constexpr in_addr_t kLoopbackBroadcast = 0x7fffffff;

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
  Socket() { allow(SO_BROADCAST); }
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

  std::vector<std::pair<Bytes, sockaddr_in>> receive() const {
    std::vector<std::pair<Bytes, sockaddr_in>> datagrams;
    while (datagrams.size() < kMostDatagramsInFrame) {
      std::array<std::uint8_t, kDatagramSize + 1> buffer;
      sockaddr_in from{};
      socklen_t from_size = sizeof from;
      const ssize_t size =
          recvfrom(descriptor_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &from_size);
      if (size < 0) break;
      datagrams.emplace_back(Bytes(buffer.begin(), buffer.begin() + size), from);
    }
    return datagrams;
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
    for (const auto& [datagram, from] : advertiser_->receive()) {
      if (is_search_request(datagram)) {
        advertiser_->send(search_answer(server_id_, listening_port()), from);
      } else {
        warn_of_stray("datagram", from);
      }
    }
  }
  if (searcher_) {
    for (const auto& [datagram, from] : searcher_->receive()) {
      if (const auto host = read_search_answer(datagram, dotted(from))) {
        found(*host);
      } else {
        warn_of_stray("answer", from);
      }
    }
  }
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
