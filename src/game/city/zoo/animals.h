#pragma once

#include <string_view>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class BikeControl;

/// What an animal's animator knows: a state for its call, and a switch between standing and walking.
inline constexpr std::string_view kCallingState = "s", kWalkingSwitch = "Walking";

/// Lets an animal stroll and rest near where it began, for as long as its animator runs.
class Roaming final : public Component {
 public:
  double range = 15;  ///< units
  double pace = 2;    ///< units/s

 private:
  void on_start() override;
  void on_step() override;

  Random whim_;
  Vec3 home_, goal_;
  double rest_ = 0, patience_ = 0;  ///< seconds left of resting, and then of walking
};

/// Protects (`Mohafezat`) a free animal: whoever sends it flying has lost.
class Mohafezat_az_animal final : public Component {
  void on_start() override;
  void on_collision_enter(const Collision& collision) override;

  bool hurt_ = false;
};

/// The same for a mount that nobody rides, in single player.
class Mohafeze_Zarbe_Animals_Controler final : public Component {
 public:
  Ref<BikeControl> _bikeControl;

 private:
  void on_collision_enter(const Collision& collision) override;
  Routine teach_a_lesson();

  bool hurt_ = false;
};

}  // namespace game
