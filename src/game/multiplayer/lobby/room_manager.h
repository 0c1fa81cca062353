#pragma once

#include "engine/net/discovery.h"
#include "game/game.h"

namespace game {

/// What a group is made of, and where its players start in the city.
net::RoomPlan room_plan();

/// Sees a group through the scenes. It is made on the first visit to the lobby, and lasts until a shared ride is left
/// for the garage.
class NetworkRoomManagerExt final : public Component {
 public:
  /// Lets the group be found while this player hosts it; one who comes after the start is then told why it is too late.
  void advertise() { discovery_->advertise(); }

 private:
  void on_create() override;
  void on_ended(net::Ending ending);
  void on_scene(int index);

  Ref<net::Discovery> discovery_;
  bool rode_ = false;  ///< this group's city has been loaded
};

/// Opens the room scene, or passes through it from a shared ride to the garage.
class Load_Force_Scen_City final : public Component {
 public:
  Ref<Object> lobby;  ///< hidden at first

 private:
  void on_start() override;
};

}  // namespace game
