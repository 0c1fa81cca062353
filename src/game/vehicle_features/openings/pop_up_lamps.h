#pragma once

#include "game/vehicle_features/openings/opening.h"

namespace game {

/// Pop-up headlamps. With a trigger beside it, they wink at a player who comes near.
class Re7_Manage final : public Component {
 public:
  Ref<Opening> lamps;
  Ref<Object> Lights;

  bool Statuse_Open_Or_Close() const { return lamps->is_open(); }
  bool Is_Statuse_light() const { return Lights->active_self(); }

  void Statuse_OpenOrClose(bool up);
  /// Lamps that are down rise first.
  void Statuse_light(bool on);

 private:
  void on_trigger_enter(Collider& other) override;
  Routine Ani_Lights();

  RoutineId show_{};
};

}  // namespace game
