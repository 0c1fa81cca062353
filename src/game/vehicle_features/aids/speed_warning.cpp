/*
 * Keeps two saved choices, the sign on the car and the speed alarm, and sounds that alarm. The
 * alarm component polls in city scenes and reads the saved choice at each check, so a change takes
 * effect without telling it.
 */
#include "game/vehicle_features/aids/speed_warning.h"

#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/accessories/selector.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"

namespace game {

void Speedwarning::on_start() { show(prefs::get_int(kSignKey)); }

void Speedwarning::show(int item) {
  // Any other value leaves the sign as it stands.
  if (item == kShown || item == kHidden) Speer1_Obj->set_active(item == kShown);
}

void Speedwarning::Save() { Save_Manage::Save_Apshen(kSignKey, item()); }

void Speedwarning::Save_me(int choice) {
  prefs::set_int(kAlarmKey, choice);
  if (choice == 1)
    return Tools_projects::Show_ToastMessage("هشدار سرعت غیر مجاز 120 کیلومتر بر ساعت فعال شد.", kLongToast);
  Tools_projects::Show_ToastMessage("هشدار صوتی غیر فعال شد.");
}

int Speedwarning::Getsave_me() { return prefs::get_int(kAlarmKey); }

void speedchekandalarms::on_enable() {
  if (Tools_projects::IS_City_SCENE()) call_every("chek", 2, 2, &speedchekandalarms::chek);
}

void speedchekandalarms::chek() {
  const Car& car = *Ref(object().get_in_parents<Car>());
  AudioSource& alarm = object().require<AudioSource>();
  const bool speeding = car.enabled() && car.driven_here() && car.speed >= kLimit && Speedwarning::Getsave_me() == 1;
  // The source's playing state serves as memory, so sound and panel are touched just when speeding
  // begins or ends. The search below must include inactive objects to find a hidden panel.
  if (speeding == alarm.playing()) return;
  speeding ? alarm.play() : alarm.stop();
  if (auto* panel = find<pnl_AlarmSpeed_warning_ui>(Inactive::kInclude)) panel->object().set_active(speeding);
}

}  // namespace game
