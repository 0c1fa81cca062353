#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/net/session.h"
#include "engine/net/wire.h"

namespace engine::net {

struct FoundHost {
  std::uint64_t server_id = 0;  ///< random, new for each hosting
  Address address;              ///< where the answer came from
};

/// Finds hosts on the local network, and lets a host be found. It works while it is running.
class Discovery final : public Component {
 public:
  Discovery();
  ~Discovery() override;

  /// Fires for each answer; one host may answer on several interfaces.
  Signal<const FoundHost&> found;

  /// Answers searches for as long as this peer is a host. False, with a log line, if the port cannot be had.
  bool advertise();
  /// Broadcasts one request, on each interface and on loopback.
  void search();
  /// Ends both.
  void stop_discovery();

 private:
  class Socket;

  void on_frame() override;

  /// Whether a search from that address is answered: a few a second from each, so that forged searches by the
  /// thousand cost the host little and the network nothing.
  bool may_answer(std::uint32_t address);

  struct Answers {
    double left, at;  ///< answers, and seconds
  };
  std::unordered_map<std::uint32_t, Answers> answered_;
  std::unique_ptr<Socket> advertiser_;
  std::unique_ptr<Socket> searcher_;
  std::uint64_t server_id_ = 0;
};

/// The two datagrams. A request is as long as its answer, so a forged sender gains nothing by it.
Bytes search_request();
bool is_search_request(ByteView datagram);
Bytes search_answer(std::uint64_t server_id, int port);
std::optional<FoundHost> read_search_answer(ByteView datagram, std::string source);

}  // namespace engine::net
