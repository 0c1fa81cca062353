#include "content/screens/driving/switches.h"

#include "content/screens/driving/stance_sliders.h"
#include "game/foundation/tools.h"
#include "game/vehicle/controls/stance_panel.h"
#include "game/vehicle/dashboard/dashboard_button.h"
#include "game/vehicle/vehicle_settings.h"

namespace content {
namespace {

using namespace screen;

Node car_switch(ButtonType type, std::string_view name, std::string_view icon, std::string_view label) {
  return round_button(icon, label).named(name).with<Mavik_UIDashboardButton>([&](Mavik_UIDashboardButton& button) {
    button._buttonType = type;
    button.lit = theme::kAccent;
    button.unlit = theme::kText;
  });
}

void next_steering_style() {
  constexpr const char* kStyles[] = {"فرمان با دکمه", "فرمان با چرخاندن دسته بازی", "فرمان چرخشی", "فرمان اهرمی"};
  MobileController& style = vehicle_settings().mobileController;
  const int next = (static_cast<int>(style) + 1) % std::ssize(kStyles);
  style = static_cast<MobileController>(next);
  Tools_projects::Show_ToastMessage(kStyles[next]);
}

}  // namespace

void add_camera_button(DrivingScreen& screen) {
  const Node button = car_switch(ButtonType::ChangeCamera, "ChangeCamera", "video", "دوربین");
  const Node number = label("1").font_size(15).bold().ink(theme::kAccent).at(kTopRight, {11, 3});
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
  for (const Node& button :
       {car_switch(ButtonType::ABS, "ABS", "disk-alert", "ضد قفل"),
        car_switch(ButtonType::ESP, "ESP", "sign-caution", "پایداری"),
        car_switch(ButtonType::TCS, "TCS", "trending-up", "کشش"),
        car_switch(ButtonType::SH, "SteeringHelper", "road-variant", "کمک فرمان"),
        car_switch(ButtonType::Start, "Ignition", "engine", "استارت"),
        round_button("steering", "نوع فرمان", next_steering_style).named("SteeringStyle"), lift_dance_button()}) {
    screen.add(Tray::kSettings, button);
  }
}

void add_repair_button(DrivingScreen& screen) {
  screen.add(Tray::kSettings, round_button("wrench", "تعمیر", Mavik_CustomizerExample::RepairCar).named("Repair"));
}

}  // namespace content
