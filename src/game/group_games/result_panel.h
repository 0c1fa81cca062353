#pragma once

#include "engine/ui/graphics.h"
#include "game/game.h"

namespace game {

inline constexpr Color kPureGreen{0, 1, 0}, kPureRed{1, 0, 0}, kPureYellow{1, 0.92, 0.016}, kPureCyan{0, 1, 1};

/// What a game shows at its end, in a group or alone.
struct ResultPanel {
  Ref<Object> Pnl_Result_Race, Btn_Yes_Regame;
  Ref<ui::Text> Txt_Result_Title, Txt_How_Wined_Name, Txt_Warning_Regame;
  Ref<ui::Text> Text_Result_Gameover;  ///< the round's own remark

  void show(std::string_view title, Color color, std::string_view remark) const {
    Pnl_Result_Race->set_active(true);
    Txt_Result_Title->text = title;
    Txt_Result_Title->color = color;
    Text_Result_Gameover->text = remark;
    Text_Result_Gameover->object().set_active(!remark.empty());
  }
};

}  // namespace game
