#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "game/game.h"

namespace game {

/// Finds a menu's entries by their labels, and shows them as buttons that press the entries' own.
class Search_menu final : public Component {
 public:
  Ref<Object> Sari;                          ///< each child is an entry: a button with an icon and labels
  std::vector<Ref<Object>> Btn_show_Result;  ///< each with an icon and a text
  Ref<ui::TextField> _TMP_InputField;
  Ref<ui::ScrollView> scrollRect;
  std::string Search;  ///< the last query, normalised
  std::vector<Ref<ui::Button>> btns;
  std::vector<std::string> texts;  ///< the label that matched, for each of `btns`

  void Serch_Click_Ui();
  void Cleare_ClickUi();
  void Btns_result_ClickUi(int btn_Number);

  /// One plain form for comparing: no joined letter forms, Persian kaf and yeh, Latin digits, lower case, trimmed.
  static std::string NormalizeForSearch(std::string_view input);

 private:
  void Clear_result();
  void Show_Result();
};

}  // namespace game
