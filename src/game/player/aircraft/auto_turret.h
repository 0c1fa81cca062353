#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Tank_Script;

/// A gun turret that now and then sounds a warning and sweeps its fire across the ground, each time the other way.
class Auto_Tir_Bar_Work final : public Component {
 public:
  double rotateTime = 10;  ///< seconds for a sweep
  double rotateDegrees = 60;
  double Time_auto_start_and_repeat = 20;  ///< seconds
  double Gap_repeat_Shoot = 0.3;           ///< seconds
  int Power_Shoot = 90;                    ///< units/s
  bool Play_Sound_Last_Shelik = true;      ///< the warning, and five seconds to get away
  Ref<Tank_Script> _tank;

 private:
  void on_start() override { frist_qure = object().local_rotation(); }
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  void start_rotate_timer();
  Routine RotationCoroutine(double duration, double angle);

  std::optional<Quat> frist_qure;  ///< how it stands at rest
  bool is_rotated = false;
  bool is_Run_Rotate = false;  ///< it fires only then
  double timer = 0;            ///< seconds since the last shot
};

}  // namespace game
