/*
 * Reads a saved item number, shows the slots that the row gives for it, and stores a new number
 * when asked. A read starts on enable or on start, at once or after the row's delay, and ends in
 * `Start1`, which calls `apply_saved`. `pick` and `Save` first complete a waiting read. Unless a
 * subclass overrides `number`, the current number is shared by all selectors of the same row,
 * while the slots shown belong to each car.
 */
#include "game/accessories/selector.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/find.h"
#include "game/accessories/fitting_sound.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/tools.h"
#include "game/tuning/tuning_hub.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

constexpr std::string_view kRead = "Start1";

int saved_value(const SelectorRow& row, std::string_view creator) {
  // A local row ignores the creator, so every car on this device shows the same choice.
  if (row.read == SelectorRow::Read::kLocal) return prefs::get_int(row.key, row.fallback);
  return SaveRuntTime::Get_PlayerPrefs_Multi_And_Single_INT(row.key, row.fallback, creator);
}

}  // namespace

void Save_Manage::Save_Apshen(std::string_view namesave, int adad) {
  log_info("Save_Name(SET):  {}", namesave);
  const Object* hub = find_tagged(kTuningHubTag);
  if (Sa1* menu = hub ? hub->get<Sa1>() : nullptr) menu->Chage_Save = true;
  // Records the last change as one text, so key "Bes" with item 2 gives "Bes#2", besides the plain
  // number under the key itself.
  prefs::set_string("name_shakhsisazi_value", fmt::format("{}#{}", namesave, adad));
  prefs::set_int(namesave, adad);
}

void Selector::pick(int item) {
  // Must come before `show`: a read still waiting would otherwise run later and put the saved item
  // back over the pick.
  finish_reading();
  show(item);
  if (row.drills) play_fitting_sound();
  after_pick(item);
}

void Selector::Save() {
  // Until the read is done, the number may be 0 or come from another car, and storing it would
  // overwrite the owner's choice.
  finish_reading();
  if (!row.key.empty()) store();
}

void Selector::store() {
  if (row.store == SelectorRow::Store::kTuning) {
    Save_Manage::Save_Apshen(row.key, number());
  } else {
    prefs::set_int(row.key, number());
  }
}

void Selector::finish_reading() {
  // A selector that reads on every enable can have read before and still have a new read waiting,
  // so both conditions are tested.
  if (row.start_up == SelectorRow::StartUp::kNever || (has_read_ && !is_calling(kRead))) return;
  cancel_reading();
  Start1();
}

void Selector::cancel_reading() { cancel_call(kRead); }

void Selector::show(int item) {
  // Leaves both the slots and the number as they were, so a bad number never clears what is shown.
  if (!row.has_item(item)) return;
  slots_->show(row.slots_of(item));
  number() = item;
}

int Selector::stored_value() const {
  const auto* car = object().get_in_parents<Mavik_CarControllerV3>();
  return saved_value(row, car ? car->NetId_LocalPlayer_Created_This_obj : "-1");
}

int& Selector::number() {
  // Keyed by the row's address, which works because selectors refer to the row and do not copy it.
  static std::map<const SelectorRow*, int> class_wide;
  return class_wide[&row];
}

void Selector::apply_saved() {
  // Set before `show`, which would drop a number that names no item; this way it is kept and
  // `Save` writes it back unchanged.
  number() = stored_value();
  if (row.private_item != 0 && number() == row.private_item && SaveRuntTime::MultiPlayer_Is) number() = 1;
  show(number());
}

void Selector::on_enable() {
  if (row.start_up == SelectorRow::StartUp::kOnEnable) read_later();
}

void Selector::on_start() {
  // A pick before the start has already forced the read, and reading again could undo that pick.
  if (row.start_up == SelectorRow::StartUp::kOnStart && !has_read_) read_later();
  if (row.removal) Tools_projects::Destroy_ScriptsAfterWork(*this, *row.removal);
}

void Selector::read_later() {
  const double delay = SaveRuntTime::MultiPlayer_Is ? row.multiplayer_delay : row.delay;
  if (delay > 0) {
    call_after(kRead, delay, &Selector::Start1);
  } else {
    Start1();
  }
}

void Selector::Start1() {
  // Set before the saved item is applied and before any removal, so `finish_reading` sees this
  // read as done.
  has_read_ = true;
  apply_saved();
  if (row.removal_after_read) Tools_projects::Destroy_ScriptsAfterWork(*this, *row.removal_after_read);
}

Selector* selector_on(const Object& car, std::string_view name) {
  const AccessorySlots* slots = slots_on(car, name);
  return slots ? slots->object().get<Selector>() : nullptr;
}

int saved_item(std::string_view selector, std::string_view creator) {
  return saved_value(selector_row(selector), creator);
}

}  // namespace game
