#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class AudioSource;
class TextMesh;
}  // namespace engine

namespace game {

/// The metro's train: it shuttles between two stations, works its doors and sounds, and writes the boards.
class PingPongMover final : public Component {
 public:
  Ref<Object> pointA, pointB;
  std::string Name_pointA, Name_pointB;
  Ref<TextMesh> Txt_Vagon, Txt_Salon_Metro_pointA, Txt_Salon_Metro_pointB;  ///< in the carriage, and in the halls
  double speed = 50;                                                        ///< units/s
  double waitTime = 15;                                                     ///< seconds from arrival to departure
  int Timer_Close_Doors = 10;                                               ///< seconds from opening to closing
  double accelerationTime = 3, decelerationTime = 3;                        ///< seconds
  Ref<Object> Door_L, Door_R;
  double minVolume = 0.1, maxVolume = 1, minPitch = 0.5, maxPitch = 1.2;
  double audioSmoothSpeed = 5;  ///< a second
  Ref<AudioSource> audioSource;
  AudioClipPtr point_A_Soundistgah, point_B_Soundistgah;  ///< each station's announcement
  Ref<AudioSource> istgah_Goyandeh_audioSource;           ///< the announcer
  Ref<AudioSource> soot_metro_audioSource;                ///< the whistle

  /// The stop that it stands at; null while it runs.
  const Object* standing_at() const { return isWaiting ? currentTarget.get() : nullptr; }

 private:
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_step() override;
  void on_frame() override;
  void on_collision_enter(const Collision& hit) override { throw_clear(hit); }
  void on_collision_stay(const Collision& hit) override { throw_clear(hit); }
  /// Whatever stands in a running train's way is knocked off the track, or the train would close round it.
  void throw_clear(const Collision& hit) const;
  bool TryInitialize();
  void StartMovement();
  Routine shuttle();
  Routine run_to(Vec3 stop);
  void OnTrainStopped();
  void timer_stop();
  void Close_Doores_Timer();
  void Statuse_Doors(bool open);
  void Ref_txts() const;

  bool initialized = false, isWaiting = false;
  Ref<Object> currentTarget;
  double speedNormalized = 0;
  Vec3 Fristpos_Door_L, Fristpos_Door_R;  ///< closed
  double timer = 0;                       ///< seconds since the boards were written
};

}  // namespace game
