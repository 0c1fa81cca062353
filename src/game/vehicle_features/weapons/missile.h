#pragma once

#include "game/vehicle_features/weapons/bombs.h"

namespace engine {
class Camera;
}

namespace game {

class Mavik_CarControllerV3;

/// A guided missile (`Moshak`) or a drone. It rises from its launcher, flies to a point high over its target (`Bala
/// sare`), dives (`Sherje`) and explodes (`Enfejare`), once.
class shelik_misle final : public Component {
 public:
  enum State { kReady, kRaising, kWaiting, kClimbing, kCruising, kDiving, kExploded };

  Ref<Object> pivot_Missle, pivote_Luncher;
  bool IS_Red_While_Sherje = true;
  bool IS_Cruse_Shelik = false;                                           ///< it dives at a slant
  bool Is_Rotate = false;                                                 ///< the launcher rises first
  double endAngle_Rotate = -90, Timer_To_Rotate = 5;                      ///< degrees; seconds
  double Speed_Forwared = 15, Timer_To_Forwared = 30;                     ///< units/s; seconds
  double Ertefah_Target_Bala_sare = 200;                                  ///< units over the target
  double Speed_Move_Target_Bala_sare = 15, Speed_Rotate_Bala_sare = 150;  ///< units/s; degrees/s
  double Speed_Move_Main_Target = 15, Speed_Rotate_Main_Target = 700;
  std::optional<Vec3> Sherje_scale_change_missile_renderer;  ///< its size in the dive
  Ref<Object> Level_Sherje_Off;                              ///< hidden from the dive on
  Shrapnel shrapnel;

  // Each of these starts inactive.
  Ref<Object> Level_Satart_Shelike_On, Level_Sherje_Ta_Enfejare,
      Level_Barkhored_On;  ///< effects of launch, dive and impact
  Ref<Object> Detector_colider_Enfejare, Detector_On_Enter_Bomb;
  Ref<Object> Active_Locate;         ///< a beacon that marks the target from afar
  Ref<Object> _camera_1, _camera_2;  ///< at the launch and at the target
  bool Is_Show_Camera = false;

  State State_Shelike = kReady;

  /// The first that can be fired from that car or its trailer; null if there is none.
  static shelik_misle* ready_on(const Mavik_CarControllerV3& car);
  /// The car action: `value` is "x,y,z".
  static void Shelik_Moshak(Mavik_CarControllerV3& car, std::string_view value);
  static void say_none_is_left();

  void Start_Shelike(Vec3 Main_Target);
  void Enfejare();

 private:
  void after_frame() override;
  void on_destroy() override { show_through(nullptr); }

  Routine fly(Vec3 Main_Target);
  Routine turn_launcher(double pitch, double duration);
  Routine move_to(Vec3 point, double speed, double turn_rate);
  void Main_Shelike();
  void begin_dive(Vec3 Main_Target);
  /// Null gives the player's own camera back.
  void show_through(const Ref<Object>& camera);
  Routine raise_beacon();
  void End_this_System();

  Ref<Camera> temp_camera;  ///< the player's, while it is switched off
};

/// On a missile's nose: sets it off at whatever solid thing it flies into.
class oncolosionenterm_report final : public Component {
 public:
  Ref<shelik_misle> _shelikMisle;

 private:
  void on_enable() override { last_place_ = object().position(); }
  void after_frame() override;

  Vec3 last_place_;
};

}  // namespace game
