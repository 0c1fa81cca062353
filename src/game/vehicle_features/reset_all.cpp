/*
 * Brings the car back to plain in two ways once the player has agreed: some settings are
 * overwritten with their default values, the others have their keys erased. The scene restart must
 * stay last, because the new car is built from what is stored by then.
 */
#include "game/vehicle_features/reset_all.h"

#include "engine/device/preferences.h"
#include "game/accessories/selector_table.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/boosts/boosts.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/lamps/lamp_switches.h"
#include "game/vehicle_features/openings/doors.h"
#include "game/vehicle_features/paint/body_paint.h"
#include "game/vehicle_features/paint/glass_and_shadow.h"
#include "game/vehicle_features/paint/part_materials.h"
#include "game/vehicle_features/paint/swatch.h"
#include "game/vehicle_features/pictures/own_text.h"
#include "game/vehicle_features/plates/plate_styles.h"
#include "game/vehicle_features/rims/own_rims.h"

namespace game {
namespace {

// Tells the answer to this box from the answers to others, which on_message ignores.
constexpr int kBoxId = 7341;

// Erases the key that each T on the car holds in the member key_of points to, so one template
// serves classes that name that member differently.
template <class T>
void forget(const Object& car, auto key_of) {
  // Hidden parts count too: a txt_custom without words has switched its own object off, yet its
  // colour is still stored.
  for (const T* each : car.all_in_children<T>(Inactive::kInclude)) prefs::erase(each->*key_of);
}

}  // namespace

void ResetAll::ask() {
  MSGBOX_TAZO::Show_Msg_2(
      &object(), "برداشتن همه شخصی‌سازی‌ها",
      "رنگ و همه قطعه‌های ماشین به حالت اول برمی‌گردد. مطمئنید؟",
      kBoxId, "بله", "خیر", true, true, true);
}

void ResetAll::on_message(const Message& message) {
  if (answer_of(message, kBoxId) == MSGBOX_TAZO::YES) Reset_Removeallcustomize();
}

void ResetAll::Reset_Removeallcustomize() {
  Mavik_TypedPrefs::SetColor(kBodyColorKey, fristcolorcar::_Color_Main_Car_Defult);
  car->require<fristcolorcar>().SetTypeColorBody(TypeColorBody::Simple);
  car->require<DanceColor>().OFF_DanceColor_Click();
  Ref(car->get_in_children<OpenCloseThingsCar_Maniger>())->Reset_Removeallcustomize();

  const auto& glass = car->require<Set_MainGlassColorInMatrial>();
  // Glass goes back to the car's own two default colours, unlike the lamps below, which all become
  // white.
  Save_Btn_Color{std::string(kGlassKey), glass.Defult_Color_Material_1, glass.Defult_Color_Material_2}.press();
  for (const std::string_view key : {kMainFlareKey, kFogFlareKey, kPlateLightKey, Dodza_code::kColorKey})
    Save_Btn_Color{std::string(key), kWhite}.press();
  for (const std::string_view prefix : {kMainLookPrefix, kFogLookPrefix}) btn_save_light_colorui{prefix}.press();

  for (const SelectorRow& row : selector_table()) prefs::erase(row.key);
  for (const std::string_view key : {Plakw::kKey, kShadowKey, kGlassGlowKey, Set_AsliLightChangeColore::kBlinkKey})
    prefs::erase(key);
  // These keys are set per component and stand in no table, so they are collected from the car
  // itself.
  forget<MaterialPicker>(*car, &MaterialPicker::key);
  forget<SavedLook>(*car, &SavedLook::Name_Save);
  forget<txt_custom>(*car, &txt_custom::Save_Name);
  forget<Car_rim_replacement>(*car, &Car_rim_replacement::Save_Name);
  // Nothing saved changes nothing on a car, so only a new one is plain again.
  Tools_projects::Restart_Scene();
}

}  // namespace game
