/*
 * Fills the recycled cells of the mission list and starts the mission that is clicked.
 * ScrollCellIndex binds a cell to a mission and compares its id with the stored progress; the
 * click handler relies on what was bound there. A click passes the choice on through static state
 * and then calls the ride setup. The panel around the list handles the music switch and scrolls to
 * the progress.
 */
#include "game/city/ride/level_list.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/ui.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr Color kYellow{1, 0.92, 0.016};
constexpr int kOfflineReminders = 7;
constexpr double kScrollSpeed = 14000;  // canvas units a second

}  // namespace

void Items_recycle_Level_P1::ScrollCellIndex(int index) {
  if (index < 0 || index >= std::ssize(missions())) return;
  cell_ = &missions()[index];
  ID_S = cell_->id;
  object().set_name(ID_S.text());
  const MissionId progress = WhatherSetUI::Get_1_L();
  Is_Lock_Item = ID_S > progress;

  Pnl_Gift->set_active(cell_->award);
  Pnl_Level->set_active(!cell_->award);
  // The label counts from 1 and the note uses the bare index: at index 4 the label would say 5 and
  // the note 4, the cell before.
  Toz_txt_Gift->text = replaced(gift_note, "y", persian_digits(index));
  Level_Index_txt->text = fmt::format("مرحله {}", persian_digits(index + 1));
  Look_item->set_active(Is_Lock_Item);
  Cup_opend->object().set_active(!Is_Lock_Item);
  Cup_opend->color = ID_S == progress ? kBlack : kYellow;
  current_glow->set_active(ID_S == progress);
}

void Items_recycle_Level_P1::on_frame() {
  if (current_glow->active()) current_glow->set_local_scale(1 + 0.1 * std::sin(5 * real_now()));
}

void Items_recycle_Level_P1::Load_Level_Click_Ui() {
  if (Is_Lock_Item) {
    log_info("This Item {} Is Locked", ID_S.text());
    MSGBOX_TAZO::Show_Msg_1(nullptr, "توجه", "این مرحله هنوز باز نشده است.", 865, "باشه", false, true);
    return;
  }
  log_info("Click: {}", ID_S.text());
  if (cell_->award) log_info("Othe scene lodde...");
  // The mission and the level flag are set before play, which begins the change of scene.
  WhatherSetUI::LE_A = ID_S;
  SaveRuntTime::Is_Level_Run = true;
  const Ref setup = find<WhatherSetUI>(Inactive::kInclude);
  // A mission without weather of its own keeps the weather already chosen.
  if (cell_->weather) setup->choose_weather(*cell_->weather);
  setup->play(cell_->time);
}

void Panel_Level_Manage::on_enable() {
  SaveRuntTime::Is_Playonline_Sound_In_level = true;
  Toggle_playonline_s_level->set_on(true);
  // adad_use is reached only when the network test fails, because && stops at the first false.
  if (!Tools_projects::Test_Net() && Tools_projects::adad_use("saveshownointernerpos", true) <= kOfflineReminders) {
    MSGBOX_TAZO::Show_Msg_1(nullptr, "اینترنت را وصل کنید.",
                            "اینترنت قطع است اگر میخواهید هنگام اجرا مراحل موسیقی پخش شود اینترنت را وصل کنید.", 645,
                            "باشه", false, true);
  }
  call_after("scroll_to_progress", 0.2, &Panel_Level_Manage::scroll_to_progress);
}

void Panel_Level_Manage::scroll_to_progress() {
  const double progress = std::ceil(WhatherSetUI::Get_1_L().decimal());
  // A progress of 4.5 is rounded up to 5 and scrolls to index 4. Up to 2, or from the end of the
  // missions on, the list stays where it is.
  if (progress > 2 && progress < all_missions_won().number)
    list->scroll_to(static_cast<int>(progress) - 1, kScrollSpeed);
}

void Panel_Level_Manage::On_Value_Change_Toggle_playonline_s_level() {
  SaveRuntTime::Is_Playonline_Sound_In_level = Toggle_playonline_s_level->is_on();
}

}  // namespace game
