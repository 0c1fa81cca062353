#pragma once

#include "engine/net/behaviour.h"
#include "game/vehicle/car.h"

namespace game {

/// The first component of a main car. The creator's id travels with the car itself, because some of its parts read
/// that player's saved values as soon as they are created.
class CarCreator final : public net::Behaviour {
 public:
  net::Synced<std::string> player_id{*this, "-1"};

 private:
  void on_create() override { object().require<Car>().NetId_LocalPlayer_Created_This_obj = player_id; }
};

}  // namespace game
