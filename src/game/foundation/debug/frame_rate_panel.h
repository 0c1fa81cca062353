#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// The frame-rate panel.
class testbtn final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Canvas_FrameRate";

  bool Is_Set_FristFps_30 = true;
  bool Is_hide_frist = false;  ///< hides its parent after three seconds
  Ref<ui::Text> fpsText, Max_fpsText, min_fpsText;
  Ref<ui::Image> _image_show_FpsWarning;
  Ref<ui::Text> network_text;  ///< the ping and the traffic

  void Setframerate(int rate);
  void Reset_Max_Fps_Click();
  void destroy_root_uiclick() { object().root().destroy(); }
  void onoff_Multiplayer_ping();

 private:
  void on_start() override;
  void on_frame() override;

  double maxfps = 0, minfps = 10000;
  double deltaTime = 1;  ///< seconds, smoothed
};

/// When enabled, puts `obj` where `loc` is.
class test_loc final : public Component {
 public:
  Ref<Object> loc, obj;

 private:
  void on_enable() override { obj->set_pose(loc->pose()); }
};

/// Lists the scene's sound sources in the log.
class Audio_test final : public Component {
  void on_start() override;
};

}  // namespace game
