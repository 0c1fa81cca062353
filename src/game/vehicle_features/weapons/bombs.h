#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Rigidbody;
}

namespace game {

inline constexpr std::string_view Big_Atishe_Perefab = "Effects/Fire", SmokeEffect_Prerefab = "Effects/Black smoke";
inline constexpr std::string_view TarKesh_Prefab = "Effects/Shrapnel", kShellBurstTemplate = "Effects/Shell burst";

/// The shrapnel (`Tarkesh`) that an explosion throws.
struct Shrapnel {
  int min_Tarkesh_Rnd = 3, Max_Tarkesh_Rnd = 10;  ///< pieces; the upper bound is excluded
  Vec3 Min_Scale_Tarkesh{0.1}, Max_Scale_Tarkesh{5, 2, 5};
  double least_force = 0.001, ForceMove_Tarkesh = 1;
  double Timer_Destroy_tarkesh = 60;  ///< seconds

  void throw_from(Vec3 position) const;
};

/// A blast: a trigger that throws and blackens every body in it, once.
class On_Enter_Bomb final : public Component {
 public:
  /// Throws it up and away, in proportion to the factor.
  static void ApplyMissileHit(Rigidbody& rb, double Zarib_Force);

 private:
  void on_trigger_enter(Collider& other) override;
};

/// A bomb that hurts the first thing that it touches, and scatters shrapnel.
class On_Enter_Bomb_With_Tarkesh final : public Component {
 public:
  Shrapnel shrapnel;
  Ref<Object> gun;  ///< it is harmless to whatever carries that

 private:
  void on_enable() override { Is_Worked = false; }
  void on_collision_enter(const Collision& collision) override;

  bool Is_Worked = false;
};

/// An air-defence launcher, which lets its rockets go one by one.
class Padafand_Ramz final : public Component {
 public:
  std::vector<Ref<Object>> Tir;  ///< each is inactive until it is fired
  double Destroy_time = 20;      ///< seconds

  void Start_Shelick();
};

/// When enabled, carries its parent off along its nose, ever faster; the parent goes when this does.
class RocketMotor final : public Component {
  void on_enable() override;
  void on_frame() override;
  void on_destroy() override { object().parent()->destroy(); }

  double speed_ = 20;  ///< units/s
};

}  // namespace game
