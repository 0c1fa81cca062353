#pragma once

#include <deque>
#include <map>

#include "engine/net/identity.h"
#include "engine/net/transport.h"
#include "engine/scene/system.h"

namespace engine::net {

/// A message's first byte, with what follows it.
enum class Kind : std::uint8_t {
  // From the host:
  kWelcome,      ///< the receiver's connection
  kSpawn,        ///< id, owner, whether it is the owner's player, template, position, rotation, synced fields
  kDespawn,      ///< id
  kOwner,        ///< id, owner
  kFields,       ///< id, synced fields
  kRemoteCall,   ///< id, component key, call number, arguments
  kCustom,       ///< the hash of its name, payload
  kChangeScene,  ///< index
  // To the host:
  kCommand,       ///< as a remote call
  kSceneLoaded,   ///< index
  kFieldsWanted,  ///< id, component key
  kOwnerHeard,    ///< id: the news of its owner has arrived
};

Writer begin_message(Kind kind);

/// The state behind session.h, in three files: what both sides do, the host's side and the client's. Only this folder
/// and its tests include it.
class Session final : public System {
 public:
  /// A connection, as the host knows it.
  struct Member {
    int slot = 0;
    Ref<Object> room_player;
    bool loading = false;
  };
  struct Listener {
    Ref<const Tracked> owner;
    std::function<void(Reader&)> receive;
  };
  /// Everything that ends with the session.
  struct State {
    std::unique_ptr<Transport> transport;
    RoomPlan plan;
    bool hosting = false;
    Connection self = Connection::kNobody;
    Connection sender = Connection::kNobody;
    std::map<NetId, Ref<Identity>> objects;
    std::map<Connection, Ref<Object>> players;
    std::optional<int> loading;  ///< the scene that the host asked for, until it stands
    double tick_time = 0;        ///< seconds since the last tick
    bool tick_due = false;

    // On the host:
    std::map<Connection, Member> members;
    std::deque<Bytes> own_commands;  ///< from its client to its server
    std::deque<Bytes> own_news;      ///< the other way
    NetId last_id = kNoId;
    std::optional<int> game_scene;  ///< the room is open until there is one
    bool was_ready = false;
  };

  Session();

  State state;
  SessionEvents events;
  std::map<std::uint32_t, Listener> listeners;

  void begin(std::unique_ptr<Transport> transport, RoomPlan plan, bool hosting);
  void end(Ending ending);
  Identity* find(NetId id) const;

  void send_to_host(const Writer& message, Delivery delivery = Delivery::kReliable);
  void send_to(Connection peer, const Writer& message, Delivery delivery = Delivery::kReliable);
  void send_to_all(const Writer& message, Delivery delivery = Delivery::kReliable,
                   Connection except = Connection::kNobody);
  /// For what the host's own objects know already.
  void send_to_guests(const Writer& message) { send_to_all(message, Delivery::kReliable, Connection::kHost); }

  /// A component may turn out to be part of a spawned object; that is looked into when it first matters.
  void note_newcomer(Behaviour& behaviour);
  void enrol_newcomers();
  void announce_later(Behaviour& behaviour, std::function<void()> announce);

  enum class Role { kThing, kPlayer };
  Object& spawn(std::string_view path, const Pose& pose, Connection owner, Role role, const Builder& prepare);
  void spawn(Object& object, Connection owner);
  void set_owner(Identity& identity, Connection owner);
  void drop(Connection guest);
  bool everyone_ready() const;

 private:
  SystemOrder order() const override { return SystemOrder::kNetwork; }
  void begin_frame() override;
  void end_frame() override;

  bool listening() const { return state.transport && !state.loading; }
  void read_own(std::deque<Bytes>& queue, bool to_server);
  void handle(const Transport::Event& event);
  void dispatch(Connection from, ByteView bytes, bool to_server);
  Identity& attach(Object& object, NetId id, Connection owner, Role role);
  void on_scene_loaded(int index);

  void admit(Connection connection);
  void dismiss(Connection connection);
  void serve(Kind kind, Connection from, Reader& in);
  void welcome_to_scene(Connection connection, int index);
  Writer spawn_message(Identity& identity) const;
  void publish(Identity& identity);
  void publish_changes();

  void obey(Kind kind, Reader& in);
  void obey_spawn(Reader& in);
  void obey_scene_change(int index);

  std::vector<Ref<Behaviour>> newcomers_;
  Signal<> announcements_;
};

inline Session& session() { return system<Session>(); }

}  // namespace engine::net
