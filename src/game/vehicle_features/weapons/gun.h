#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// A gun on a car, an aircraft or a turret. It fires the shells of its pool in turn, along its object's forward axis.
class Tank_Script final : public Component {
 public:
  enum class Type_Script { Car, Airplane, autotirbar };
  static constexpr int kUsualPower = -1;

  explicit Tank_Script(Type_Script type) : _typeScript(type) {}

  Ref<Object> Pool_Bullet;  ///< its children are the shells

  /// The shell's speed in units/s, or `kUsualPower` for what suits the kind of gun.
  void Shoot(int Power_Shoot_f);

 private:
  void on_start() override;
  void on_enable() override { set_active(Pool_Bullet, true); }
  void on_disable() override { set_active(Pool_Bullet, false); }
  void on_destroy() override;

  Type_Script _typeScript;
  std::size_t Selected_Bullet = 0;
};

/// A shell, which goes back to its pool a minute after it was fired.
class bullet_Script final : public Component {
 public:
  bool Dont_add_Force = false;

  /// Units/s.
  void Shoot(int NubmerForce);

 private:
  void on_disable() override { cancel_calls(); }
  void Destroy_Bullet() { object().set_active(false); }
};

}  // namespace game
