#pragma once

#include <tuple>

#include "engine/scene/object.h"
#include "game/foundation/saved/run_time.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class WhatherSetUI;

constexpr TypeWhaTher last_value(TypeWhaTher) { return TypeWhaTher::Snow; }

/// The host's choices for the ride; each is the run-time flag of the same name.
struct WhetherMessage {
  static constexpr std::string_view kName = "WhetherMessage";

  bool IsChangeMatrialandColorInRainandSnow = false, IsChangeReflictionToNight = false, IsNight = false,
       IsOnLightNight = false;
  int Adadskybox_RunTime = 0;
  TypeWhaTher _TypeWhaTher = TypeWhaTher::Solar;
  bool Is_Show_Nameplayer_Multiplayer = false, Is_Change_Dress_Multiplayer = false,
       Is_Begine_MainCar_Multiplayer = false;

  static auto fields(auto& s) {
    return std::tie(s.IsChangeMatrialandColorInRainandSnow, s.IsChangeReflictionToNight, s.IsNight, s.IsOnLightNight,
                    s.Adadskybox_RunTime, s._TypeWhaTher, s.Is_Show_Nameplayer_Multiplayer,
                    s.Is_Change_Dress_Multiplayer, s.Is_Begine_MainCar_Multiplayer);
  }
};

/// The room in which a group waits, and from which its host starts the ride. Shown once there is a group.
class roommsg final : public Component {
 public:
  Ref<ui::Text> Text_Statuse;
  Ref<Object> canovas_Panel_Day;  ///< the host's way to the ride setup, shown once everybody is ready
  Ref<WhatherSetUI> ride_setup;

  void Show_msg_NotWork_UIclick();
  void open_ride_setup();

 private:
  void on_create() override;
  void on_enable() override { Refresh_Text(); }
  void on_message(const Message& message) override;
  void Refresh_Text();
  void on_everyone_ready();
  static void Send_Statuse_Whather();
  void OnScore(const WhetherMessage& msg);

  bool ride_setup_opened_ = false;
};

/// Tells the host how many have joined.
class ReGame_shownumbergrup final : public Component {
 public:
  Ref<ui::Text> Text_Shownumber_group;
  Ref<Object> Text_toz;  ///< shakes at first

 private:
  void on_enable() override;
  void on_disable() override { cancel_calls(); }
  void chek_number();
  Routine shake();
};

/// The host's options for the group.
class Pnl_option_ui_multiplayer_NCM final : public Component {
 public:
  Ref<ui::Toggle> Tgl_Is_name, Tgl_is_change_color, Tgl_Is_MainCar_Active;

  void Set_Statuse_NDM();

 private:
  void on_enable() override { Set_Statuse_NDM(); }
};

}  // namespace game
