/*
 * Stores a swatch's colour under its key, then brings the matching part of the car up to date; a
 * key without a branch is only stored.
 */
#include "game/vehicle_features/paint/swatch.h"

#include "engine/scene/find.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/boosts/boosts.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/lamps/lamp_switches.h"
#include "game/vehicle_features/paint/glass_and_shadow.h"

namespace game {

void Save_Btn_Color::press() const {
  Mavik_TypedPrefs::SetColor(Name_Save, tint);
  if (Name_Save == Dodza_code::kColorKey) {
    Car& car = *Ref(car_in_hand());
    car.act("Down_Dodza");
    car.call_after("End_Time", 0.5, [&car] { car.act("Up_Dodza"); });
  } else if (Name_Save == kPlateLightKey) {
    Ref(find<Z>())->Plake_Light->set_active(true);
    Ref(find<set_palcklight_color>())->Refresh();
  } else if (Name_Save == kMainFlareKey || Name_Save == kFogFlareKey) {
    Set_AsliLightChangeColore& lamps = *Ref(find<Set_AsliLightChangeColore>());
    // A lamp show that ran on could paint over the new colour, so it is switched off before the
    // refresh.
    lamps.OFF_DanceColor_Click();
    lamps.Refresh();
    lamps.Turnon_LIghts();
  } else if (Name_Save == kGlassKey) {
    // Both tints must be stored before Refresh, which reads the two keys together.
    Mavik_TypedPrefs::SetColor(kSecondGlassKey, second_tint);
    if (auto* glass = find<Set_MainGlassColorInMatrial>()) glass->Refresh();
  }
}

}  // namespace game
