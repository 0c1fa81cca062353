#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Says so in a toast, and gives true, in a shared game.
bool refused_in_multiplayer();

/// On the button for a smooth frame rate. It serves the restart button too.
class Fps_incrace_btn final : public Component {
 public:
  void Change_Fps_Click();
  /// The first click only asks for another.
  void Restart_Game_Click();

 private:
  void on_enable() override;

  bool Changed_fps = false;
  int i_re = 0;  ///< restart clicks so far
};

/// The city's settings panel.
class Panel_Settings_City_script final : public Component {
 public:
  bool Is_Enable_IncarseFar = false;
  Ref<Object> btn_Far;

  void Close_Menu() { object().set_active(false); }
  /// Switches the longer view on or off.
  void Incarse_Farrrrrrrrrrrrrrr();
};

class btn_Settings_city_script final : public Component {
 public:
  Ref<Panel_Settings_City_script> panel;

  void Open_Pnl_Setting() { panel->object().set_active(true); }
};

/// Sets how far the city is seen. It moves the haze, behind which nothing is built or drawn but the sky and the
/// mountains.
class manage_far final : public Component {
 public:
  static constexpr double Low_far = 400, Long_far = 800;  ///< metres

  void see_farther(double metres);

 private:
  void on_start() override;

  double far_ = 0;  ///< metres
};

}  // namespace game
