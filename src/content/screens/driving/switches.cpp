/*
 * Makes the round buttons that work the car's controller and sorts them into the trays of the
 * driving screen. Most are made by car_switch, where the button type alone tells one from another
 * and the dashboard component does the work. The steering style, the lift dance and the repair
 * call functions of their own instead. The recorder's buttons are offered under a condition, while
 * the others are simply added.
 */
#include "content/screens/driving/switches.h"

#include "content/screens/driving/stance_sliders.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle/controls/stance_panel.h"
#include "game/vehicle/dashboard/dashboard.h"
#include "game/vehicle/vehicle_calls.h"

namespace content {
namespace {

using namespace screen;

void next_steering_style() {
  constexpr const char* kStyles[] = {"فرمان با دکمه", "فرمان با چرخاندن دسته بازی", "فرمان چرخشی", "فرمان اهرمی"};
  // The number serves both as the enum's value and as the index of the message, so the texts must
  // stand in the order of MobileController. With four styles the last, 3, goes to (3 + 1) % 4 = 0,
  // the first.
  const int next = (static_cast<int>(vehicle_settings().mobileController) + 1) % std::ssize(kStyles);
  Mavik::SetMobileController(static_cast<MobileController>(next));
  Tools_projects::Show_ToastMessage(kStyles[next]);
}

}  // namespace

// The two colours are for the button's lit and unlit states, so that a switch can show whether its
// function is on. The name is that of the object, and the label is what the player reads.
Node car_switch(ButtonType type, std::string_view name, std::string_view icon, std::string_view label) {
  return round_button(icon, label).named(name).with<Mavik_UIDashboardButton>([&](Mavik_UIDashboardButton& button) {
    button._buttonType = type;
    button.lit = theme::kAccent;
    button.unlit = theme::kText;
  });
}

void add_camera_button(DrivingScreen& screen) {
  const Node button = car_switch(ButtonType::ChangeCamera, "ChangeCamera", "video", "دوربین");
  const Node number = label("۱").font_size(15).bold().ink(theme::kAccent).at(kTopRight, {11, 3});
  // The number is a child of the button, and the ref lets the dashboard component rewrite it. The
  // figure one is only its starting text.
  button.add({number.ref(button.get<Mavik_UIDashboardButton>()._text_numberCam)});
  screen.add(Tray::kQuick, button);
}

void add_lamp_switches(DrivingScreen& screen) {
  screen.add(Tray::kLamps, car_switch(ButtonType::RightIndicator, "RightIndicator", "arrow-right-bold", "راهنما راست"));
  screen.add(Tray::kLamps, car_switch(ButtonType::HazardLights, "HazardLights", "alert-outline", "فلاشر"));
  screen.add(Tray::kLamps, car_switch(ButtonType::LeftIndicator, "LeftIndicator", "arrow-left-bold", "راهنما چپ"));
  screen.add(Tray::kLamps, car_switch(ButtonType::Headlights, "Headlights", "spotlight-beam", "چراغ جلو"));
}

void add_driving_switches(DrivingScreen& screen) {
  // The steering style button fills a reference in this display, so the display must be at hand
  // before the list is built.
  auto& display = screen.root.object().require<Mavik_UIDashboardDisplay>();
  // The nodes in the braces live until the loop ends, and they join the tray in the order written.
  for (const Node& button : {car_switch(ButtonType::ABS, "ABS", "disk-alert", "ضد قفل"),
                             car_switch(ButtonType::ESP, "ESP", "sign-caution", "پایداری"),
                             car_switch(ButtonType::TCS, "TCS", "trending-up", "کشش"),
                             car_switch(ButtonType::SH, "SteeringHelper", "road-variant", "کمک فرمان"),
                             car_switch(ButtonType::Start, "Ignition", "engine", "استارت"),
                             round_button("steering", "نوع فرمان", next_steering_style)
                                 .named("SteeringStyle")
                                 .ref(display.mobileControllers),
                             lift_dance_button()}) {
    screen.add(Tray::kSettings, button);
  }
}

void add_gear_buttons(DrivingScreen& screen) {
  // The gear buttons share the tray of the boosts and the jump, not that of the settings.
  screen.add(Tray::kBoosts, car_switch(ButtonType::GearUp, "GearUp", "chevron-double-up", "دنده بالا"));
  screen.add(Tray::kBoosts, car_switch(ButtonType::GearDown, "GearDown", "chevron-double-down", "دنده پایین"));
}

void add_recorder_buttons(DrivingScreen& screen) {
  for (const Node& button : {car_switch(ButtonType::Record, "Record", "record-rec", "ضبط حرکت"),
                             car_switch(ButtonType::Replay, "Replay", "replay", "بازپخش"),
                             car_switch(ButtonType::Neutral, "StopRecorder", "stop", "توقف")}) {
    // The condition ignores the car it is given and looks only at the two global flags: either one
    // being set is enough to refuse the button.
    screen.offer(Tray::kSettings, button,
                 [](Mavik_CarControllerV3&) { return !SaveRuntTime::MultiPlayer_Is && !SaveRuntTime::Is_Level_Run; });
  }
}

void add_repair_button(DrivingScreen& screen) {
  // RepairCar is passed without an object, so the button needs no Mavik_CustomizerExample of its
  // own.
  screen.add(Tray::kSettings, round_button("wrench", "تعمیر", Mavik_CustomizerExample::RepairCar).named("Repair"));
}

}  // namespace content
