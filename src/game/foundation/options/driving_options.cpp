/*
 * Each control shows a value of `SaveRuntTime` when it is enabled and writes the player's choice
 * back there. Values are put on the controls silently, so that showing one does not count as
 * choosing it. A new driving preset also goes to the scene manager at once, and a change of the
 * sliding throttle to the pedals that are found, while the load latency is only stored.
 */
#include "game/foundation/options/driving_options.h"

#include "engine/net/session.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/dropdown.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle/controls/pedal.h"
#include "game/vehicle/vehicle_manager.h"

namespace game {

using Tools_projects::Show_ToastMessage;

void Behvior_Set_Ui::on_enable() { object().require<ui::Dropdown>().set_value_silently(SaveRuntTime::Behvior_Number); }

void Behvior_Set_Ui::Set_Behvior_Race(int index) {
  if (SaveRuntTime::MultiPlayer_Is && !net::is_host()) {
    Show_ToastMessage("حالت رانندگی را فقط ایجاد کننده گروه میتواند تغییر بدهد.", kLongToast);
    Show_ToastMessage("از او بخواهید در گوشی خود به این بخش بیاید و حالت رانندگی را تغییر دهد.", kLongToast);
  } else {
    Click_menu_Select_Behvior(index);
    if (SaveRuntTime::MultiPlayer_Is) Show_ToastMessage(".حالت رانندگی برای همه اعضا تغییر کرد");
  }
  // After a refusal the dropdown still shows the guest's pick; this puts the stored preset back on
  // it.
  on_enable();
}

void Behvior_Set_Ui::Click_menu_Select_Behvior(int index) {
  SaveRuntTime::Behvior_Number = index;
  Mavik_SceneManager::SetBehavior(index);
}

void gazkeshoi_ui::on_enable() { object().require<ui::Toggle>().set_on_silently(SaveRuntTime::Status_Keshoi); }

void gazkeshoi_ui::Change_value_Toggle() {
  SaveRuntTime::Status_Keshoi = object().require<ui::Toggle>().is_on();
  for (Mavik_UIController* pedal : find_all<Mavik_UIController>()) pedal->Set_Keshoi();
}

// The silent set does not run the handler, so it is called here to store the state and tell the
// pedals.
void gazkeshoi_ui::Set_Statuse_Force_Keshoei(bool on) {
  object().require<ui::Toggle>().set_on_silently(on);
  Change_value_Toggle();
}

void Set_Load_latencyThings::on_enable() {
  object().require<ui::Dropdown>().set_value_silently(SaveRuntTime::Statuse_Latency_LoadThings);
}

void Set_Load_latencyThings::Click_menu_Select_Latency(int index) {
  SaveRuntTime::Statuse_Latency_LoadThings = static_cast<std::int16_t>(index);
}

}  // namespace game
