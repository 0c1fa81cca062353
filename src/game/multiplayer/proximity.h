#pragma once

#include "engine/physics/rigidbody.h"
#include "game/game.h"

namespace game {

class BoardingTrigger;

/// On a child of a networked vehicle, which has it active only while it is parked. With no player near, the vehicle
/// is only the simple mesh on this child, and has no physics.
class Optimize_Multiplayer final : public Component {
 public:
  static constexpr double kNearZone = 220;  ///< units

  /// Gives this object its simple mesh, like the vehicle as it looks now.
  std::function<void(Object&)> dress_proxy;
  bool Is_Statuse_op = false;  ///< reduced

  void Set_Statuse_op(bool reduced);

 private:
  void on_enable() override { call_every("look_around", 0.2, 0.2, &Optimize_Multiplayer::look_around); }
  void on_disable() override;
  void look_around();

  std::vector<Ref<Object>> Chileds_Player;  ///< what it has switched off
  Freeze freeze_before_;
  bool gravity_before_ = true;
};

/// A trigger round a vehicle that another player drives: it offers this player's walker a ride.
class Detect_PVH final : public Component {
 public:
  /// That vehicle's, made inactive on first use.
  static Detect_PVH& of(BoardingTrigger& trigger);

 private:
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void on_disable() override { hidebtn(); }
  void ShowBtn();
  void hidebtn();
  BoardingTrigger& boarding() const;
};

}  // namespace game
