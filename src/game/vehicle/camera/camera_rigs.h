#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/player/body_markers.h"

namespace game {

class Mavik_CarControllerV3;

/// Marks where in a car the driving camera sits in the first-person view.
class Mavik_HoodCamera final : public Component {};

/// The roadside view: waits ahead of the car, zooms after it, and jumps ahead again when left behind.
class Mavik_FixedCamera final : public Component {
 public:
  double maxDistance = 50;                  ///< units
  double minimumFOV = 20, maximumFOV = 60;  ///< degrees

  /// Turns after the car for one frame, and gives the field of view that frames it.
  double track(Mavik_CarControllerV3& car);
  void ChangePosition(Mavik_CarControllerV3& car);
};

/// The cinematic view: a rig that swings round to the car's front, with the camera on its moving `pivot`.
class Mavik_CinematicCamera final : public Component {
 public:
  Ref<Object> pivot;
  double targetFOV = 60;  ///< degrees

  /// Follows the car for one frame.
  void track(Mavik_CarControllerV3& car);
};

/// The cinematic rig's pivot: glides through a round of shots of the car, each with its own lens.
class Mavik_FOVForCinematicCamera final : public Component {
 public:
  struct Shot {
    Vec3 from, to;    ///< from the car: x to its left, z behind it
    double FOV = 30;  ///< degrees
  };

  std::vector<Shot> shots;
  double shot_time = 5;  ///< seconds

 private:
  void on_frame() override;

  double time_ = 0;
};

/// On a body form of a car: while it shows, the next boarding uses these camera values.
class Change_ViewCam_Car_WithOnenable final : public Component, public CarView {
 private:
  void on_enable() override;
};

/// Beside a camera: shows one object while that is enabled, and another while it is not.
class Camobjectkrook final : public Component {
 public:
  Ref<Object> Isactive_intrnalcamera, Isactive_widecamera;

  void Chek_camera();
};

/// Circles a car on show by itself; a drag takes over for a second.
class Mavik_CameraCarSelection final : public Component {
 public:
  Ref<Object> target;
  double distance = 10;                    ///< units
  double xSpeed = 250, ySpeed = 120;       ///< degrees for 50 pixels
  double yMinLimit = -20, yMaxLimit = 80;  ///< degrees

  /// By a finger's move, in pixels right and up.
  void OnDrag(Vec2 delta);

 private:
  void on_start() override;
  void after_frame() override;

  double x = 0, y = 0;      ///< yaw and pitch
  double selfTurnTime = 1;  ///< seconds since the last drag
};

}  // namespace game
