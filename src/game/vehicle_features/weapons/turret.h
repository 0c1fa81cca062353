#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

class Mavik_CarControllerV3;

/// The turning part of a car's roof gun.
class Rotate_Tank final : public Component {
 public:
  double Max_X_Rotate_Rang = 15;  ///< degrees of pitch, either way

  /// The turret of that car or of its trailer; null if there is none.
  static Rotate_Tank* of(const Mavik_CarControllerV3& car);

  /// Holds "u", "d", "l" or "r"; "" lets go.
  void Change_Rotate(std::string_view Action_f) { Direct = Action_f; }
  /// Pitch and yaw.
  void turn_to(Vec3 local_euler);

 private:
  void on_step() override;

  std::string Direct;
  double rotation_x = 0, rotation_y = 0;  ///< degrees
};

}  // namespace game
