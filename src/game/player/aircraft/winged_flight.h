#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/net/behaviour.h"
#include "engine/render/material.h"
#include "game/player/aircraft/aero_surface.h"
#include "game/player/boarding/craft.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

inline constexpr double kAirDensity = 1.2;  ///< kg/unit³

struct AeroEngineSounds {
  AudioClipPtr Start_Engin_Sound, Work_Engin_Sound, Off_Engin_clip_Sound;
};

/// What flies on wings and an engine: the airplanes and the winged car.
class WingedFlight : public CraftController {
 public:
  double thrust = 10000;     ///< N at full throttle
  double thrustPercent = 0;  ///< 0..1
  double rollControlSensitivity = 0.08, pitchControlSensitivity = 0.08, yawControlSensitivity = 0.4;  ///< radians
  double Pitch = 0, Yaw = 0, Roll = 0;                                                                ///< −1, 0 or 1
  double Flap = -0.05;                                                                                ///< radians
  bool Set_CenterMass = true;
  Vec3 CenterofMass{0, 1.5, 1};
  std::vector<Ref<AeroSurface>> aerodynamicSurfaces;
  Ref<Object> Status_OffOrOnScript_airpalne;  ///< shown while this is enabled
  Color Defult_Color__body_airplane = kWhite;
  MaterialPtr Material_body_airplane;
  AeroEngineSounds engine_sounds;
  Ref<AudioSource> _audio;
  Ref<Object> afterburner;  ///< shown while the throttle is open

  void Set_BodyColor(Color color);

 protected:
  Rigidbody& rb() const;
  /// One step of air and thrust.
  void fly();
  void SetControlSurfecesAngles();
  void set_stick(double& axis, double value);
  /// These two also open and close the throttle.
  void get_On_Engin_sound();
  void Get_Off_Engin_sound();
  /// For `on_enable` and `on_disable`.
  void switch_on(bool on);

 private:
  void on_start() override;
  void on_frame() override { set_active(afterburner, thrustPercent > 0); }
  BiVector3 CalculateAerodynamicForces(Vec3 velocity, Vec3 angularVelocity) const;
  Vec3 PredictVelocity(Vec3 force) const;
  Vec3 PredictAngularVelocity(Vec3 torque) const;
  void get_EndOf_Enginstart_sound();
  void play_engine(const AudioClipPtr& clip, bool loop);
};

}  // namespace game
