#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Icon;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

/// The car stereo: plays a music file of the player's own on the source beside it, and remembers which.
class picekMuzik final : public Component {
 public:
  /// Does nothing while the panel is open.
  static void ShowPrefab_Panelzabt_Click();
  /// Pauses, goes on, loads the remembered file, or asks for one.
  void PlayAudio();
  void Picksound_Click();

 private:
  /// `address` is "file://" and a path.
  void Setaudioclip(const std::string& address, bool pick_on_failure);
  Routine load(std::string path, bool pick_on_failure);
};

/// The stereo's ("zabt") control panel, made at each opening. The music goes on without it.
class Prefab_Panelzabt final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Canvas_Stereo";

  Ref<ui::Icon> btnplay;
  Ref<ui::Slider> VolomeSlider;
  Ref<ui::Text> track_name;

  static void Play_Click();
  static void Pic_Click();
  static void OnchangeSlider(double volume);
  void Cloze_Panelzabt() { object().destroy(); }

 private:
  void on_enable() override;
  void on_frame() override;
};

}  // namespace game
