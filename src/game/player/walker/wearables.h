#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// One place on the walker where something can be worn.
struct Option_class_jj {
  std::string Save_Name;
  Ref<Object> _Parent_GameObject;  ///< its children are the items, of which at most one shows
  int Defult_Number = -1;          ///< −1 is none
  Ref<Object> Pnl_Show_Items;      ///< in the wardrobe: the panel with the slot's buttons
};

/// What the walker wears: one saved item in each slot, shown to every player.
class option_customize_withSave final : public Component {
 public:
  static constexpr std::string_view save_name_palyerprefs = "_option_customize_withSave_7f8wfhgqo";

  std::vector<Option_class_jj> _option;

  /// An unknown slot or item is ignored.
  void Select_item(const std::string& savename, int shomareh, bool Is_save);
  void Set_multiplayer_Request_0(const std::string& savename, int shomareh);

 private:
  void on_create() override { call_after("Load_save", 0.2, &option_customize_withSave::Load_save); }
  void Load_save();
};

/// The wardrobe panel.
class Pnl_OPTION_PERSOPN_Find_person final : public Component {
 public:
  std::vector<Option_class_jj> _option;

  /// Takes "slot=number".
  void Select_Option_ClickUi(const std::string& savename_and_shomareh);
  /// Shows that slot's buttons in place of the others'.
  void Open_pnl_Show_Item(const std::string& save_name);
};

}  // namespace game
