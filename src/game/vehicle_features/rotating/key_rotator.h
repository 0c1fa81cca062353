#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// For trying out a hinge: the right arrow key swings its object shut about the upright, and the left one open.
class testrotate final : public Component {
 public:
  double rotateTime = 2;  ///< seconds
  double rotateDegrees = 60;

  void Open_Mirror_Click() { swing(true); }
  void Close_Mirror_Click() { swing(false); }

 private:
  void on_frame() override;
  void swing(bool open);

  bool Is_open = true;
  RoutineId rotating{};
};

}  // namespace game
