/*
 * Keeps one material, the paint's Car, as the source of colour, gloss and metal for the whole
 * body. The creator's saved choices are put into it shortly after the start, and ColorPreview
 * writes new picks into it and stores them. Other painted parts hold copies, so a change reaches
 * them only through Refresh_AllMatrilas_2 or, for Set_2body_color, when it is enabled.
 */
#include "game/vehicle_features/paint/body_paint.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/owner_choices.h"
#include "game/vehicle_features/paint/color_show.h"

namespace game {
namespace {

using enum TypeColorBody;

// Only these three values are carried over; whatever else the target material has stays its own.
void copy_paint(const Material& from, Material& to) {
  to.color = from.color;
  to.gloss = from.gloss;
  to.metal = from.metal;
}

}  // namespace

void fristcolorcar::on_start() {
  call_after("Start_Late", SaveRuntTime::MultiPlayer_Is ? 1 : 0.1, &fristcolorcar::Start_Late);
}

void fristcolorcar::Start_Late() {
  const OwnerChoices saved(*this);
  Car->color = saved.color(kBodyColorKey, _Color_Main_Car_Defult);
  const auto finish = static_cast<TypeColorBody>(saved.whole(kFinishKey));
  // Any other stored number becomes Simple, since SetTypeColorBody does nothing for a type that it
  // does not know.
  SetTypeColorBody(finish == Metalic || finish == Reflaction ? finish : Simple);
  Refresh_AllMatrilas_2();
  Tools_projects::Destroy_ScriptsAfterWork(*this, 60);
}

void fristcolorcar::SetTypeColorBody(TypeColorBody type) {
  const auto finish = [&](double gloss, double metal) {
    Car->gloss = gloss;
    Car->metal = metal;
    // In multiplayer Start_Late brings the finish of the car's creator through here, and saving it
    // would overwrite this device's own choice.
    if (!SaveRuntTime::MultiPlayer_Is) prefs::set_int(kFinishKey, static_cast<int>(type));
  };
  if (type == Simple) finish(SimpleValue_On, MetalicValue_Off);
  // With the gloss switch on, a metallic finish gets gloss 0 instead of SimpleValue_Off.
  if (type == Metalic) finish(OwnerChoices(*this).flag(kGlossSwitchKey, false) ? 0 : SimpleValue_Off, MetalicValue_On);
  if (type == Reflaction) finish(_Glossiness_reflaction, _Metallic_reflaction);
}

void fristcolorcar::Refresh_AllMatrilas_2() {
  // Hidden ones too: they may be shown after this component has gone.
  for (Set_ColorBody* extra : object().all_in_children<Set_ColorBody>(Inactive::kInclude)) extra->Refresh_Matrila(*Car);
}

void Set_ColorBody::Refresh_Matrila(const Material& M) {
  copy_paint(M, object().require<MeshRenderer>().own_material(Nubmer_Change_Matrial));
}

void Set_2body_color::on_enable() {
  if (const auto* paint = object().get_in_parents<fristcolorcar>())
    copy_paint(*paint->Car, object().require<MeshRenderer>().own_material());
  Tools_projects::Destroy_ScriptsAfterWork(*this, -1);
}

Color ColorPreview::Get_Color_Body() {
  return Mavik_TypedPrefs::GetColor(kBodyColorKey, fristcolorcar::_Color_Main_Car_Defult);
}

void ColorPreview::on_create() {
  paint->Car->color = Get_Color_Body();
  colorPicker->changed.connect(*this, &ColorPreview::OnColorChanged);
}

void ColorPreview::on_enable() {
  // Set silently, so that showing the stored values does not set off the handlers, which would
  // save them again and end a running colour show.
  colorPicker->set_color_silently(Get_Color_Body());
  const bool reflects = prefs::get_int(kFinishKey) == static_cast<int>(Reflaction);
  if (Toggle_Reflaction_colore) Toggle_Reflaction_colore->set_on_silently(reflects);
  if (ToggleMetaliccolore) ToggleMetaliccolore->set_on_silently(Mavik_TypedPrefs::GetBool(kGlossSwitchKey));
  // Metallic wins over the stored finish here. Outside multiplayer this call also saves, so
  // opening the metallic page over a stored Reflaction replaces it.
  paint->SetTypeColorBody(_TypeColorBody == Metalic ? Metalic : reflects ? Reflaction : Simple);
}

void ColorPreview::OnColorChanged(Color c) {
  paint->Car->color = c;
  Mavik_TypedPrefs::SetColor(kBodyColorKey, c);
  // Each change restarts the wait, so a drag repaints the other parts once: changes at 0, 0.3 and
  // 0.6 seconds lead to one call at 1.1.
  cancel_call("Timer_change");
  call_after("Timer_change", 0.5, &ColorPreview::Timer_change);
}

void ColorPreview::Timer_change() {
  if (auto* show = find<DanceColor>()) show->OFF_DanceColor_Click();
  // The show may have painted over the choice in the meantime.
  paint->Car->color = Get_Color_Body();
  paint->Refresh_AllMatrilas_2();
  log_info("ChegedColor");
}

void ColorPreview::ToggleMetaliccolore_Events() {
  Mavik_TypedPrefs::SetBool(kGlossSwitchKey, ToggleMetaliccolore->is_on());
  // Has to follow the save, because the metallic finish reads the switch back from the stored
  // values.
  paint->SetTypeColorBody(_TypeColorBody);
}

void ColorPreview::Toggle_Reflaction_colore_Events() {
  paint->SetTypeColorBody(Toggle_Reflaction_colore->is_on() ? Reflaction : Simple);
}

}  // namespace game
