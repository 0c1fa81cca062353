#pragma once

#include "engine/scene/object.h"
#include "game/game.h"
#include "game/vehicle/camera/clear_view.h"

namespace engine {
class Camera;
}

namespace game {

class Mavik_CarControllerV3;
class Mavik_CinematicCamera;
class Mavik_FixedCamera;
class Mavik_HoodCamera;

/// The driving views, in the order of their cycle.
enum class CameraMode {
  TPS,                      ///< behind the car
  FIXED,                    ///< from the roadside
  CINEMATIC,                ///< circling the car; high and far in a shared game
  FPS,                      ///< from the driver's seat or the hood
  Dont_move_with_Rotate,    ///< stays in place and turns after the car
  TPS_without_fiedoffview,  ///< far behind, through a long lens
  Dont_move,                ///< frozen
};

/// The scene's one driving camera. It sits on a rig whose child `pivot` shakes on hits and carries the lens.
class Mavik_Camera final : public Component {
 public:
  static constexpr int kNextView = -1;

  Ref<Mavik_CarControllerV3> playerCar;
  Ref<Mavik_CarControllerV3> Temp_playerCar;  ///< the car that the walker stands next to
  Ref<Camera> thisCam;
  Ref<Object> pivot;
  bool isRendering = true;

  CameraMode cameraMode = CameraMode::TPS;
  int cameraSwitchCount = 0;  ///< place in the cycle of views, 0..6
  bool useOrbitInTPSCameraMode = true;
  bool useOrbitInHoodCameraMode = true;
  bool useFixedCameraMode = true;
  bool useCinematicCameraMode = true;
  bool useOcclusion = true;
  std::uint32_t occlusionLayerMask = ~0U;
  bool useAutoChangeCamera = false;

  double TPSDistance = 6;         ///< units behind the car
  double TPSHeight = 2;           ///< units above it
  double TPSRotationDamping = 5;  ///< 1/s
  double TPSTiltMaximum = 15;     ///< degrees of roll in a slide
  double TPSTiltMultiplier = 2;
  double TPSYawAngle = 0;                   ///< degrees of extra roll
  double TPSPitchAngle = 7;                 ///< degrees down
  double TPSOffsetX = 0, TPSOffsetY = 0.5;  ///< units
  bool TPSAutoFocus = true;                 ///< fits distance and height to each new car's size
  double targetFieldOfView = 60;            ///< degrees
  double TPSMinimumFOV = 50, TPSMaximumFOV = 70, hoodCameraFOV = 60;
  double orbitXSpeed = 50, orbitYSpeed = 50;  ///< degrees per 1000 pixels
  double orbitSmooth = 10;                    ///< 1/s

  /// While towing, a drag moves the view between the normal values (from the side) and the largest (from behind).
  double normalTPSDistance = 20, maxTPSDistance = 40, normalTPSHeight = 2.5, maxTPSHeight = 5;
  double distanceSmooth = 11, heightSmooth = 5;  ///< 1/s

  void SetTarget(Mavik_CarControllerV3& car);
  void RemoveTarget();
  /// Goes to view 0..6, or to the next. A view that this car or scene lacks is skipped.
  void ChangeCamera(int Force_cameraSwitchCount = kNextView);
  void ChangeCamera(CameraMode mode) { cameraMode = mode; }
  void ToggleCamera(bool state) { object().set_active(isRendering = state); }
  /// Orbits by a finger's move, in pixels right and up.
  void OnDrag(Vec2 delta);

  void Set_Camera_Triler(double normal_distance, double max_distance, double normal_height, double max_height,
                         double distance_smooth, double height_smooth);
  void Set_One_Maxmum_Camera_Triler();
  /// For five seconds, eases distance and height to suit the car's size, or that of a trailer and its car.
  void AutoFocus();
  void AutoFocus(Object& bounds1, Object& bounds2);

 private:
  /// One way of following the car from behind.
  struct Chase {
    double distance, height;    ///< units
    double fixed_lens = 0;      ///< degrees; 0 widens with speed
    bool steady = false;        ///< no lag, tilt or speed effects: they would show a network copy's corrections
    bool high_and_far = false;  ///< turns with the gear at any speed, and never looks back
  };

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  void after_frame() override;

  void GetTarget();
  void leave_view();
  bool enter_view(CameraMode view);
  bool enter_cabin();
  void ResetCamera();
  void show_view();
  Chase chase_of(CameraMode view) const;
  void TPS(const Chase& chase);
  void ORBIT();
  bool Occluding(const Object& eye) const;
  void shake(Mavik_CarControllerV3& car, const Collision& hit);
  Routine fit(double distance, double height);

  Ref<Mavik_CarControllerV3> target_;  ///< the car that `GetTarget` last prepared for
  Ref<Mavik_HoodCamera> hoodCam;
  Ref<Mavik_FixedCamera> fixedCam;
  Ref<Mavik_CinematicCamera> cinematicCam;
  CameraMode lastCameraMode = CameraMode::TPS;
  double playerSpeed = 0;  ///< km/h, smoothed
  double autoChangeCameraTimer = 0;
  int direction = 1;  ///< −1 looks from the front
  Quat currentRotation;
  Vec3 collisionPos;
  Quat collisionRot;
  double index = 0;  ///< phase of the lens's wobble after a hit
  Quat orbitRotation;
  double orbitX = 0, orbitY = 0, minOrbitY = -20, maxOrbitY = 80;  ///< degrees
  bool Is_Reset_OrbitXY = false;
  ClearView clear_;  ///< in every view but the seat's
};

/// The main car seen from its driver's seat, where the car's own dashboard shows its figures.
bool seen_from_the_seat(const Mavik_CarControllerV3* car);

}  // namespace game
