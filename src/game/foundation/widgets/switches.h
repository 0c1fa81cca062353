#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

// Small components that show and hide things.
namespace game {

/// On a button that goes away for a moment after a click.
class Auto_HideAndShow_Brn final : public Component {
 public:
  double Time_Disable_After_click = 1;  ///< seconds

  void Timer_Start_Hide_btn() {
    object().set_active(false);
    call_after("show", Time_Disable_After_click, [this] { object().set_active(true); });
  }
};

/// Hides other objects for as long as its own is shown.
class NN_truefalse_otherobj final : public Component {
 public:
  std::vector<Ref<Object>> OBJECTS;

 private:
  void on_enable() override { show_others(false); }
  void on_disable() override { show_others(true); }
  void show_others(bool shown) const {
    for (const Ref<Object>& other : OBJECTS) set_active(other, shown);
  }
};

/// Shows another object for as long as its own is shown.
class active_obj_withview final : public Component {
 public:
  Ref<Object> obj;

 private:
  void on_enable() override { set_active(obj, true); }
  void on_disable() override { set_active(obj, false); }
};

/// Lets a button close the panel that this is on, or one or two levels below.
class closeui final : public Component {
 public:
  void CloseUi_Click() { object().set_active(false); }
  void CloseUi1parent_Click() { object().parent()->set_active(false); }
  void CloseUi2parent_Click() { object().parent()->parent()->set_active(false); }
};

/// Lets a button open a panel.
class BtnChera final : public Component {
 public:
  Ref<Object> _PanelChra;

  void Show_Click() { _PanelChra->set_active(true); }
};

/// Sets the frame rate when its scene starts.
class fps_set final : public Component {
 public:
  int Fps_Set = 30;

 private:
  void on_start() override { game_clock.target_frame_rate = Fps_Set; }
};

}  // namespace game
