#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Text;
class TextField;
}  // namespace engine::ui

namespace game {

inline constexpr std::string_view kPlayerNameKey = "name_player_me";
inline constexpr int kLongestName = 22;  ///< UTF-16 units

/// Shows the player's name and lets it be changed. On the first few visits it asks for one, and shows the tutorial.
class Ui_Btn_change_name final : public Component {
 public:
  bool Show_Auto = true;
  bool Work_In_MultiPlayer = true;
  Ref<Object> Pnl_ChangeName, PNL_Amozesh;
  Ref<ui::TextField> objInput_changename;
  Ref<ui::Text> Text_showname;

  static std::string Get_name_Player();
  void Show_Pnl_ChangeName_clickui(bool Is_show) { Pnl_ChangeName->set_active(Is_show); }
  void Set_name_new_clickui();

 private:
  void on_enable() override { Refresh_Text_showname(); }
  void on_start() override;
  void Refresh_Text_showname();
};

}  // namespace game
