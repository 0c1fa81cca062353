#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Rigidbody;
class Wheel;
}  // namespace engine

namespace game {

class Mavik_CarControllerV3;

/// What a trailer does when it is hitched and let go: its legs, lamps, wheels and the towing camera's figures.
class Triler_Conect final : public Component {
 public:
  Ref<Rigidbody> Rb;                  ///< its own, or its holder's
  std::vector<Ref<Object>> _Rotates;  ///< the wheels as drawn
  std::vector<Ref<Wheel>> WheelColliders;
  std::optional<Vec3> Anchor;  ///< on the car, instead of the car's own
  double Min = -50, Max = 50;  ///< degrees
  double normalTPSDistance = 22, maxTPSDistance = 65, normalTPSHeight = 4, maxTPSHeight = 15;  ///< units
  double distanceSmooth = 11, heightSmooth = 5;
  std::vector<Ref<Object>> Payeh_Neghdarandeh;  ///< the legs that it stands on alone
  Ref<Object> lamps;                            ///< lit while it is hitched
  double Power_Wheelcolider = 0.1;              ///< N·m
  double Timer_without_freaze = 0.5;            ///< seconds

  bool is_joined = false;
  Ref<Mavik_CarControllerV3> _car;

  void Set_Statuse(bool is_concet, Mavik_CarControllerV3& car);

 private:
  void on_start() override;
  void on_step() override;

  /// In multiplayer a loose trailer settles for a moment and then stands frozen, alike on every phone.
  void begin_freezing();
  void set_frozen(bool frozen);
};

/// On the own car: turns the trailer that the garage fitted into a body of its own, once the car is in the city.
class Manage_Triler_MultiPlayer final : public Component {
 public:
  static constexpr std::string_view Prefab_triler_main = "Trailers/Holder";

  std::string_view selector;
  Ref<Object> _Bar;  ///< carries the trailer's looks, if there are any
  /// Gives the looks wheels, colliders and a link.
  std::function<Triler_Conect&(Object& looks)> make_towable;

  /// False if there is no trailer to give.
  bool hand_over(Object& holder);

 private:
  void on_start() override;
  void timer();
  bool has_trailer() const;

  bool handed_over_ = false;
};

/// The body that a car's own trailer moves into. In multiplayer the host spawns it.
class Triler_spawn_multiplayer final : public Component {
 public:
  void set(Mavik_CarControllerV3& car);

 private:
  void on_create() override;
};

/// Places the trailers that stand about the city. In multiplayer the host does so for everybody.
class TrailerYard final : public Component {
 public:
  std::vector<std::pair<std::string, Pose>> trailers;  ///< by template

 private:
  void on_start() override;
};

}  // namespace game
