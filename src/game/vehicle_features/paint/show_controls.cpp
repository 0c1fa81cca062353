/*
 * Stores what the garage's sliders, boxes and buttons set for the body and lamp shows, and
 * restarts a show where it would not notice the change by itself. Controls are filled silently
 * when they are enabled, so that opening the panel neither stores a value nor restarts a show.
 */
#include "game/vehicle_features/paint/show_controls.h"

#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/slider.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/vehicle_features/lamps/lamp_colors.h"

namespace game {
namespace {

using Lamps = Set_AsliLightChangeColore;

void restart_body_show() {
  if (auto* show = find<DanceColor>()) show->Refresh_Statuse();
}

}  // namespace

void ShowSpeedSlider::on_create() {
  object().require<ui::Slider>().changed.connect(*this, [this](double value) {
    prefs::set_float(key_, value);
    // Values at 0, 0.2 and 0.4 seconds are each stored but cause one restart, at 0.5, which works
    // from the last of them. A value at 0.6 begins a new wait.
    if (!is_calling("timer_ref")) call_after("timer_ref", 0.5, &ShowSpeedSlider::timer_ref);
  });
}

void ShowSpeedSlider::on_enable() {
  object().require<ui::Slider>().set_value_silently(prefs::get_float(key_, fallback_));
}

void Slider_Speed_Change_DanceColor::timer_ref() { restart_body_show(); }

void SliderSpeed_LightDanceColor::timer_ref() { Ref(find<Lamps>())->Refresh_Statuse_DanceLightsColor(); }

Slider_Speed_offoron_Dancelight::Slider_Speed_offoron_Dancelight()
    : ShowSpeedSlider(Lamps::kBlinkSpeedKey, Lamps::kUsualBlinkSpeed) {}

void Slider_Speed_offoron_Dancelight::timer_ref() { Ref(find<Lamps>())->Test_Enable_DanceOffOrOn(); }

void ChekBox_soft_change_dancecolor::on_create() {
  // Needs no restart, as Change_Color reads this setting at each step.
  object().require<ui::Toggle>().changed.connect([](bool on) { Mavik_TypedPrefs::SetBool(kBodyShow.soft, on); });
}

void ChekBox_soft_change_dancecolor::on_enable() {
  object().require<ui::Toggle>().set_on_silently(kBodyShow.Get_softchange_dancecolor());
}

void chekbox_LightDanceColor::on_create() {
  object().require<ui::Toggle>().changed.connect(*this, &chekbox_LightDanceColor::valuechanged);
  ChekBox_antifog_dancecolor->changed.connect(*this, &chekbox_LightDanceColor::valuechanged);
}

void chekbox_LightDanceColor::on_enable() {
  // Silently, or the first would store the second before it is read.
  object().require<ui::Toggle>().set_on_silently(kLampShow.Get_softchange_dancecolor());
  ChekBox_antifog_dancecolor->set_on_silently(Lamps::IS_ChangeFog());
}

// Serves both boxes, so it ignores its argument, which could come from either, and stores the
// state of both.
void chekbox_LightDanceColor::valuechanged(bool) {
  Mavik_TypedPrefs::SetBool(kLampShow.soft, object().require<ui::Toggle>().is_on());
  Mavik_TypedPrefs::SetBool(Lamps::kFogInShowKey, ChekBox_antifog_dancecolor->is_on());
  if (!ChekBox_antifog_dancecolor->is_on()) Ref(find<Lamps>())->Set_DefultColor_Light();
}

void Btn_SetDanceColorToColor(Color first, Color second) {
  // Also stores the back-and-forth state, so the restart begins that show whatever the state was
  // before.
  kBodyShow.choose_pair(first, second);
  restart_body_show();
}

void Btn_LightDance_Click(Color first, Color second) {
  kLampShow.choose_pair(first, second);
  Lamps& lamps = *Ref(find<Lamps>());
  lamps.Turnon_LIghts();
  lamps.Refresh_Statuse_DanceLightsColor();
}

}  // namespace game
