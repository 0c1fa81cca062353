#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Keeps scenery of unit radius round the camera, beyond the haze, where it can never be reached. Fog and cloud
/// hide it.
class Horizon final : public Component {
 public:
  double ground_level = 0;

 private:
  void after_frame() override;
  int order() const override { return 2000; }
};

}  // namespace game
