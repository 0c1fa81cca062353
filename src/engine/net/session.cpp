/*
 * Runs what host and guests share of a session: its beginning and end, the sending of messages and
 * the frame that reads them. begin_frame advances the tick, enrols new components, makes the
 * announcements and then reads; end_frame publishes the host's changes and flushes. What the host
 * sends to itself waits in own_commands and own_news instead of the transport, yet it ends in the
 * same dispatch, which picks serve or obey. The free functions at the end mostly ask or order the
 * one Session.
 */
#include "engine/core/log.h"
#include "engine/net/custom_message.h"
#include "engine/net/peer_warnings.h"
#include "engine/net/room_player.h"
#include "engine/net/session_state.h"
#include "engine/scene/scenes.h"

namespace engine::net {
namespace {

constexpr int kMostEventsInFrame = 2000;  ///< a flood must not stop the game

Identity* spawned_identity(const Object& object) {
  Identity* identity = object.get<Identity>();
  // end() resets the id before it destroys an object, so what is left of an ended session no
  // longer counts as spawned.
  return identity && identity->id != kNoId ? identity : nullptr;
}

void check_size(const Writer& message) {
  if (message.bytes().size() > kLargestMessage) throw std::length_error("a message is too long to send");
}

}  // namespace

Writer begin_message(Kind kind) { return Writer().write(static_cast<std::uint8_t>(kind)); }

Session::Session() { scene_loaded().connect(*this, &Session::on_scene_loaded); }

void Session::begin(std::unique_ptr<Transport> transport, RoomPlan plan, bool hosting) {
  end(Ending::kStopped);
  // Whatever is not named here starts from its default, so ids count from 1 again.
  state = {.transport = std::move(transport), .plan = std::move(plan), .hosting = hosting};
  if (!hosting) return;
  // Set before admit, which may spawn the room player: its components can then ask whether this
  // peer owns them.
  state.self = Connection::kHost;
  admit(Connection::kHost);
  events.connected();
}

void Session::end(Ending ending) {
  if (!state.transport) return;
  state.transport->flush();
  // The state is taken out first, so whatever runs below sees no session, a nested end() returns
  // at once, and the loop walks a map that nobody else can change.
  State last = std::exchange(state, {});
  last.transport.reset();
  for (const auto& [id, identity] : last.objects) {
    if (!identity) continue;
    identity->id = kNoId;
    identity->object().destroy();
  }
  // The host's scene change must not outlive the session; a load that the game began itself goes on.
  const bool own_load = scene_load_progress() && !last.loading;
  if (last.plan.offline_scene >= 0 && !own_load) load_scene(last.plan.offline_scene);
  events.ended(ending);
}

// Null for an unknown id, and also for an entry whose object is gone but has not been cleared out
// yet.
Identity* Session::find(NetId id) const {
  const auto entry = state.objects.find(id);
  return entry == state.objects.end() ? nullptr : entry->second.get();
}

void Session::send_to_host(const Writer& message, Delivery delivery) {
  check_size(message);
  // Only queued, so the command has not run when this returns. The delivery does not matter here,
  // as nothing in the queue gets lost.
  if (state.hosting) return state.own_commands.push_back(message.bytes());
  if (state.transport) state.transport->send(Connection::kHost, message.bytes(), delivery);
}

// For a guest there must be a running session, as the transport is not tested.
void Session::send_to(Connection peer, const Writer& message, Delivery delivery) {
  check_size(message);
  if (peer == Connection::kHost) return state.own_news.push_back(message.bytes());
  state.transport->send(peer, message.bytes(), delivery);
}

// Only the host has members, so on a guest or without a session this sends nothing.
void Session::send_to_all(const Writer& message, Delivery delivery, Connection except) {
  for (const auto& [peer, member] : state.members) {
    // What may be lost would only be stale by the end of a load.
    if (peer != except && (delivery == Delivery::kReliable || !member.loading)) send_to(peer, message, delivery);
  }
}

void Session::note_newcomer(Behaviour& behaviour) {
  if (state.transport) newcomers_.emplace_back(behaviour);
}

void Session::enrol_newcomers() {
  std::vector<Identity*> grown;
  // The list is swapped out first, so components that are noted while the others enrol wait for
  // the next call.
  for (const Ref<Behaviour>& newcomer : std::exchange(newcomers_, {})) {
    Identity* identity = newcomer ? newcomer->object().get_in_parents<Identity>() : nullptr;
    // An object that gained three components is listed once.
    if (identity && identity->id != kNoId && !std::ranges::count(grown, identity)) grown.push_back(identity);
  }
  for (Identity* identity : grown) identity->enrol_latecomers();
}

void Session::announce_later(Behaviour& behaviour, std::function<void()> announce) {
  announcements_.connect(behaviour, std::move(announce));
}

Identity& Session::attach(Object& object, NetId id, Connection owner, Role role) {
  auto& identity = object.add<Identity>(id, owner);
  identity.enrol();
  state.objects[id] = identity;
  // A later player takes the place of an earlier one, which is how the game player comes before
  // the room player in player_of.
  if (role == Role::kPlayer) state.players[owner] = object;
  if (object.get<RoomPlayer>()) object.keep_across_scenes();
  return identity;
}

void Session::begin_frame() {
  if (!state.transport) return;
  state.tick_time += real_frame_time();
  // The small margin lets frames that add up to a tick count as one despite rounding, such as
  // three of 1/60 s.
  state.tick_due = state.tick_time >= kTickTime - 1e-6;
  // At most one tick is owed. After a frame of 0.12 s, 0.07 would be left; it is cut to 0.05, so
  // the next frame ticks as well and the rest is forgotten.
  if (state.tick_due) state.tick_time = std::min(state.tick_time - kTickTime, kTickTime);
  enrol_newcomers();
  // Emptied before it is called, so what is announced meanwhile waits for the next frame.
  std::exchange(announcements_, {})();

  // The host's own news goes first: after a scene change no guest is heard until the host has loaded too.
  read_own(state.own_news, false);
  // listening() is asked again before each event, since the last one may have ended the session or
  // begun a scene load. The events not yet polled then stay in the transport.
  for (int count = 0; count < kMostEventsInFrame && listening(); ++count) {
    const auto event = state.transport->poll();
    if (!event) break;
    handle(*event);
  }
  read_own(state.own_commands, true);
  // News that the commands above caused reaches the host's own objects in this same frame.
  read_own(state.own_news, false);
}

void Session::read_own(std::deque<Bytes>& queue, bool to_server) {
  // The count is fixed at the start, so a handler that sends to itself cannot keep the loop going
  // for ever. The queue is tested as well, because a handler may replace the whole session and
  // leave it shorter.
  for (std::size_t due = queue.size(); due > 0 && !queue.empty() && listening(); --due) {
    // Moved out before the dispatch, whose handlers may add to the queue or clear it.
    const Bytes bytes = std::move(queue.front());
    queue.pop_front();
    dispatch(Connection::kHost, bytes, to_server);
  }
}

void Session::end_frame() {
  // Before the flush, so that the changes leave in this frame.
  if (state.hosting) publish_changes();
  if (state.transport) state.transport->flush();
}

void Session::handle(const Transport::Event& event) {
  using Type = Transport::Event::Type;
  guarded("network", [&] {
    if (event.type == Type::kMessage) return dispatch(event.peer, event.bytes, state.hosting);
    if (event.overran) {
      peer_warnings().warn(event.peer, fmt::format("dropped connection {}, which sends faster than it is read",
                                                   static_cast<int>(event.peer)));
    }
    if (event.type == Type::kDisconnected) return state.hosting ? dismiss(event.peer) : end(event.ending);
    // A guest does nothing here: it counts as connected only once the host's kWelcome has given it
    // a number.
    if (state.hosting) admit(event.peer);
  });
}

// A bad message costs only itself: both kinds of failure are caught and logged or warned of, and
// the session goes on. A first byte that is no known kind falls to the default case of serve or
// obey, which throws.
void Session::dispatch(Connection from, ByteView bytes, bool to_server) {
  try {
    Reader in(bytes);
    const auto kind = static_cast<Kind>(in.read<std::uint8_t>());
    to_server ? serve(kind, from, in) : obey(kind, in);
  } catch (const BadMessage& fault) {
    peer_warnings().warn(from,
                         fmt::format("dropped a message from connection {}: {}", static_cast<int>(from), fault.what()));
  } catch (const std::exception& failure) {
    log_failure("network", failure);
  }
  // Reached after a caught failure too, so sender() names nobody outside a handler.
  state.sender = Connection::kNobody;
}

Settings& settings() {
  static Settings current;
  return current;
}

void host_over(std::unique_ptr<Transport> transport, RoomPlan plan) {
  session().begin(std::move(transport), std::move(plan), true);
}

void join_over(std::unique_ptr<Transport> transport, RoomPlan plan) {
  session().begin(std::move(transport), std::move(plan), false);
}

void stop() { session().end(Ending::kStopped); }

bool is_active() { return session().state.transport != nullptr; }

bool is_host() { return session().state.hosting; }

// A guest that is still joining has a transport but no number yet, so is_active() is true and this
// is false.
bool is_connected() { return local_connection() != Connection::kNobody; }

Connection local_connection() { return session().state.self; }

std::vector<Connection> connections() {
  std::vector<Connection> all;
  for (const auto& [connection, member] : session().state.members) all.push_back(connection);
  return all;
}

Connection sender() { return session().state.sender; }

int listening_port() { return is_host() ? session().state.transport->port() : 0; }

bool tick_due() { return session().state.tick_due; }

Object* player_of(Connection connection) {
  const auto& players = session().state.players;
  const auto player = players.find(connection);
  return player == players.end() ? nullptr : player->second.get();
}

Object* local_player() { return player_of(local_connection()); }

Object& spawn(std::string_view path, const Pose& pose, Connection owner, const Builder& prepare) {
  // Off the host this makes a plain local object, which has no id and which the other peers do not
  // hear of.
  return is_host() ? session().spawn(path, pose, owner, Session::Role::kThing, prepare)
                   : instantiate(path, pose, prepare);
}

void spawn(Object& object, Connection owner) {
  // An object that already has an Identity is left alone, so a second call gives it no second id.
  if (is_host() && !object.get<Identity>()) session().spawn(object, owner);
}

void set_owner(Object& object, Connection owner) {
  if (Identity* identity = spawned_identity(object); identity && is_host()) session().set_owner(*identity, owner);
}

NetId id_of(const Object& object) {
  const Identity* identity = spawned_identity(object);
  return identity ? identity->id : kNoId;
}

Connection owner_of(const Object& object) {
  const Identity* identity = spawned_identity(object);
  return identity ? identity->owner : Connection::kNobody;
}

Object* find_object(NetId id) {
  const Identity* identity = session().find(id);
  return identity && !identity->object().being_destroyed() ? &identity->object() : nullptr;
}

SessionEvents& events() { return session().events; }

Traffic traffic() { return is_active() ? session().state.transport->traffic() : Traffic{}; }

bool everyone_ready() { return session().everyone_ready(); }

void detail::send_custom(std::string_view name, const Writer& payload) {
  // The host hears it too, through own_news, as nobody is excepted.
  session().send_to_all(begin_message(Kind::kCustom).write(hash_name(name)).append(payload.bytes()));
}

void detail::listen_for_custom(std::string_view name, const Tracked& owner, std::function<void(Reader&)> receive) {
  // One listener for each name: a later one replaces the former.
  session().listeners[hash_name(name)] = {owner, std::move(receive)};
}

}  // namespace engine::net
