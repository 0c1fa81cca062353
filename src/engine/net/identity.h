#pragma once

#include <deque>
#include <map>

#include "engine/net/behaviour.h"

namespace engine::net {

/// What spawning adds to an object: its id, its owner, and the table of its networked components.
class Identity final : public Component {
 public:
  using Key = std::uint32_t;

  Identity(NetId id, Connection owner) : id(id), owner(owner) {}

  NetId id;  ///< `kNoId` once the session has let go of the object
  Connection owner;

  /// Seconds that the news of a new owner may take to reach a peer. Until it has, or this has passed, what the peer
  /// sends is judged by the owner before: a former owner that never says it has heard loses the object all the same.
  static constexpr double kOwnerNewsTime = 0.3;

  /// On the host: a new owner, whose news is on its way to that peer.
  void tell_of_owner(Connection peer, Connection before, Connection after);
  void owner_heard_by(Connection peer);
  void forget_peer(Connection peer) { owners_unheard_.erase(peer); }
  /// The owner as that peer knows it now. What it sends is judged by that: its commands sent while it still owned the
  /// object are its own.
  Connection owner_known_to(Connection peer) const;

  /// Gives a key to each networked component below that has none yet, and returns those.
  std::vector<Behaviour*> enrol();
  /// `enrol` for components that were built after the spawn: their synced fields have to catch up.
  void enrol_latecomers();
  /// Null if this peer has not built that component, or has removed it.
  Behaviour* find(Key key);

  void tell_spawned() { tell(&Behaviour::on_spawned); }
  void tell_owner_changed() { tell(&Behaviour::on_owner_changed); }
  void receive_call(Reader& in, bool as_command);

  enum class Fields { kAll, kChanged };
  /// One block for each component that has such fields: its key, the block's size, a mask, and the values.
  Writer write_fields(Fields which);
  void read_fields(Reader& in, bool tell_components);
  void resend_fields(Key key);

 private:
  void enrol_below(Object& object, Key path, std::vector<Behaviour*>& enrolled);
  void tell(void (Behaviour::*hook)());

  struct News {
    Connection owner;
    double told_at;  ///< seconds, unscaled
  };
  struct Unheard {
    Connection known;
    std::deque<News> coming;  ///< oldest first
    int overdue = 0;          ///< news taken as heard without the peer saying so, whose word is still to come
  };
  static bool is_overdue(const News& news);
  std::map<Connection, Unheard> owners_unheard_;
  /// A removed component keeps its entry, so that no other ever takes its key.
  std::map<Key, Ref<Behaviour>> members_;
  std::vector<Ref<Behaviour>> members_in_order_;
};

}  // namespace engine::net
