#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Camera;
}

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

/// Sets how far the city's cameras see.
class manage_far final : public Component {
 public:
  static constexpr double Low_far = 400, Long_far = 800;  ///< units

  std::vector<Ref<Camera>> Camera_manage_far;

  void see_farther(double by);

 private:
  void on_start() override { call_after("set_far", 0.5, &manage_far::set_far); }
  void set_far();
};

}  // namespace game
