#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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

  /// Answers the searches read in this frame, within the host's allowance for all: the longest waiting first, so that
  /// a guest's search is answered in a few seconds however many strangers forge searches.
  void answer_searches();
  /// Takes note of a search from that address and port, to be answered with the frame's others.
  void note_search(std::uint64_t asker);
  /// Whether there is room to remember one more asker. Few enough are kept to cost the host little; when there are too
  /// many, the oldest is forgotten unless it has searched lately, so that a game that searches again is remembered
  /// however many strangers forge one search each.
  bool remember(std::uint64_t asker);

  /// Whoever searches from one address and port: one player's game, or a forger.
  struct Asker {
    double since;             ///< seconds; it has waited since then: its last answer, or a while before it first came
    double left;              ///< answers that it may still have at once
    double seen;              ///< seconds
    std::uint64_t frame = 0;  ///< the last in which it waited to be answered
  };
  struct Search {
    double since;  ///< seconds
    std::uint64_t asker;
  };
  std::unordered_map<std::uint64_t, Asker> askers_;
  std::vector<std::uint64_t> arrivals_;  ///< the askers kept, in the order in which they came since `oldest_`
  std::size_t oldest_ = 0;
  std::vector<Search> searches_;  ///< of this frame
  double allowance_ = 0;          ///< answers
  double allowance_at_ = 0;       ///< seconds
  std::uint64_t frame_ = 0;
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
