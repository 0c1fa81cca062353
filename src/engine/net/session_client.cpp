/*
 * Carries out what the host tells this peer by changing the local copies of objects, owners and
 * fields to match. The host runs obey too, for the news that it sends itself. A guest must first
 * receive kWelcome, and a scene change stops the reading of messages until on_scene_loaded clears
 * state.loading.
 */
#include "engine/net/peer_warnings.h"
#include "engine/net/session_state.h"
#include "engine/scene/scenes.h"

namespace engine::net {
namespace {

constexpr std::size_t kMostObjects = 512;  ///< far more than a game spawns
constexpr double kFarthestSpawn = 1e6;     ///< units from the origin

}  // namespace

void Session::obey(Kind kind, Reader& in) {
  // Throws in two cases: a welcome when already connected, and anything else before the welcome.
  if ((kind == Kind::kWelcome) == is_connected()) throw BadMessage("a message out of turn");
  // An unknown id is no fault: this peer's copy may have gone with its scene.
  switch (kind) {
    case Kind::kWelcome: {
      const auto [self] = in.read_to_end<Connection>();
      // kNobody is 0 and kHost is 1, so the lowest number a guest can have is 2.
      if (self <= Connection::kHost) throw BadMessage("not a guest's number");
      state.self = self;
      return events.connected();
    }
    case Kind::kSpawn: return obey_spawn(in);
    case Kind::kDespawn: {
      const auto entry = state.objects.extract(std::get<0>(in.read_to_end<NetId>()));
      if (entry && entry.mapped()) entry.mapped()->object().destroy();
      return;
    }
    case Kind::kOwner: {
      const auto [id, owner] = in.read_to_end<NetId, Connection>();
      // Answered even if the object is gone here, because the host judges this peer's commands by
      // the owner that it has heard of.
      send_to_host(begin_message(Kind::kOwnerHeard).write(id));
      Identity* identity = find(id);
      if (identity && std::exchange(identity->owner, owner) != owner) identity->tell_owner_changed();
      return;
    }
    case Kind::kFields:
      if (Identity* identity = find(in.read<NetId>())) identity->read_fields(in, true);
      return;
    case Kind::kRemoteCall:
      if (Identity* identity = find(in.read<NetId>())) identity->receive_call(in, false);
      return;
    case Kind::kCustom: {
      const auto entry = listeners.find(in.read<std::uint32_t>());
      if (entry == listeners.end() || !entry->second.owner) throw BadMessage("nobody listens for it");
      // A copy, since the handler may register the same name again and so replace the function
      // while it runs.
      const Listener listener = entry->second;
      return listener.receive(in);
    }
    case Kind::kChangeScene: return obey_scene_change(std::get<0>(in.read_to_end<int>()));
    default: throw BadMessage("not a message for a client");
  }
}

void Session::obey_spawn(Reader& in) {
  const auto id = in.read<NetId>();
  const auto owner = in.read<Connection>();
  const Role role = in.read<bool>() ? Role::kPlayer : Role::kThing;
  const auto path = in.read<std::string>();
  const Pose pose{in.read<Vec3>(), in.read<Quat>()};
  // All checks come before instantiate, so a refused message leaves no object behind.
  if (id == kNoId || find(id)) throw BadMessage("an id that is not free");
  if (!has_template(path)) throw BadMessage("an unknown template");
  if (length(pose.position) > kFarthestSpawn) throw BadMessage("a place outside the world");
  // Dead entries go first, so that the limit counts living objects only.
  std::erase_if(state.objects, [](const auto& entry) { return !entry.second; });
  std::erase_if(state.players, [](const auto& entry) { return !entry.second; });
  if (state.objects.size() >= kMostObjects) throw BadMessage("too many objects");

  Object& object = instantiate(path, pose, [&](Object& made) {
    Identity& identity = attach(made, id, owner, role);
    try {
      // The rest of the message is the fields. If they are bad, the object still stays, with a
      // warning.
      identity.read_fields(in, false);
    } catch (const BadMessage& fault) {
      peer_warnings().warn(Connection::kHost, fmt::format("{} came with bad fields: {}", path, fault.what()));
    }
  });
  object.require<Identity>().tell_spawned();
}

void Session::obey_scene_change(int index) {
  try {
    load_scene_in_background(index);
  } catch (const std::runtime_error& failure) {
    throw BadMessage(failure.what());
  }
  // Set only once the load has begun; after a failure this peer goes on listening.
  state.loading = index;
}

// With scene 3 awaited, loading 3 reports to the host, while loading 5 only lets messages flow
// again.
void Session::on_scene_loaded(int index) {
  // If the game loaded another scene instead, it has left the ride; messages must not wait for ever.
  if (std::exchange(state.loading, std::nullopt) == index) send_to_host(begin_message(Kind::kSceneLoaded).write(index));
}

}  // namespace engine::net
