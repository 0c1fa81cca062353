/*
 * Builds a hidden sheet of car settings and the round button that opens it. Two of its tiles turn
 * to a page, by a number that is an index into the menu's list of pages, and the third flips the
 * plates at once. The sheet's component and the opener's component point at each other, so the
 * sheet is built first and the two are tied together at the end.
 */
#include "content/screens/driving/option_panel.h"

#include "content/screens/driving/stance_sliders.h"
#include "content/vehicles/features/features.h"
#include "game/vehicle_features/buttons/option_panel.h"

namespace content {
namespace {

using namespace screen;

Node drive_page() {
  const Node drive = dropdown("car", "دیفرانسیل", {"چهار چرخ", "جلو", "عقب"}, 0);
  const Node springs = dropdown("swap-vertical", "تعلیق", {"معمولی", "نرم", "خیلی نرم"}, 0);
  // The components go on the dropdown objects themselves, not on the rows around them. The reset
  // button below works through the suspension's component, so that one is kept in a variable.
  drive.get<ui::Dropdown>().object().set_name("Drive").add<DropDown_Dif>();
  auto& softness = springs.get<ui::Dropdown>().object().set_name("Suspension").add<DropDown_taliq>();
  const Node reset =
      button("backup-restore", "بازگشت به حالت اول", calls(softness, &DropDown_taliq::Reset_DifAndtaliq));
  return column({drive, springs, reset.named("ResetDrive")});
}

}  // namespace

void add_option_panel(DrivingScreen& screen) {
  const Node sheet = panel().named("Car options").width(470).at(kTopRight, {theme::kMargin, 104}).hidden();
  auto& rules = sheet.object().add<Pnl_Option_Car_Scripts>();
  auto& menu = sheet.object().add<manage_ui_onsortalai>();
  const auto opens = [&](int page) { return calls(menu, &manage_ui_onsortalai::Click_Open, page); };
  const auto flip_plates = [] { Btn_Open_Pnl_Option_Car_Script::Start_Work_Rotate_things_inCity_Id(kPlatesId); };
  const Nodes pages{drive_page(), stance_sliders().gap(4)};
  // The order here must match the numbers given to opens(): 0 is the drive page and 1 the stance
  // page. A page put in front would shift both.
  for (const Node& page : pages) menu._Objs.emplace_back(page.object());
  sheet
      .add({header("settings", "تنظیم ماشین", calls(rules, &Pnl_Option_Car_Scripts::Close_Menu_OptionCar)),
            grid(3, {tile("car", "دیفرانسیل و تعلیق", opens(0)).named("DrivePage"),
                     tile("swap-vertical", "ارتفاع و کمبر", opens(1)).named("StancePage"),
                     tile("credit-card", "پلاک تاشو", flip_plates).named("FlipPlates")})
                .ref(menu.Panel_Sports)})
      .add(pages);
  screen.root.add({sheet});
  // The ref gives the sheet's component this button, and the opener gets that component in turn
  // two lines below.
  const Node open = round_button("settings", "تنظیم ماشین").named("CarOptions").ref(rules._btnOpen);
  auto& opener = open.object().add<Btn_Open_Pnl_Option_Car_Script>();
  opener._pnlOptionCarScripts = rules;
  screen.add(Tray::kOptions, open.on_click(calls(opener, &Btn_Open_Pnl_Option_Car_Script::Open_Pnl_Option_Car)));
  screen.folds_options(open);
}

}  // namespace content
