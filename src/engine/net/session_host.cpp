/*
 * Keeps the group and its objects on the host, and tells the guests of both. New objects are
 * published at once, while destroyed ones and changed fields are found by publish_changes at the
 * end of a frame. change_scene closes the room and marks every member as loading; each gets its
 * game player when its kSceneLoaded arrives at welcome_to_scene. Commands pass through serve,
 * which checks them against the owner that the sender knows of.
 */
#include "engine/net/room_player.h"
#include "engine/net/session_state.h"

namespace engine::net {

void Session::admit(Connection connection) {
  if (state.members.contains(connection)) return;
  // The host is a member as well, so there is room for five guests.
  if (state.game_scene || state.members.size() >= kMostPlayers) return state.transport->refuse(connection);

  // The lowest free slot: with 0, 1 and 3 taken, this stops at 2.
  int slot = 0;
  while (std::ranges::any_of(state.members, [&](const auto& entry) { return entry.second.slot == slot; })) ++slot;
  // Entered before the spawn below, which would otherwise find no such member and leave the player
  // unowned.
  state.members[connection].slot = slot;
  if (connection != Connection::kHost) {
    // This has to be the first message, as a guest refuses any other before it.
    send_to(connection, begin_message(Kind::kWelcome).write(connection));
    // Only the objects so far. The guest's own room player is spawned afterwards and reaches it
    // through publish, so nothing is sent twice.
    for (const auto& [id, identity] : state.objects) {
      if (identity) send_to(connection, spawn_message(*identity));
    }
  }
  if (!state.plan.room_player.empty()) {
    spawn(state.plan.room_player, {}, connection, Role::kPlayer, [&](Object& player) {
      // Set while the player is being prepared, so the slot travels in the spawn message.
      player.require<RoomPlayer>().slot = slot;
      state.members[connection].room_player = player;
    });
  }
  events.joined(connection);
}

void Session::dismiss(Connection connection) {
  if (!state.members.contains(connection)) return;
  events.left(connection);
  const auto member = state.members.extract(connection);
  // A handler of left may have dropped this connection itself, and then the work is done.
  if (!member) return;
  for (Object* player : {member.mapped().room_player.get(), player_of(connection)}) {
    if (player) player->destroy();
  }
  state.players.erase(connection);
  // Walks a copy, because the handlers that set_owner calls may spawn objects and so change the
  // map.
  for (const auto& [id, identity] : std::map(state.objects)) {
    if (identity) identity->forget_peer(connection);
    if (identity && identity->owner == connection && !identity->object().being_destroyed()) {
      set_owner(*identity, Connection::kNobody);
    }
  }
}

void Session::drop(Connection guest) {
  if (!state.hosting || guest == Connection::kHost || !state.members.contains(guest)) return;
  state.transport->refuse(guest);
  dismiss(guest);
}

void Session::serve(Kind kind, Connection from, Reader& in) {
  // Messages of a connection that was dropped or never admitted are ignored without a warning.
  if (!state.members.contains(from)) return;
  switch (kind) {
    case Kind::kCommand: {
      // The object may have been destroyed while its command was on the way.
      Identity* identity = find(in.read<NetId>());
      if (!identity || identity->object().being_destroyed()) return;
      // When an object passes from guest 2 to guest 3, commands that guest 2 sent before it heard
      // of this are still accepted, until its kOwnerHeard arrives.
      if (identity->owner_known_to(from) != from)
        throw BadMessage("a command for an object that the sender does not own");
      state.sender = from;
      return identity->receive_call(in, true);
    }
    case Kind::kSceneLoaded: return welcome_to_scene(from, std::get<0>(in.read_to_end<int>()));
    case Kind::kOwnerHeard: {
      if (Identity* identity = find(std::get<0>(in.read_to_end<NetId>()))) identity->owner_heard_by(from);
      return;
    }
    case Kind::kFieldsWanted: {
      const auto [id, key] = in.read_to_end<NetId, Identity::Key>();
      if (Identity* identity = find(id)) identity->resend_fields(key);
      return;
    }
    default: throw BadMessage("not a message for a host");
  }
}

void Session::welcome_to_scene(Connection connection, int index) {
  Member& member = state.members.at(connection);
  // Each change of scene is answered once, so a repeated report brings no second player. If scene
  // 4 was ordered while a guest still loaded 3, its report of 3 is refused and that of 4 counts.
  if (!member.loading || index != state.game_scene) throw BadMessage("a scene that nobody asked for");
  member.loading = false;
  if (state.plan.game_player.empty()) return;
  const Pose pose = state.plan.start_pose ? state.plan.start_pose(member.slot) : Pose{};
  spawn(state.plan.game_player, pose, connection, Role::kPlayer, {});
}

Object& Session::spawn(std::string_view path, const Pose& pose, Connection owner, Role role, const Builder& prepare) {
  if (!state.members.contains(owner)) owner = Connection::kNobody;
  Object& object = instantiate(path, pose, [&](Object& made) {
    // Counted up before use, so the first id is 1 and never kNoId.
    Identity& identity = attach(made, ++state.last_id, owner, role);
    // Runs before publish, or the fields that it sets would be missing from the spawn message.
    if (prepare) prepare(made);
    // Before any `on_create`, whose calls must find the object on the other side.
    publish(identity);
  });
  object.require<Identity>().tell_spawned();
  return object;
}

void Session::spawn(Object& object, Connection owner) {
  // The other peers build their copies from the template's path, so there has to be one.
  if (object.template_path().empty()) throw std::logic_error(object.name() + " was not made from a template");
  if (!state.members.contains(owner)) owner = Connection::kNobody;
  Identity& identity = attach(object, ++state.last_id, owner, Role::kThing);
  publish(identity);
  identity.tell_spawned();
}

void Session::set_owner(Identity& identity, Connection owner) {
  if (!state.members.contains(owner)) owner = Connection::kNobody;
  const Connection before = std::exchange(identity.owner, owner);
  // Nothing is sent if the owner stays the same, so no peer has to confirm it.
  if (before == owner) return;
  // Each peer's commands already on their way were sent by the owner that it knew of.
  for (const auto& [peer, member] : state.members) identity.tell_of_owner(peer, before, owner);
  send_to_guests(begin_message(Kind::kOwner).write(identity.id, owner));
  // The host is not sent kOwner, so its confirmation is queued here, behind the commands that it
  // gave under the former owner.
  state.own_commands.push_back(begin_message(Kind::kOwnerHeard).write(identity.id).bytes());
  identity.tell_owner_changed();
}

// attach must have run before, since it enters the player that the third value is compared with.
Writer Session::spawn_message(Identity& identity) const {
  const Object& object = identity.object();
  return begin_message(Kind::kSpawn)
      .write(identity.id, identity.owner, player_of(identity.owner) == &object, object.template_path(),
             object.position(), object.rotation())
      .append(identity.write_fields(Identity::Fields::kAll).bytes());
}

void Session::publish(Identity& identity) { send_to_guests(spawn_message(identity)); }

void Session::publish_changes() {
  // An emptied Ref shows that an object was destroyed, so destroy() on the host is enough to end
  // the copies. Every entry that remains is alive, which is why the loop below does not test for
  // null.
  std::erase_if(state.objects, [this](const auto& entry) {
    if (!entry.second) send_to_guests(begin_message(Kind::kDespawn).write(entry.first));
    return !entry.second;
  });
  if (state.tick_due) {
    for (const auto& [id, identity] : state.objects) {
      const Writer changes = identity->write_fields(Identity::Fields::kChanged);
      if (!changes.bytes().empty()) send_to_guests(begin_message(Kind::kFields).write(id).append(changes.bytes()));
    }
  }
  const bool ready = everyone_ready();
  // Fires only on the change from not ready to ready. If a guest takes its readiness back and
  // gives it again, it fires again.
  if (std::exchange(state.was_ready, ready) != ready && ready) events.everyone_ready();
}

// A member without a living room player counts as not ready, so a plan without a room player never
// gets there.
bool Session::everyone_ready() const {
  return state.hosting && !state.game_scene && std::ranges::all_of(state.members, [](const auto& entry) {
           const Ref<Object>& player = entry.second.room_player;
           const RoomPlayer* seat = player ? player->get<RoomPlayer>() : nullptr;
           return seat && seat->ready;
         });
}

void drop(Connection guest) { session().drop(guest); }

void change_scene(int index) {
  Session::State& state = session().state;
  if (!state.hosting) return;
  state.game_scene = index;
  // This includes the host, which gets the order through own_news and loads like a guest. Until a
  // member reports its scene, unreliable messages to it are left out.
  for (auto& [connection, member] : state.members) member.loading = true;
  session().send_to_all(begin_message(Kind::kChangeScene).write(index));
}

}  // namespace engine::net
