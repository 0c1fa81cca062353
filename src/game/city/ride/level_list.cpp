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

using enum TimeOfDay;
using enum TypeWhaTher;

constexpr MissionCell kCells[] = {
    {1, Play_Nimeh_Abrey2},   {1.1f, Play_Abrey_2},
    {2, Play_Night},          {3, Play_Nimeh_Abrey_1},
    {4, Play_Abrey_1, Rain},  {.number = 4.1f, .award = true},
    {5, Play_Abrey_2},        {6, Play_Abrey_1, Snow},
    {7, Play_Night},          {8, Play_Qorobe},
    {9, Play_Night},          {10, Play_Abrey_1, Snow},
    {11, Play_Sobeh},         {12, Play_Nimeh_Abrey2},
    {13, Play_Sobeh},         {.number = 13.1f, .award = true},
    {14, Play_Abrey_2},       {15, Play_Nimeh_Abrey_1},
    {16, Play_Abrey_1, Rain}, {17, Play_Qorobe},
    {18, Play_Abrey_1},       {19, Play_Nimeh_Abrey_1},
    {20, Play_Sobeh},         {21, Play_Nimeh_Abrey2},
    {22, Play_Night},         {.number = 22.1f, .award = true},
    {23, Play_Abrey_2},       {24, Play_Sobeh},
    {25, Play_Nimeh_Abrey2},  {26, Play_Sobeh},
    {27, Play_Abrey_2},       {28, Play_Sobeh},
    {29, Play_Abrey_2},       {.number = 30, .award = true},
};

constexpr Color kYellow{1, 0.92, 0.016};
constexpr int kOfflineReminders = 7;
constexpr double kScrollSpeed = 14000;  // canvas units a second

}  // namespace

std::span<const MissionCell> mission_cells() { return kCells; }

float mission_after(float mission) {
  const auto next = std::ranges::upper_bound(kCells, mission, {}, &MissionCell::number);
  return next == std::end(kCells) ? kAllMissionsWon : next->number;
}

void Items_recycle_Level_P1::ScrollCellIndex(int index) {
  if (index < 0 || index >= std::ssize(kCells)) return;
  cell_ = &kCells[index];
  ID_S = cell_->number;
  object().set_name(fmt::to_string(ID_S));
  const float progress = WhatherSetUI::Get_1_L();
  Is_Lock_Item = ID_S > progress;

  Pnl_Gift->set_active(cell_->award);
  Pnl_Level->set_active(!cell_->award);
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
    log_info("This Item {} Is Locked", ID_S);
    MSGBOX_TAZO::Show_Msg_1(nullptr, "توجه", "این مرحله هنوز باز نشده است.", 865, "باشه", false, true);
    return;
  }
  log_info("Click: {}", ID_S);
  if (cell_->award) log_info("Othe scene lodde...");
  WhatherSetUI::LE_A = ID_S;
  SaveRuntTime::Is_Level_Run = true;
  const Ref setup = find<WhatherSetUI>(Inactive::kInclude);
  if (cell_->weather) setup->choose_weather(*cell_->weather);
  setup->play(cell_->time);
}

void Panel_Level_Manage::on_enable() {
  SaveRuntTime::Is_Playonline_Sound_In_level = true;
  Toggle_playonline_s_level->set_on(true);
  if (!Tools_projects::Test_Net() && Tools_projects::adad_use("saveshownointernerpos", true) <= kOfflineReminders) {
    MSGBOX_TAZO::Show_Msg_1(nullptr, "اینترنت را وصل کنید.",
                            "اینترنت قطع است اگر میخواهید هنگام اجرا مراحل موسیقی پخش شود اینترنت را وصل کنید.", 645,
                            "باشه", false, true);
  }
  call_after("scroll_to_progress", 0.2, &Panel_Level_Manage::scroll_to_progress);
}

void Panel_Level_Manage::scroll_to_progress() {
  const double progress = std::ceil(WhatherSetUI::Get_1_L());
  if (progress > 2 && progress < kAllMissionsWon) list->scroll_to(static_cast<int>(progress) - 1, kScrollSpeed);
}

void Panel_Level_Manage::On_Value_Change_Toggle_playonline_s_level() {
  SaveRuntTime::Is_Playonline_Sound_In_level = Toggle_playonline_s_level->is_on();
}

}  // namespace game
