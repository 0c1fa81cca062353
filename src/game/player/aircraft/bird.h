#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace game {

class HelicopterController;

/// Makes a helicopter look and sound like a bird, and lets it walk.
class Bird_Controler final : public Component {
 public:
  static constexpr const char* Ani_Idle_Main = "Ani_Idle_Main";
  static constexpr const char* Ani_Idle_1 = "Ani_Idle_1";
  static constexpr const char* Ani_Idle_2 = "Ani_Idle_2";
  static constexpr const char* Ani_Walk = "Ani_Walk";
  static constexpr const char* Ani_Parzadan = "Ani_Parzadan";  ///< flapping
  static constexpr const char* Ani_Forward = "Ani_Forward";    ///< gliding
  static constexpr const char* Ani_Act_Option_1 = "Ani_Act_Option_1";
  static constexpr const char* Ani_Act_Option_2 = "Ani_Act_Option_2";
  /// The event that ends a clip which plays once.
  static constexpr const char* kClipOver = "Reset_Ani_Event";

  Ref<Animation> _animation;
  Ref<Object> rider;  ///< shown while it is flown
  Ref<HelicopterController> _helicopterController;
  Ref<AudioSource> _audioSource_Is_Option_1, _Sound_Parzadan, _Wind_Sound;
  bool Is_Option_1_Use_For_JustSound = false;
  bool Is_Ani_Option_1_Use_For_Idleani_Rnd = false, Is_Ani_Option_2_Use_For_Idleani_Rnd = false;
  bool Active_Sound_Parzadan_For_Ani_Forward = false;
  double motorForce = 10000;  ///< N
  double steerForce = 25000;  ///< N·m

  void op1();
  void op2() { play_ani_Without_Tekrare(Ani_Act_Option_2); }
  bool IS_play(std::string_view clip) const;

 private:
  enum class State { kNone, kIdle, kWalk, kGlide, kFlap };

  void on_step() override;
  void on_message(const Message& message) override;
  void Reset_Ani_Event();
  bool is_on_foot() const;
  void choose_clip();
  const char* random_idle() const;
  void walk();
  void play_ani_Without_Tekrare(std::string_view clip);

  State state = State::kNone;
  double timer = 0;  ///< seconds
};

}  // namespace game
