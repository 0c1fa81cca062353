#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/accessories/table/rule_text.h"
#include "game/game.h"

namespace game {

/// All that tells one accessory selector from another. Items and slots count from 1.
///
/// `shows`, `slot_names` and `buttons` are rules of the form "numbers:value", joined by ";" (rule_text.h), which the
/// compiler checks and the table reads once.
struct SelectorRow {
  enum class StartUp { kOnStart, kOnEnable, kNever };
  enum class Read {
    kOwner,  ///< what the car's owner saved
    kLocal,  ///< what this device saved, on every car
  };
  enum class Store { kTuning, kPlain };

  std::string_view name;
  std::string_view key;  ///< empty: nothing is read or stored
  int items = 0;
  int slots = items;
  int fallback = 0;  ///< what is read when nothing was saved
  /// The slots of each item: "k" is the item's own and "-" none. An item without a rule shows its own.
  SlotRules shows = "";
  StartUp start_up = StartUp::kOnStart;
  double delay = 1;  ///< seconds from the start-up to the read; 0 is at once
  double multiplayer_delay = delay;
  /// Outside the garage the selector goes this many seconds after its start, or after its read.
  std::optional<double> removal, removal_after_read;
  Read read = Read::kOwner;
  Store store = Store::kTuning;
  int private_item = 0;          ///< shows a picture that only this device has, so a shared game shows item 1 instead
  bool drills = false;           ///< its buttons play the fitting sound
  NameRules slot_names = "SD#";  ///< "#" is the number
  NameRules buttons = "T#";      ///< "-" is no button

  bool has_item(int item) const { return item >= 1 && item <= items; }
  /// In rising order; none for a number that is no item.
  std::vector<int> slots_of(int item) const;
  std::string slot_name(int slot) const;
  /// Empty for an item that no button picks.
  std::string button_name(int item) const;
};

const std::vector<SelectorRow>& selector_table();
/// What is wrong with a row beyond the form of its texts: a number that is no item or no slot. The table logs each
/// as an error when it is built, and leaves such a number out.
std::vector<std::string> faults_in(const SelectorRow& row);
/// Null if there is none of that name.
const SelectorRow* find_selector_row(std::string_view name);
/// Throws if there is none.
const SelectorRow& selector_row(std::string_view name);

/// Puts every key that is read for a car's owner into the record that other players get.
void share_selector_keys();

}  // namespace game
