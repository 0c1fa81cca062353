#pragma once

#include "engine/net/behaviour.h"

namespace engine::net {

/// A connection's place in the room. It lives as long as the connection, across scenes. See `RoomPlan`.
class RoomPlayer : public Behaviour {
 public:
  Synced<bool> ready{*this};
  Synced<int> slot{*this};  ///< 0..5, the lowest that was free

  Command<bool> set_ready{*this, "set_ready", [this](bool is_ready) { ready = is_ready; }};
};

/// On the host: the room is open, and everybody in it is ready.
bool everyone_ready();

}  // namespace engine::net
