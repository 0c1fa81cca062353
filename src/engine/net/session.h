#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/templates.h"

// One group of players on the local network. The host is server and client on one set of objects. Everything here is
// harmless without a session: questions answer "no" and orders do nothing.
namespace engine::net {

/// Names a spawned object on every peer. Ids count from 1 in each hosting.
using NetId = std::uint32_t;
inline constexpr NetId kNoId = 0;

/// One player's link to the host. Guests count upward from the host's own.
enum class Connection : std::int32_t { kNobody, kHost };

inline constexpr int kMostPlayers = 6;
inline constexpr double kTickTime = 0.05;  ///< seconds between two sendings of poses and synced fields

struct Settings {
  int port = 7777;             ///< UDP; 0 lets a host take any free one
  int discovery_port = 47777;  ///< UDP
  bool loopback_only = false;  ///< neither listens nor searches beyond this machine
};
Settings& settings();

/// Where a host listens.
struct Address {
  std::string host;  ///< dotted IPv4
  int port = 0;
};

/// What a session does by itself as players come and scenes change. An empty path spawns nothing.
struct RoomPlan {
  std::string room_player;  ///< template with a `RoomPlayer`: one for each connection, kept across scenes
  std::string game_player;  ///< template spawned for a connection once it has loaded the scene of `change_scene`
  std::function<Pose(int slot)> start_pose;  ///< of the game player; asked on the host, in the new scene
  int offline_scene = -1;                    ///< loaded when the session ends, unless a load is under way already
};

enum class Ending { kStopped, kRefused, kTimedOut, kHostLeft };

/// False, with a log line, if the port cannot be had. A running session is stopped first.
[[nodiscard]] bool start_host(RoomPlan plan = {});
/// False for an address that is none. A host that does not answer, or refuses, ends the session later.
[[nodiscard]] bool start_client(const Address& address, RoomPlan plan = {});
/// Says goodbye and destroys every spawned object.
void stop();

/// Hosting, joining or joined.
bool is_active();
bool is_host();
/// The host has let this peer in; true on the host too.
bool is_connected();
Connection local_connection();
/// On the host: everybody in the group, itself first.
std::vector<Connection> connections();
/// Inside a command's handler: who sent it.
Connection sender();
/// The port that this host listens on.
int listening_port();
/// True in one frame of every `kTickTime`: what is sent in it shares a datagram.
bool tick_due();

/// The connection's game player, before that its room player, or null.
Object* player_of(Connection connection);
Object* local_player();

/// On the host: builds the template on every peer. `prepare` runs only here, before any `on_create`; the synced fields
/// that it sets arrive with the object. `destroy()` on the host's copy ends them all.
Object& spawn(std::string_view path, const Pose& pose = {}, Connection owner = Connection::kNobody,
              const Builder& prepare = {});
/// On the host: an object that was made from a template earlier appears on the other peers now.
void spawn(Object& object, Connection owner = Connection::kNobody);
/// On the host. An owner may send the object's commands, and nothing more.
void set_owner(Object& object, Connection owner);
/// On the host: sends that guest away, as a full room would. It has left the group.
void drop(Connection guest);

/// Of a spawned object itself, not of its children; otherwise `kNoId` and `kNobody`.
NetId id_of(const Object& object);
Connection owner_of(const Object& object);
/// Null if there is none, or it is being destroyed.
Object* find_object(NetId id);

/// On the host: closes the room and loads the scene on every peer. Messages wait while a peer loads.
void change_scene(int index);

struct SessionEvents {
  Signal<> connected;         ///< this peer is in; on the host too
  Signal<Ending> ended;       ///< after the session is gone
  Signal<Connection> joined;  ///< on the host
  /// On the host, while the connection still owns its objects. Then its players are destroyed and the rest is unowned.
  Signal<Connection> left;
  Signal<> everyone_ready;  ///< on the host, each time that it becomes so
};
SessionEvents& events();

/// Bytes on the wire since the session began, with the IP and UDP headers.
struct Traffic {
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
  std::uint32_t round_trip = 0;  ///< milliseconds now, to the slowest peer
};
Traffic traffic();

}  // namespace engine::net
