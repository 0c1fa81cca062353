#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace game {

class BikeControl;

/// Makes a bike look and sound like a horse: its gaits, its fidgets, its neigh (`Sheyeh`) and its kick (`Lagad`,
/// `Joftak`).
class Horse_Controler final : public Component {
 public:
  static constexpr const char* speed_0_Horse = "speed 0 Horse";      ///< standing
  static constexpr const char* speed_0_5_Horse = "speed 0_5 Horse";  ///< walk
  static constexpr const char* speed_1_Horse = "speed 1 Horse";      ///< trot
  static constexpr const char* speed_2_Horse = "speed 2 Horse";      ///< canter
  static constexpr const char* speed_3_Horse = "speed 3 Horse";      ///< gallop
  static constexpr const char* Sheyeh_Horse = "Sheyeh_Horse";
  static constexpr const char* H_Idle_03_Look_Opp = "H_Idle_03_Look_Opp";
  static constexpr const char* H_Idle_02_HeadShake = "H_Idle_02_HeadShake";
  static constexpr const char* Lagad_Ani = "Lagad_Ani";

  bool Dont_Work_Act1_Sheyeh_Horse_For_Idele_ani = false;  ///< it neighs only when asked
  /// Instead of changing gait, it walks faster, by these factors.
  bool Is_Animition_Walk_Work_With_Incerase_Speed = false;
  double Min_Speed_AniWalk = 1, Max_Speed_AniWalk = 2;
  Ref<Animation> _animation;
  Ref<BikeControl> _bikeControl;
  Ref<AudioSource> _audios_Ani;
  AudioClipPtr _clip_ani_1, _clip_ani_2;  ///< the neigh and the snort
  std::vector<Ref<Collider>> Coliders_Joftak;
  Ref<AudioSource> vehicleAudioSource_speed;  ///< the hooves
  double MinPitch_Speed = 0.7, maxPitch_Speed = 1.5;

  /// Despite its name, true when that clip is not the current one.
  bool IS_play(std::string_view clip) const { return clip != current_; }
  void Play_ani_Rnd_with_number(int number);
  void Play_act1_Horse() { play_ani(Sheyeh_Horse, _clip_ani_1); }
  void Play_act2_Horse();

 private:
  void on_enable() override;
  void on_disable() override;

  void play_ani(std::string_view clip, const AudioClipPtr& sound = {});
  void Work_Ani_with_Speed();
  void sound_hooves();
  void Set_Statuse_coliders_jofrak(bool on);

  std::string_view current_;
};

}  // namespace game
