/*
 * Handles the city's settings buttons: frame rate, restart and view distance. The frame rate and
 * restart buttons first ask `refused_in_multiplayer`, which shows a toast and stops them in a
 * shared game. The view button passes a signed change to `manage_far`, which keeps the running
 * distance and hands it to the weather.
 */
#include "game/foundation/options/city_options.h"

#include "engine/scene/find.h"
#include "game/city/weather/weather.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/foundation/widgets/button_tint.h"

namespace game {
namespace {

using Tools_projects::Show_ToastMessage;

constexpr double kViewBoost = 1000;   // metres
constexpr double kUnitsInAMetre = 2;  // roughly
constexpr int kLastOldApiLevel = 27;

}  // namespace

bool refused_in_multiplayer() {
  if (SaveRuntTime::MultiPlayer_Is) Show_ToastMessage("این دکمه در حالت چند نفره کار نمیکند...");
  return SaveRuntTime::MultiPlayer_Is;
}

void Fps_incrace_btn::on_enable() { tint_button(object(), Changed_fps ? kChosenTint : kWhite); }

void Fps_incrace_btn::Change_Fps_Click() {
  if (refused_in_multiplayer()) return;
  const bool smooth = !Changed_fps;
  // Every such button holds its own copy of the choice, so hidden ones are updated too and take
  // the right tint when they are next enabled.
  for (Fps_incrace_btn* each : find_all<Fps_incrace_btn>(Inactive::kInclude)) each->Changed_fps = smooth;
  const int before = std::exchange(game_clock.target_frame_rate, smooth ? 60 : 30);
  Show_ToastMessage(smooth ? "بازی روان تر شد اگر گوشی شما ضعیف باشد ممکن است بازی هنگ کند." : "حالت روان خاموش شد.",
                    kLongToast);
  Show_ToastMessage(fmt::format("Last Fps is: {} Updated To: {}", before, game_clock.target_frame_rate));
  on_enable();
}

void Fps_incrace_btn::Restart_Game_Click() {
  if (refused_in_multiplayer()) return;
  // The first press only asks for confirmation; the next one restarts the game.
  if (++i_re == 1) return Show_ToastMessage("برای شروع مجدد بازی یکبار دیگر کلیک کنید.", kLongToast);
  Show_ToastMessage("اجرا مجدد بازی...");
  Tools_projects::Get_Reatsrt_Game();
}

void Panel_Settings_City_script::Incarse_Farrrrrrrrrrrrrrr() {
  Is_Enable_IncarseFar = !Is_Enable_IncarseFar;
  // The boost is added when switched on and taken off again when switched off, so the two must
  // stay equal and opposite.
  if (manage_far* view = find<manage_far>()) view->see_farther(Is_Enable_IncarseFar ? kViewBoost : -kViewBoost);
  tint_button(*btn_Far, Is_Enable_IncarseFar ? kChosenTint : kWhite);
}

void manage_far::on_start() { see_farther(Tools_projects::getSDKInt() > kLastOldApiLevel ? Long_far : Low_far); }

void manage_far::see_farther(double metres) {
  // Takes a change, not a total. From 500 metres, a boost of 1000 gives 1500, and the weather gets
  // a limit of 3000 units.
  far_ += metres;
  if (WhatherManiger* weather = find<WhatherManiger>()) weather->limit_sight(far_ * kUnitsInAMetre);
}

}  // namespace game
