#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Toggle;
}

namespace game {

/// The saved switch for the city's traffic. On a machine with enough memory, the first two openings of the setting
/// switch it on.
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

/// On the garage's settings button: a machine with enough memory has its traffic before the setting is first opened,
/// which is the setting's own to count.
class Traffic_before_settings final : public Component {
  void on_enable() override;
};

}  // namespace game
