#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Image;
}

namespace game {

/// A veil over the whole screen that fades from one colour to another.
class Canovas_Effect final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Canovas_Effect";

  Ref<ui::Image> Effect_offoron;

  /// Takes over from a fade that is under way.
  void Start_Slerp_ColortoColor(Color C1, Color C2, double duration);
};

/// On the walker: salutes the flag at a marked spot, seen through a camera of its own. Enabled only meanwhile.
class Detect_Tag final : public Component {
 public:
  static constexpr std::string_view kSpotTag = "pos-tag-salamnezami";
  static constexpr std::string_view kLookAt = "Tag_pos_Lockat";  ///< the spot's child that the walker faces
  static constexpr std::string_view kClip = "Salute";
  static constexpr std::string_view kEndEvent = "End_Ani";  ///< in that clip

  Ref<Object> Camera_Internal_person;
  Ref<AudioSource> _audioSource;

  void begin_at(Object& spot);

 private:
  void on_enable() override { start_ani_0(); }
  void on_message(const Message& message) override;
  void on_destroy() override;

  void start_ani_0();
  void start_ani_1();
  void End_Ani();
  void End_Ani_1();
  /// Swaps cameras, canvas and clip players.
  void show_salute(bool saluting);

  Ref<Object> Detector_pos_tag_salamnezami;
  Ref<Canovas_Effect> _Temp_Canmovas;
  Quat Last_Rotate;
};

}  // namespace game
