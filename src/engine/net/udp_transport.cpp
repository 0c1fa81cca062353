#include <enet/enet.h>

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/transport.h"

namespace engine::net {
namespace {

constexpr enet_uint32 kProtocol = hash_name("Velmora session 1");
constexpr std::size_t kChannels = 2;                       ///< one for each kind of delivery
constexpr std::size_t kLinks = 4 * kMostPlayers;           ///< the spare ones are for saying no, and for handshakes
constexpr std::size_t kLargestBacklog = 16 * 1024 * 1024;  ///< bytes from one peer that nobody has read yet
constexpr std::size_t kEventOverhead = 128;                ///< bytes that even an empty waiting message takes up
constexpr int kHeaderBytes = 28;                           ///< IP and UDP, on every datagram
constexpr enet_uint32 kServiceInterval = 5;                ///< milliseconds
/// Milliseconds of silence. Retries double their pause, so a dead peer is given up within twice this.
constexpr enet_uint32 kPatience = 4000;
// A link that a stranger opened and never answered holds a place: few are kept from one address, no more in all than
// leave the players theirs, and not for long. A real guest answers within a round trip, and the more places that are
// half-open, the longer a flood of strangers takes to push its out; its answer is retried once within this patience.
constexpr enet_uint32 kHandshakePatience = 1000;  ///< milliseconds
constexpr int kMostHalfOpenFromOneAddress = 3;
constexpr int kMostHalfOpen = static_cast<int>(kLinks) - kMostPlayers;

/// Sent with a disconnection; a link that just died has none.
enum Farewell : enet_uint32 { kNone, kLeaving, kNoPlace };

struct DestroyHost {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostHandle = std::unique_ptr<ENetHost, DestroyHost>;

HostHandle open_host(const ENetAddress* address, std::size_t links) {
  static const bool ready = enet_initialize() == 0;
  HostHandle host(ready ? enet_host_create(address, links, kChannels, 0, 0) : nullptr);
  if (host) {
    host->maximumPacketSize = kLargestMessage;
    host->maximumWaitingData = 8 * kLargestMessage;
  }
  return host;
}

void tune(ENetPeer* peer) { enet_peer_timeout(peer, 0, kPatience, kPatience); }

bool is_half_open(const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT; }

/// The request to be let in that the host has just read, if it is one: only a request comes from no link.
std::optional<enet_uint32> connection_request(const ENetHost& host) {
  enet_uint16 peer = 0;
  if (host.receivedDataLength < sizeof peer) return std::nullopt;
  std::memcpy(&peer, host.receivedData, sizeof peer);
  peer = ENET_NET_TO_HOST_16(peer);
  if ((peer & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return std::nullopt;
  const std::size_t header = peer & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof peer;
  const std::size_t at = header + offsetof(ENetProtocolConnect, connectID);
  enet_uint32 id = 0;
  if (host.receivedDataLength >= at + sizeof id) std::memcpy(&id, host.receivedData + at, sizeof id);
  return id;
}

/// ENet, served by a thread of its own so that a long frame or a scene load does not look like a dead peer.
class UdpTransport final : public Transport {
 public:
  UdpTransport(HostHandle host, ENetPeer* server)
      : host_(std::move(host)), listening_(!server), opened_(host_->peerCount) {
    if (server) links_[Connection::kHost].peer = server;
    if (listening_) host_->intercept = screen;
    service_ = std::jthread([this](const std::stop_token& stop) { serve_until(stop); });
  }

  ~UdpTransport() override {
    service_ = {};
    enet_host_flush(host_.get());
    for (const auto& [connection, link] : links_) enet_peer_disconnect_now(link.peer, kLeaving);
  }

  std::optional<Event> poll() override {
    const std::lock_guard lock(mutex_);
    if (events_.empty()) return std::nullopt;
    Event event = std::move(events_.front());
    events_.pop_front();
    const auto link = links_.find(event.peer);
    if (event.type == Event::Type::kMessage && link != links_.end()) {
      link->second.backlog -= event.bytes.size() + kEventOverhead;
    }
    return event;
  }

  void send(Connection peer, ByteView bytes, Delivery delivery) override {
    outbox_.push_back({peer, {bytes.begin(), bytes.end()}, delivery});
  }

  void refuse(Connection peer) override {
    const std::lock_guard lock(mutex_);
    if (const auto link = links_.extract(peer)) enet_peer_disconnect(link.mapped().peer, kNoPlace);
  }

  // Messages are handed over only here, so that those of one frame share their datagrams.
  void flush() override {
    if (outbox_.empty()) return;
    const std::lock_guard lock(mutex_);
    for (const auto& [peer, bytes, delivery] : std::exchange(outbox_, {})) {
      const auto link = links_.find(peer);
      if (link == links_.end()) continue;
      const bool reliable = delivery == Delivery::kReliable;
      ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
      if (packet && enet_peer_send(link->second.peer, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
    }
    enet_host_flush(host_.get());
  }

  int port() const override { return host_->address.port; }

  Traffic traffic() const override {
    const std::lock_guard lock(mutex_);
    Traffic now = traffic_;
    for (const auto& [connection, link] : links_) now.round_trip = std::max(now.round_trip, link.peer->roundTripTime);
    return now;
  }

 private:
  struct Link {
    ENetPeer* peer = nullptr;
    std::size_t backlog = 0;  ///< bytes
  };
  struct Outgoing {
    Connection peer;
    Bytes bytes;
    Delivery delivery;
  };

  void serve_until(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      enet_uint32 wanted = ENET_SOCKET_WAIT_RECEIVE;
      enet_socket_wait(host_->socket, &wanted, kServiceInterval);
      while (!stop.stop_requested() && serve()) continue;
    }
  }

  /// False when nothing happened.
  bool serve() {
    const std::lock_guard lock(mutex_);
    ENetEvent event;
    serving = this;
    const bool happened = enet_host_service(host_.get(), &event, 0) > 0;
    serving = nullptr;
    for (ENetPeer& peer : peers()) {
      if (is_half_open(peer) && peer.timeoutMaximum != kHandshakePatience) {
        enet_peer_timeout(&peer, 0, kHandshakePatience, kHandshakePatience);
      }
    }
    traffic_.sent += std::exchange(host_->totalSentData, 0) + kHeaderBytes * std::exchange(host_->totalSentPackets, 0);
    traffic_.received +=
        std::exchange(host_->totalReceivedData, 0) + kHeaderBytes * std::exchange(host_->totalReceivedPackets, 0);
    if (!happened) return false;

    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      greet(event);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      receive(connection_of(event.peer), {event.packet->data, event.packet->dataLength});
      enet_packet_destroy(event.packet);
    } else {
      forget(connection_of(event.peer), event.data);
    }
    return true;
  }

  std::span<ENetPeer> peers() const { return {host_->peers, host_->peerCount}; }

  /// Called by ENet for each datagram that it reads, before it takes it; true drops it. Before a request to be let in
  /// takes a place, the oldest half-open link from its sender, or else of all when too many are, or no place is free,
  /// makes room.
  static int ENET_CALLBACK screen(ENetHost*, ENetEvent*) {
    if (const auto request = connection_request(*serving->host_)) serving->make_room(*request);
    return 0;
  }

  void make_room(enet_uint32 request) {
    const ENetAddress& sender = host_->receivedAddress;
    ENetPeer *oldest = nullptr, *oldest_from_sender = nullptr;
    int half_open = 0, from_sender = 0;
    bool free = false, sent_again = false;
    for (ENetPeer& peer : peers()) {
      std::uint64_t& opened = opened_[&peer - host_->peers];
      if (!is_half_open(peer)) {
        opened = 0;
        free = free || peer.state == ENET_PEER_STATE_DISCONNECTED;
        continue;
      }
      // A request is read after the one that opened the newest link, so it is numbered now.
      if (opened == 0) opened = ++last_opened_;
      const bool same_sender = peer.address.host == sender.host;
      sent_again = sent_again || (same_sender && peer.address.port == sender.port && peer.connectID == request);
      const auto older = [&](ENetPeer* than) { return !than || opened < opened_[than - host_->peers]; };
      ++half_open;
      if (older(oldest)) oldest = &peer;
      if (!same_sender) continue;
      ++from_sender;
      if (older(oldest_from_sender)) oldest_from_sender = &peer;
    }
    // A request sent again keeps its place; ENet passes over it.
    if (sent_again) return;
    if (from_sender >= kMostHalfOpenFromOneAddress) return enet_peer_reset(oldest_from_sender);
    if (oldest && (half_open >= kMostHalfOpen || !free)) enet_peer_reset(oldest);
  }

  Connection connection_of(const ENetPeer* peer) const {
    const auto link = std::ranges::find(links_, peer, [](const auto& entry) { return entry.second.peer; });
    return link == links_.end() ? Connection::kNobody : link->first;
  }

  void greet(const ENetEvent& event) {
    tune(event.peer);
    if (listening_ && event.data != kProtocol) return enet_peer_disconnect(event.peer, kNoPlace);
    // Poses are few and small: none is held back because the round trip wavers.
    enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    const Connection connection = listening_ ? static_cast<Connection>(++last_connection_) : Connection::kHost;
    links_[connection].peer = event.peer;
    events_.push_back({.type = Event::Type::kConnected, .peer = connection});
  }

  void receive(Connection from, ByteView bytes) {
    if (from == Connection::kNobody) return;
    Link& link = links_[from];
    link.backlog += bytes.size() + kEventOverhead;
    if (link.backlog <= kLargestBacklog)
      return events_.push_back({.peer = from, .bytes = {bytes.begin(), bytes.end()}});
    enet_peer_disconnect_now(link.peer, kNoPlace);
    forget(from, kNone, true);
  }

  void forget(Connection connection, enet_uint32 farewell, bool overran = false) {
    if (links_.erase(connection) == 0) return;
    const Ending ending = farewell == kLeaving   ? Ending::kHostLeft
                          : farewell == kNoPlace ? Ending::kRefused
                                                 : Ending::kTimedOut;
    events_.push_back({.type = Event::Type::kDisconnected, .peer = connection, .ending = ending, .overran = overran});
  }

  static thread_local UdpTransport* serving;  ///< whose ENet is being served on this thread

  const HostHandle host_;
  const bool listening_;
  std::vector<std::uint64_t> opened_;  ///< for each of ENet's places: when its half-open link was opened, or 0
  std::uint64_t last_opened_ = 0;
  std::vector<Outgoing> outbox_;  ///< the main thread's own
  mutable std::mutex mutex_;      ///< guards ENet and the fields below
  std::map<Connection, Link> links_;
  std::deque<Event> events_;
  std::int32_t last_connection_ = static_cast<std::int32_t>(Connection::kHost);
  Traffic traffic_;
  std::jthread service_;
};

thread_local UdpTransport* UdpTransport::serving = nullptr;

bool is_port(int number) { return number >= 0 && number <= 65535; }

}  // namespace

std::unique_ptr<Transport> listen_on_udp(int port, bool loopback_only) {
  ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
  if (loopback_only) enet_address_set_host_ip(&address, "127.0.0.1");
  HostHandle host = is_port(port) ? open_host(&address, kLinks) : nullptr;
  if (host) return std::make_unique<UdpTransport>(std::move(host), nullptr);
  log_warning("network: cannot listen on UDP port {}; is it in use?", port);
  return nullptr;
}

std::unique_ptr<Transport> connect_over_udp(const Address& address) {
  ENetAddress remote{ENET_HOST_ANY, static_cast<enet_uint16>(address.port)};
  const bool valid = is_port(address.port) && enet_address_set_host_ip(&remote, address.host.c_str()) == 0;
  HostHandle host = valid ? open_host(nullptr, 1) : nullptr;
  ENetPeer* server = host ? enet_host_connect(host.get(), &remote, kChannels, kProtocol) : nullptr;
  if (!server) {
    log_warning("network: cannot connect to {}:{}", address.host, address.port);
    return nullptr;
  }
  tune(server);
  return std::make_unique<UdpTransport>(std::move(host), server);
}

bool start_host(RoomPlan plan) {
  stop();
  auto transport = listen_on_udp(settings().port, settings().loopback_only);
  if (transport) host_over(std::move(transport), std::move(plan));
  return is_active();
}

bool start_client(const Address& address, RoomPlan plan) {
  stop();
  auto transport = connect_over_udp(address);
  if (transport) join_over(std::move(transport), std::move(plan));
  return is_active();
}

}  // namespace engine::net
