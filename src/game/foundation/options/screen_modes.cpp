/*
 * Slow motion, and several ways to clear the screen. `Full_screen_Ui` and `Visable_AllUi_Script`
 * hide controls by setting alpha to 0, which leaves the objects active and working, while
 * `Fullscreenscript` switches whole objects off. Leaving the bare screen also ends slow motion,
 * through the button's tag.
 */
#include "game/foundation/options/screen_modes.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "game/foundation/helpers.h"
#include "game/foundation/options/city_options.h"
#include "game/foundation/tools.h"
#include "game/foundation/widgets/button_tint.h"

namespace game {
namespace {

constexpr double kSlowTimeScale = 0.1;
constexpr Color kSlowTint{1, 0.25, 0.25};

void explain_invisible_controls() {
  Tools_projects::Show_ToastMessage("حالت تمام صفحه فعال شد.دکمه های بازی در حالت نامرئی هستند ولی همچنان کار می کنند.",
                                    kLongToast);
}

}  // namespace

void Click_Ui_1::Slow() {
  if (refused_in_multiplayer()) return;
  // A second click while time is slow goes back to normal speed.
  if (s) return off();
  s = true;
  tint_button(object(), kSlowTint);
  if (Tools_class::adad_use("masage_ui_slowmotion", true) <= 5)
    Tools_class::Show_ToastMessage("حالت آهسته فعال شد.", kLongToast);
  log_info("slow_on");
  set_time_scale(kSlowTimeScale);
}

void Click_Ui_1::off() {
  s = false;
  set_time_scale(1);
  tint_button(object(), kWhite);
  log_info("slow_off");
}

// The time scale is not the button's own, so it would stay slow after a button destroyed in that
// state.
void Click_Ui_1::on_destroy() {
  if (s) set_time_scale(1);
}

void Full_screen_Ui::Active_FullScren() {
  log_info("Active_FullScren");
  Canvas_FullScren->set_active(true);
  MavikCanvas->require<ui::Element>().alpha = 0;
  if (Tools_class::adad_use("masage_ui", true) <= 5) explain_invisible_controls();
}

void Full_screen_Ui::Active_Ui() {
  log_info("Active_Ui");
  if (const Object* slow_button = find_tagged(kSlowMotionTag, Inactive::kInclude))
    slow_button->require<Click_Ui_1>().off();
  Canvas_FullScren->set_active(false);
  MavikCanvas->require<ui::Element>().alpha = 1;
}

void Fullscreenscript::set_full_screen(bool on) {
  // `exchange` gives the old flag, so the list is pruned at the first call only. An entry already
  // inactive by then must go, or the loop below would switch it on when full screen ends.
  if (!std::exchange(ISChekRemoved, true)) {
    std::erase_if(ObjDisable, [](const Ref<Object>& entry) { return !entry || !entry->active_self(); });
  }
  for (const Ref<Object>& entry : ObjDisable) set_active(entry, !on);
  for (const Ref<Object>& entry : ObjEnable) set_active(entry, on);
}

void Visable_AllUi_Script::Visable_All_Ui_Click() {
  IS_Visable_Statuse = !IS_Visable_Statuse;
  Btn_CloseHide->set_active(!IS_Visable_Statuse);
  // Emptying the list while restoring keeps an old alpha from being applied twice. A canvas hidden
  // at 0.5 gets 0.5 back, not 1.
  for (const auto& [screen, alpha] : std::exchange(hidden_, {})) {
    if (screen) screen->alpha = alpha;
  }
  if (IS_Visable_Statuse) return;
  if (Tools_projects::adad_use(object().name(), true) <= 3) explain_invisible_controls();
  for (const ui::Canvas* canvas : find_all<ui::Canvas>(Inactive::kInclude)) {
    if (canvas->sort_order > highest_order || canvas->object().tag() == kAlwaysVisibleTag) continue;
    hidden_.push_back({canvas->element(), std::exchange(canvas->element().alpha, 0)});
  }
}

}  // namespace game
