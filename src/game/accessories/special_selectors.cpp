/*
 * Overrides the selector's hooks for parts that need more than showing slots, and picks the class
 * for a row by its name. `apply_saved` changes what happens on a read, `after_pick` what follows a
 * button, and `store` what is written. `FlagHood` and `dorlasticswtting` save numbers one lower
 * than their items, so their overrides convert in both directions.
 */
#include "game/accessories/special_selectors.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/foundation/saved/run_time.h"

namespace game {

void Exps::apply_saved() {
  Selector::apply_saved();
  // Copied per car because the number behind `item` is shared by all selectors of this row, and
  // another car's read would change it.
  Save = item();
}

void Religious::apply_saved() {
  if (SaveRuntTime::MultiPlayer_Is && stored_value() == row.items) object().set_active(false);
  Selector::apply_saved();
}

void Logs::after_pick(int item) {
  if (item != 2) return;
  // Writes to another selector's key; `selector_row` throws if the table has no row of that name.
  prefs::set_int(selector_row("Armmnue").key, 1);
  set_active(dovrel, false);
}

void Sandrof::after_pick(int item) {
  if (is_pickup(item)) object().root().broadcast({.name = kResetBackDoors});
}

void EveryFrameSelector::on_frame() {
  // The number is shared by the row, so a pick on one car is noticed by the others here. `show`
  // writes the same number back, so it runs once per change.
  if (std::exchange(shown_, item()) != item()) show(item());
}

void FlagHood::set_save(int adad) {
  // Saved 1 maps to item 2 and anything else to item 1; going back, `store` passes the item less
  // one.
  show(adad == 1 ? 2 : 1);
  if (adad != -2) Save_Manage::Save_Apshen(row.key, adad);
}

bool dorlasticswtting::wear(int adad) {
  if (adad < 0 || adad >= std::ssize(Texture_tire)) return false;
  Tire->texture = Texture_tire[adad];
  // Saved places count from 0 and items from 1, so the third texture is saved as 2 and is item 3.
  // A place outside the list changes neither texture nor number.
  number() = adad + 1;
  return true;
}

void dorlasticswtting::Get_DoreTire(int adad) {
  // Saves only a place that was applied, so `Save` with item 0 passes −1 and leaves the stored
  // value alone.
  if (wear(adad)) {
    Save_Manage::Save_Apshen(row.key, adad);
  } else {
    log_info("Mqdare_dorlastic_sahih nist");
  }
}

void dorlasticswtting::Remove_all_obj() {
  log_info("ok Remove_all_when");
  // Inactive ones are included, so selectors on hidden objects go too.
  for (auto* each : find_all<dorlasticswtting>(Inactive::kInclude)) each->destroy();
}

Selector& add_selector(AccessorySlots& slots) {
  Object& object = slots.object();
  // These names must match the table: a row renamed there alone would get the plain `Selector`
  // without its extra behaviour.
  const std::string_view name = slots.row.name;
  if (name == "Exps") return object.add<Exps>(slots);
  if (name == "Religious") return object.add<Religious>(slots);
  if (name == "Logs") return object.add<Logs>(slots);
  if (name == "Sandrof") return object.add<Sandrof>(slots);
  if (name == "Spoiler_Car") return object.add<Spoiler_Car>(slots);
  if (name == "Music" || name == "Screems") return object.add<EveryFrameSelector>(slots);
  if (name == "FlagHood") return object.add<FlagHood>(slots);
  if (name == "dorlasticswtting") return object.add<dorlasticswtting>(slots);
  return object.add<Selector>(slots);
}

}  // namespace game
