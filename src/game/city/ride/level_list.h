#pragma once

#include <string>

#include "game/city/missions/mission_list.h"

namespace engine::ui {
class Icon;
class RecyclingList;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

/// A recycled cell of the mission list.
class Items_recycle_Level_P1 final : public Component {
 public:
  Ref<ui::Text> Level_Index_txt;
  Ref<ui::Text> Toz_txt_Gift;
  std::string gift_note;  ///< its "y" stands for the number on the cell before the award
  Ref<Object> Look_item;  ///< the lock
  Ref<ui::Icon> Cup_opend;
  Ref<Object> Pnl_Level, Pnl_Gift;
  Ref<Object> current_glow;  ///< shown, and beating, on the mission that is next to be won
  MissionId ID_S;
  bool Is_Lock_Item = true;

  void ScrollCellIndex(int index);
  void Load_Level_Click_Ui();

 private:
  void on_frame() override;

  const Mission* cell_ = nullptr;
};

/// The panel around the mission list.
class Panel_Level_Manage final : public Component {
 public:
  Ref<ui::Toggle> Toggle_playonline_s_level;
  Ref<ui::RecyclingList> list;

  void On_Value_Change_Toggle_playonline_s_level();

 private:
  void on_enable() override;
  void scroll_to_progress();
};

}  // namespace game
