#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Toggle;
}

namespace game {

/// The saved switch for the city's traffic. A machine with enough memory starts with it on.
class Setting_qulity_Game final : public Component {
 public:
  Ref<ui::Toggle> _toggle_traffic;

  /// "VeryWeak", "Weak", "Medium" or "Strong".
  static std::string_view GetDeviceStatus_power();
  static std::string_view device_class(int megabytes);
  static bool Get_Save_TrafficStatus();
  static void Set_Statuse_Traffic(bool on);
  void Statuse_Traffic_uiclick();

 private:
  void on_enable() override;
};

}  // namespace game
