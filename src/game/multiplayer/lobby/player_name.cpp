#include "game/multiplayer/lobby/player_name.h"

#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/lobby/lobby_boxes.h"

namespace game {
namespace {

constexpr int kNameBox = 54;

}  // namespace

std::string Ui_Btn_change_name::Get_name_Player() { return prefs::get_string(kPlayerNameKey); }

// Coming back because the group has ended is no visit of its own: the box that says why is not to lie over the panels
// for a newcomer, which are kept for the next visit.
void Ui_Btn_change_name::on_start() {
  using Tools_projects::adad_use;
  if (group_end_is_told()) return;
  if (Show_Auto && adad_use("changename_show_ui_dfslnglsgf", true) <= 3 && Get_name_Player().empty())
    Show_Pnl_ChangeName_clickui(true);
  if (Work_In_MultiPlayer && adad_use("infoaudtoshow_show_ui_dfslnglsgf", true) <= 2) PNL_Amozesh->set_active(true);
}

void Ui_Btn_change_name::Refresh_Text_showname() { Text_showname->text = Get_name_Player(); }

void Ui_Btn_change_name::Set_name_new_clickui() {
  const std::string& name = objInput_changename->text();
  if (name.empty()) {
    const std::string_view use = Work_In_MultiPlayer ? "چند نفره استفاده میشود و بالای سر هر بازیکن نمایش داده میشود."
                                                     : "مرحله و چند نفره و... استفاده میشود.";
    return show_warning(
        "نامی وارد نشده",
        fmt::format("نمی تواند نام خالی باشد لطفا نام خود را به درستی وارد کنید از این نام برای بخش {}", use), kNameBox,
        Lasts::kThisScene);
  }
  if (text_length(name) > kLongestName) {
    return show_warning("نام بیش از حد مجاز",
                        "نام وارد شده باید کم تر از 23 حرف داشته باشد.لطفا از نام کوتاه تری استفاده کنید.", kNameBox,
                        Lasts::kThisScene);
  }
  prefs::set_string(kPlayerNameKey, name);
  Tools_projects::Show_ToastMessage("نام ثبت شد. - " + name, kLongToast);
  Refresh_Text_showname();
  Show_Pnl_ChangeName_clickui(false);
}

}  // namespace game
