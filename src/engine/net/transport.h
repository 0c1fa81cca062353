#pragma once

#include <memory>
#include <optional>

#include "engine/net/behaviour.h"

namespace engine::net {

inline constexpr std::size_t kLargestMessage = 256 * 1024;  ///< bytes

/// Carries whole messages between a host and its guests. To a guest the other end is `Connection::kHost`.
class Transport {
 public:
  struct Event {
    enum class Type { kConnected, kMessage, kDisconnected };

    Type type = Type::kMessage;
    Connection peer = Connection::kNobody;
    Bytes bytes;
    Ending ending = Ending::kTimedOut;
    bool overran = false;  ///< the link was ended because the peer sent faster than it was read
  };

  virtual ~Transport() = default;

  /// The oldest event. Events wait, and the links stay alive, for as long as nobody asks.
  virtual std::optional<Event> poll() = 0;
  virtual void send(Connection peer, ByteView bytes, Delivery delivery) = 0;
  /// Ends the link, telling the peer that there is no place for it.
  virtual void refuse(Connection peer) = 0;
  /// Puts what was sent on the wire.
  virtual void flush() {}
  virtual int port() const { return 0; }
  virtual Traffic traffic() const { return {}; }
};

/// Over UDP; null, with a log line, on failure.
std::unique_ptr<Transport> listen_on_udp(int port, bool loopback_only);
std::unique_ptr<Transport> connect_over_udp(const Address& address);

/// `start_host` and `start_client` over any transport.
void host_over(std::unique_ptr<Transport> transport, RoomPlan plan = {});
void join_over(std::unique_ptr<Transport> transport, RoomPlan plan = {});

}  // namespace engine::net
