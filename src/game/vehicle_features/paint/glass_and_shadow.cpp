/*
 * Puts the saved glass tint, glowing pattern and shadow colour on the car one second after the
 * start or enabling, and stores and shows a new pattern or shadow at once when one is chosen. Tint
 * and shadow are read through OwnerChoices, the pattern straight from this device.
 */
#include "game/vehicle_features/paint/glass_and_shadow.h"

#include "engine/device/preferences.h"
#include "game/accessories/selector.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/owner_choices.h"

namespace game {

void Set_MainGlassColorInMatrial::on_start() {
  call_after("Refresh", 1, &Set_MainGlassColorInMatrial::Refresh);
  Tools_projects::Destroy_ScriptsAfterWork(*this, 4);
}

void Set_MainGlassColorInMatrial::Refresh() {
  const OwnerChoices saved(*this);
  Material_1->color = saved.color(kGlassKey, Defult_Color_Material_1);
  Material_2->color = saved.color(kSecondGlassKey, Defult_Color_Material_2);
}

void Chenge_Emission::on_start() {
  if (SaveRuntTime::MultiPlayer_Is) return destroy();
  call_after("start_set", 1, [this] { show(prefs::get_int(kGlassGlowKey, kNoGlow)); });
  Tools_projects::Destroy_ScriptsAfterWork(*this, 10);
}

void Chenge_Emission::save_click_Ui(int number) {
  prefs::set_int(kGlassGlowKey, number);
  show(number);
}

// kNoGlow and a number past the list clear the texture and hide the panes: with 3 patterns, 0 to 2
// glow, while -1 and 3 do not.
void Chenge_Emission::show(int number) {
  const bool glows = number >= 0 && number < std::ssize(_texture2Ds);
  glow->texture = glows ? _texture2Ds[number] : nullptr;
  for (const Ref<Object>& pane : panes) set_active(pane, glows);
}

void Shadow_Click::on_enable() {
  call_after("Start1", 1, [this] {
    Set_colore(OwnerChoices(*this).whole(kShadowKey));
    Tools_projects::Destroy_ScriptsAfterWork(*this, 5);
  });
}

void Shadow_Click::save(int number) {
  Save_Manage::Save_Apshen(kShadowKey, number);
  Set_colore(number);
}

void Shadow_Click::Set_colore(int number) {
  // Checked before indexing, as the number may come from storage; 0 to 8 are valid, and others
  // keep the present colour.
  if (number < 0 || number >= std::ssize(kColors)) return;
  object().require<MeshRenderer>().own_material().color = kColors[number].with_alpha(kOpacity);
}

}  // namespace game
