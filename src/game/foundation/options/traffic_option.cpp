/*
 * Keeps the saved traffic switch and chooses its first value by the device's memory. One counter
 * serves the whole file: opening the setting and switching traffic on with a weak device add to
 * it, while `Traffic_before_settings` only reads it.
 */
#include "game/foundation/options/traffic_option.h"

#include "engine/device/desktop.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr std::string_view kTrafficKey = "Traffic_Statuse";
constexpr int kOpeningsThatSwitchOn = 2, kWarnings = 30;

constexpr std::string_view kOpeningsKey = "avlinbarandmohasebtrffic";

int count_use() { return Tools_projects::adad_use(kOpeningsKey, true); }
// The ending matches both "Weak" and "VeryWeak".
bool is_weak_device() { return Setting_qulity_Game::GetDeviceStatus_power().ends_with("Weak"); }

}  // namespace

std::string_view Setting_qulity_Game::device_class(int megabytes) {
  if (megabytes <= 3) return "Weak";  // it did not say
  // 2000 is already "Weak" and 3500 "Medium", but 6500 is still "Medium".
  return megabytes < 2000 ? "VeryWeak" : megabytes < 3500 ? "Weak" : megabytes <= 6500 ? "Medium" : "Strong";
}

std::string_view Setting_qulity_Game::GetDeviceStatus_power() { return device_class(desktop::memory_megabytes()); }

bool Setting_qulity_Game::Get_Save_TrafficStatus() { return Mavik_TypedPrefs::GetBool(kTrafficKey); }

void Setting_qulity_Game::Set_Statuse_Traffic(bool on) { Mavik_TypedPrefs::SetBool(kTrafficKey, on); }

void Setting_qulity_Game::on_enable() {
  // The count stands first so that weak devices add to it too. From the third opening on, the
  // player's saved choice is left alone.
  if (count_use() <= kOpeningsThatSwitchOn && !is_weak_device()) Set_Statuse_Traffic(true);
  _toggle_traffic->set_on_silently(Get_Save_TrafficStatus());
}

void Traffic_before_settings::on_enable() {
  if (Tools_projects::adad_use(kOpeningsKey, false) == 0 && !is_weak_device())
    Setting_qulity_Game::Set_Statuse_Traffic(true);
}

void Setting_qulity_Game::Statuse_Traffic_uiclick() {
  Set_Statuse_Traffic(_toggle_traffic->is_on());
  // The count comes last, so only a switch-on with a weak device adds to it. Openings use up the
  // same limit: after 10 of them at most 20 warnings are left.
  if (!_toggle_traffic->is_on() || !is_weak_device() || count_use() > kWarnings) return;
  MSGBOX_TAZO::Show_Msg_1(
      nullptr, "هشدار",
      "در گوشی های ضعیف روشن کردن سیستم ترافیک در شهر ممکنه است باعث شود بازی خوب اجرا نشود یا لگ و هنگ داشته باشد.",
      545, "باشه", false, true);
}

}  // namespace game
