#pragma once

#include "engine/scene/object.h"
#include "game/player/chase_orbit.h"
#include "game/player/drag_reporter.h"

namespace game {

class HelicopterController;

/// Follows an aircraft from behind, and lets the player drag it round.
class FlightCamera : public Component, public DragTurned {
 public:
  Ref<Object> target;
  double distance = 8, height = 3;       ///< units
  bool is_Follow_rotatopn_Just = false;  ///< stays where it is and only turns after the aircraft

  void OnDrag(Vec2 delta) override;
  void CameraSwitch_Clickui() { is_Follow_rotatopn_Just = !is_Follow_rotatopn_Just; }
  void Reset_Orbit() { orbit_.orbitX = orbit_.orbitY = 0; }

 protected:
  FlightCamera(double lowest_orbit_near_ground, double orbit_speed)
      : lowest_orbit_near_ground_(lowest_orbit_near_ground), orbit_{orbit_speed, lowest_orbit_near_ground} {}

  void on_enable() override;

 private:
  void on_disable() override {
    cancel_calls();
    orbit_.clear.let_go();
  }
  void after_frame() override;
  /// Whether there is room to look up at the aircraft from below.
  virtual bool is_high_up() const { return target->position().y >= 90; }
  void Timer_Cheke_IsGround();

  double lowest_orbit_near_ground_;  ///< degrees
  ChaseOrbit orbit_;
};

/// The airplanes' camera.
class FollowCam_Simple final : public FlightCamera {
 public:
  FollowCam_Simple() : FlightCamera(-5, 300) {}

  void follow(Object& airplane, double from_distance, double from_height);
};

/// The helicopters' camera. It also shows the buttons that the boarded helicopter has; they are set when it is given
/// one to `follow`.
class FollowTargetCamera final : public FlightCamera {
 public:
  FollowTargetCamera() : FlightCamera(-10, 250) {}

  Ref<Object> Self_Cam, Self_Map_pos_Loc;
  Ref<Object> Cam_Dor, map_Dor;        ///< the far preset
  Ref<Object> Cam_Nazdik, map_nazdik;  ///< the near one
  Ref<Object> BtnOption_1, BtnOption_2, Dodeza_Btn;

  void follow(Object& vehicle);
  void Btn_Option1_ClickUi();
  void Btn_Option2_ClickUi();

 private:
  bool is_high_up() const override;
  void Set_Pos_Cam(bool near);
  HelicopterController& helicopter() const;
};

}  // namespace game
