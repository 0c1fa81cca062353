#pragma once

#include "engine/scene/object.h"
#include "game/phone_media/zones.h"

namespace game {

class TrafficCar;

/// Honks (`booq`) and flashes the high beam (`noorbala`) at a player who comes into a traffic car's trigger or bumps
/// it.
class Traffic_Options_System final : public PlayerZone {
 public:
  static constexpr double kNone = -1;

  Ref<AudioSource> _audioSource_Booq;
  double Start_Pich = kNone, End_Pich = kNone;
  Ref<Object> _norbala;

  /// Each happens only most of the time. Times are seconds.
  void Set_booq_And_Noorbala(double horn_time, double light_time);
  void stop_all();

 private:
  void on_create() override;
  void on_disable() override { stop_all(); }
  void on_collision_enter(const Collision& collision) override;
  void entered() override;
  void left() override;
};

/// A traffic car's engine sound, which follows its speed and is off far from the player.
class Traffic_Sound_Engine_Tazo final : public Component {
 public:
  Ref<TrafficCar> _vehicleComponent;
  Ref<AudioSource> _audioSource_Engine;
  double minPitch = 0.5, maxPitch = 2, minVolume = 0.2, maxVolume = 1;
  double speedChangeThreshold = 1;  ///< units/s

 private:
  void on_start() override;
  void on_step() override;
  void check_distance() const;

  Ref<Object> Player;
  double maxSpeed = 1, lastSpeed = -1e9;  ///< units/s
};

}  // namespace game
