#pragma once

#include "engine/render/camera.h"
#include "game/game.h"

namespace game {

/// Keeps a text in the world readable from wherever the player looks.
class FacesCamera final : public Component {
  void after_frame() override {
    if (const Camera* camera = main_camera()) object().set_rotation(camera->object().rotation());
  }
  /// After the cameras have moved.
  int order() const override { return 100; }
};

/// Marks the driver's name above a car.
class Vhicle_Player_Text_Name final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Vhicle_Player_Text_Name";
};

}  // namespace game
