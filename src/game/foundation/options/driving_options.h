#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

// Options that last for one run. Each sits on its own control; a mission may force it, and hide its parent row.
namespace game {

/// On the dropdown of driving-behaviour presets.
class Behvior_Set_Ui final : public Component {
 public:
  /// In a shared game only the host may choose.
  void Set_Behvior_Race(int index);
  static void Click_menu_Select_Behvior(int index);

 private:
  void on_enable() override;
};

/// On the switch of the sliding throttle, with which the gas follows the finger's height on the pedal.
class gazkeshoi_ui final : public Component {
 public:
  void Change_value_Toggle();
  void Set_Statuse_Force_Keshoei(bool on);

 private:
  void on_enable() override;
};

/// On the dropdown that has the main car come into the city at once, late or never.
class Set_Load_latencyThings final : public Component {
 public:
  static void Click_menu_Select_Latency(int index);

 private:
  void on_enable() override;
};

}  // namespace game
