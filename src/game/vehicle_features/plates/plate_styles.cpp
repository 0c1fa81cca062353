/*
 * Restores the plate style and the name below it a second after they start, and stores what the
 * garage changes. A choice made within that second first forces the waiting read of the style, so
 * that the read can't undo it later. A new name is stored first, then each name found in the scene
 * reads it again.
 */
#include "game/vehicle_features/plates/plate_styles.h"

#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "engine/ui/text/unicode.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/vehicle_features/owner_choices.h"

namespace game {

void Plakw::on_start() { call_after("Start1", 1, &Plakw::Start1); }

void Plakw::Start1() {
  SbeAr = OwnerChoices(*this).whole(kKey);
  Refrate(SbeAr);
}

void Plakw::finish_reading() {
  if (!is_calling("Start1")) return;
  // Left in place, the call would run Start1 again and put the stored style over a newer pick.
  cancel_call("Start1");
  Start1();
}

void Plakw::pick(int style) {
  finish_reading();
  Refrate(style);
}

void Plakw::Refrate(int style) {
  if (style < 1 || style > kStyleCount) return;
  // Styles count from 1 and the array from 0, so style 14 shows styles[13] and hides the rest.
  for (int each = 1; each <= kStyleCount; ++each) set_active(styles[each - 1], each == style);
  SbeAr = style;
}

void Plakw::Save() {
  finish_reading();
  prefs::set_int(kKey, SbeAr);
}

void GetSavePelakName::on_enable() {
  object().require<TextMesh>().set_text("");
  call_after("SetText", 1, &GetSavePelakName::SetText);
}

void GetSavePelakName::SetText() {
  object().require<TextMesh>().set_text(utf16_prefix(OwnerChoices(*this).text(kKey, kUsualName), kLongestName));
}

void SetUinamepelak::SetPelakName_Click() {
  const std::string& name = InputField_plakname->text();
  if (SaveRuntTime::MultiPlayer_Is || name.empty()) return;
  if (utf16_length(name) > GetSavePelakName::kLongestName)
    return Tools_projects::Show_ToastMessage("متن زیادی وارد کردی لطفا کم تر از 25 حرف باشه.");
  prefs::set_string(GetSavePelakName::kKey, name);
  for (GetSavePelakName* shown : find_all<GetSavePelakName>()) shown->SetText();
}

}  // namespace game
