#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/game.h"

namespace game {

enum class ControllerType { Keyboard, Mobile, XBox360One, Custom };
/// The steering styles of the driving screen.
enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };
enum class Units { KMH, MPH };

/// A driving-behaviour preset: the assists and tyre curves that every car takes on.
struct BehaviorType {
  std::string behaviorName = "New Behavior";
  bool steeringHelper = true, tractionHelper = true, angularDragHelper = false;
  bool ABS = false, ESP = false, TCS = false;
  bool applyExternalWheelFrictions = false;  ///< tyres soften as they slide
  bool applyRelativeTorque = false;          ///< steering under power also turns the body

  double highSpeedSteerAngleMaximum = 40;          ///< degrees
  double highSpeedSteerAngleAtspeedMaximum = 100;  ///< km/h
  double counterSteeringMaximum = 1;
  double steerHelperAngularVelStrengthMaximum = 0.1;
  double steerHelperLinearVelStrengthMaximum = 0.1;
  double tractionHelperStrengthMaximum = 0.1;
  double antiRollFrontHorizontalMinimum = 1000, antiRollRearHorizontalMinimum = 1000;  ///< N over the full travel
  double angularDrag = 0.1;                                                            ///< 1/s
  double angularDragHelperMaximum = 1;

  double forwardExtremumSlip = 0.4, forwardExtremumValue = 1;
  double forwardAsymptoteSlip = 0.8, forwardAsymptoteValue = 0.5;
  double sidewaysExtremumSlip = 0.2, sidewaysExtremumValue = 1;
  double sidewaysAsymptoteSlip = 0.5, sidewaysAsymptoteValue = 0.75;
  double rear_grip = 1;  ///< sideways, over the front's: above 1 a car straightens by itself
  /// Shares of the road's grip in the ground table; every other ground is measured against the road, so it follows.
  double road_forward_grip = 1, road_sideways_grip = 1;
};

/// What all cars share: behaviour presets, controls, templates and sounds. Content fills it in once.
struct Mavik_Settings {
  /// Null while no preset is in force.
  const BehaviorType* selectedBehaviorType() const;

  std::vector<BehaviorType> behaviorTypes;
  int behaviorSelectedIndex = 0;
  bool overrideBehavior = true;
  double maxAngularVelocity = 6;       ///< radians/s
  bool useFixedWheelColliders = true;  ///< a wheel weighs a twentieth of its car
  bool runEngineAtAwake = true, autoReverse = true, autoReset = true;
  bool useTelemetry = false;
  Units units = Units::KMH;

  ControllerType controllerType = ControllerType::Keyboard;
  MobileController mobileController = MobileController::TouchScreen;
  double UIButtonSensitivity = 3, UIButtonGravity = 5;  ///< 1/s, pressed and let go
  double gyroSensitivity = 2;

  // Template paths.
  std::string contactParticles, Smook_Full_Tire;
  bool dontUseAnyParticleEffects = false, dontUseSkidmarks = false;

  std::vector<AudioClipPtr> gearShiftingClips, crashClips, blowoutClip, exhaustFlameClips;
  AudioClipPtr reversingClip, windClip, brakeClip, indicatorClip, NOSClip, turboClip;
  double maxGearShiftingSoundVolume = 0.25, maxCrashSoundVolume = 1, maxWindSoundVolume = 0.1;
  double maxBrakeSoundVolume = 0.1;
};

Mavik_Settings& vehicle_settings();

}  // namespace game
