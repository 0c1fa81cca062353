/*
 * Keeps one item number per slot in the preferences and wears it by switching the children of the
 * slot's object. A delayed load reads the numbers back, then sends them through the walker's
 * control in multiplayer or applies them directly. A wardrobe click takes the same two routes on
 * the local walker: it applies and saves the item, then sends the request.
 */
#include "game/player/walker/wearables.h"

#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/walker/walker_control.h"

namespace game {
namespace {

std::string key_of(const std::string& slot) {
  return slot + std::string(option_customize_withSave::save_name_palyerprefs);
}

}  // namespace

void option_customize_withSave::Load_save() {
  for (const Option_class_jj& slot : _option) {
    const int item = prefs::get_int(key_of(slot.Save_Name), slot.Defult_Number);
    // Nothing is switched or sent for −1, so the slot's children stay as they were.
    if (item == -1) continue;
    SaveRuntTime::MultiPlayer_Is ? Set_multiplayer_Request_0(slot.Save_Name, item)
                                 : Select_item(slot.Save_Name, item, false);
  }
}

void option_customize_withSave::Select_item(const std::string& savename, int shomareh, bool Is_save) {
  for (const Option_class_jj& slot : _option) {
    const std::vector<Object*>& items = slot._Parent_GameObject->children();
    // −1 passes and hides all the items, since no index equals it. With three items, −1 to 2 are
    // accepted and 3 is ignored.
    if (slot.Save_Name != savename || shomareh < -1 || shomareh >= std::ssize(items)) continue;
    for (int i = 0; i < std::ssize(items); ++i) items[i]->set_active(i == shomareh);
    if (Is_save) prefs::set_int(key_of(savename), shomareh);
  }
}

void option_customize_withSave::Set_multiplayer_Request_0(const std::string& savename, int shomareh) {
  object().require<ThirdPersonUserControl>().CmdSend_Request_Option_Human_2(savename, shomareh);
}

void Pnl_OPTION_PERSOPN_Find_person::Select_Option_ClickUi(const std::string& savename_and_shomareh) {
  const auto parts = split(trimmed(savename_and_shomareh), "=");
  // "hat=3" gives "hat" and 3. Plain "hat" has no second part to read, and the click is dropped.
  const std::optional<int> item = parts.size() < 2 ? std::nullopt : parse_int(parts[1]);
  const ThirdPersonUserControl* walker = ThirdPersonUserControl::local();
  if (!item || !walker) return;
  auto& worn = walker->object().require<option_customize_withSave>();
  worn.Select_item(std::string(parts[0]), *item, true);
  worn.Set_multiplayer_Request_0(std::string(parts[0]), *item);
}

void Pnl_OPTION_PERSOPN_Find_person::Open_pnl_Show_Item(const std::string& save_name) {
  for (const Option_class_jj& slot : _option) set_active(slot.Pnl_Show_Items, slot.Save_Name == save_name);
}

}  // namespace game
