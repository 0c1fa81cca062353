#pragma once

#include "engine/scene/object.h"
#include "game/player/drag_reporter.h"
#include "game/vehicle/camera/clear_view.h"

namespace engine {
class Rigidbody;
}
namespace engine::ui {
class Text;
}

namespace game {

/// Follows the walker. The player orbits it; it sways with speed, and where a solid is in the way it rises, swings
/// round it or comes closer, keeping the walker in view.
class PlayerCamera final : public Component, public DragTurned {
 public:
  static constexpr int kNextPreset = -1;
  static constexpr double kOnlyTurns = -1111;  ///< as `cameraDistance`: it stays where it is

  Ref<Object> target;
  std::uint32_t lineOfSightMask = 0;
  double smoothTime = 0.15, smoothRotate = 0.1;  ///< seconds: of the angles, and of the offset
  double xSpeed = 150, ySpeed = 150;             ///< degrees in 50 frames
  double yMinLimit = -40, yMaxLimit = 60;        ///< degrees of pitch
  double cameraDistance = 2.5;                   ///< units; negative is ahead of the target
  Vec3 targetOffset;
  int i_change_camera = 0;                   ///< the preset, 0..5
  Ref<Object> _Mosafer_Target;               ///< another player's vehicle that offers a ride
  std::vector<Ref<Object>> walker_controls;  ///< those that move the walker itself, which a passenger does without

  void Set_Rigibody();
  void Set_Statuse_Cam(int Force_Camera_Number);
  /// The next preset; the label shows its number.
  void Set_Statuse_Cam_Click(Ref<ui::Text> label);
  void Set_fiedofview(double field_of_view);
  void OnDrag(Vec2 moved) override;

  void Get_To_PVH_Click_ui();
  void PVH_Get_Off_Btn_Click_ui();

 private:
  void on_enable() override { Set_Statuse_Cam(0); }
  void on_disable() override { clear_.let_go(); }
  void on_start() override;
  void after_frame() override;

  void orbit(Vec2 stick);

  Ref<Rigidbody> controller;  ///< its speed makes the sway
  double x = 0, y = 0;        ///< yaw and pitch
  double xSmooth = 0, ySmooth = 0, zSmooth = 0;
  double xSmooth2 = 0, ySmooth2 = 0;  ///< the stick, smoothed
  double distance = 10;
  Vec3 targetPos;
  double xVelocity = 0, yVelocity = 0, zVelocity = 0, xSmooth2Velocity = 0, ySmooth2Velocity = 0, distanceVelocity = 0;
  Vec3 posVelocity;
  ClearView clear_;
};

}  // namespace game
