#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"
#include "game/phone_media/zones.h"

// What is there in full only while the player is near.
namespace game {

/// Stands in for a parked vehicle, as the simple mesh on its own object. The vehicle is built when it is first needed,
/// and is hidden again, wherever it was left, once the player has gone. The object has the vehicle's name.
class optimizecar final : public Component {
 public:
  double reach = 90;  ///< units from the player's body
  std::function<Object&(const Pose&)> build_vehicle;
  /// Makes the mesh look as the vehicle does now.
  std::function<void(Object& placeholder, const Object& vehicle)> redress;

  /// Null if no vehicle of that name has one.
  static optimizecar* named(std::string_view name);

  /// Builds the vehicle, hidden, unless that has happened.
  void prepare();
  void show_vehicle(bool shown);
  bool shows_vehicle() const { return player && player->active_self(); }

 private:
  void on_start() override { call_every("look_around", 0, 0.1, &optimizecar::look_around); }
  void look_around();
  void Timer_Set_Active_IsKinamtice_for_multiplayer() const;

  Ref<Object> player;  ///< the full vehicle
  bool prepared_ = false;
  bool is_isKinematiced_For_MultiPlayer = false;
};

/// A zone whose children are shown while the player is inside.
class OptimzeObj final : public PlayerZone {
  void entered() override { show(true); }
  void left() override { show(false); }
  void show(bool shown);

  bool State = false;
};

}  // namespace game
