#pragma once

#include "engine/render/camera.h"
#include "game/game.h"

namespace game {

/// Keeps a text in the world readable from wherever the player looks. Nearer than `kFullSizeWithin` it shrinks with the
/// distance, so that a tag that passes the camera never looks bigger than from there.
class FacesCamera final : public Component {
 public:
  static constexpr double kFullSizeWithin = 12;  ///< units

 private:
  void after_frame() override {
    const Camera* camera = main_camera();
    if (!camera) return;
    object().set_rotation(camera->object().rotation());
    const double away = distance(camera->object().position(), object().position());
    object().set_local_scale(Vec3(std::min(1.0, away / kFullSizeWithin)));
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
