/*
 * Joins the row lists into one table and turns each row's rule texts into number runs that answer
 * which slots an item shows and what its slots and buttons are called. The table and its parsed
 * rules are built on first use and kept for the rest of the run, in the same order, so a row's
 * position finds its rules. Questions asked of a `SelectorRow` go through `with_rules`, then
 * `rule_for`, where the first matching rule wins. `faults_in` checks the numbers against the row's
 * items and slots, and its findings are logged while the rules are built.
 */
#include "game/accessories/selector_table.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/accessories/table/rows.h"
#include "game/foundation/saved/owner_values.h"

namespace game {
namespace {

/// A run of numbers; 0 to 0 stands for the item's own number.
struct Run {
  // Both ends are included: "2-12/2" becomes 2, 12, 2 and covers 2, 4, 6, 8, 10 and 12.
  int first, last, step;
};
using Numbers = std::vector<Run>;

struct Rule {
  std::string text;
  // A rule without numbers matches everything, so any rule written after it in the same text is
  // never reached.
  std::optional<Numbers> when;  ///< none for the rest
  std::string value;
  Numbers slots;  ///< what a rule of `shows` gives
};
using Rules = std::vector<Rule>;

/// A row's rule texts, read.
struct ParsedRules {
  Rules shows, slot_names, buttons;
};

std::vector<std::string_view> pieces(std::string_view text, char separator) {
  std::vector<std::string_view> all;
  for (std::size_t start = 0;;) {
    const auto end = text.find(separator, start);
    all.push_back(text.substr(start, end - start));
    // The last piece is added before this test, so a text without the separator comes back whole,
    // and an empty text gives one empty piece.
    if (end == std::string_view::npos) return all;
    start = end + 1;
  }
}

/// Of a text that the compiler has checked.
Numbers numbers_in(std::string_view list) {
  Numbers runs;
  for (const std::string_view entry : pieces(list, ',')) {
    if (entry == "k") {
      runs.push_back({0, 0, 1});
      continue;
    }
    const auto slash = entry.find('/');
    // A single number such as "9" has one piece, which is both front and back, so it becomes the
    // run 9 to 9.
    const auto ends = pieces(entry.substr(0, slash), '-');
    runs.push_back({rule_text::whole(ends.front()), rule_text::whole(ends.back()),
                    slash == std::string_view::npos ? 1 : rule_text::whole(entry.substr(slash + 1))});
  }
  return runs;
}

bool holds(const Numbers& runs, int number) {
  return std::ranges::any_of(runs, [number](const Run& run) {
    // The step is counted from the run's first number, so "1-7/3" holds for 1, 4 and 7.
    return number >= run.first && number <= run.last && (number - run.first) % run.step == 0;
  });
}

Rules read(std::string_view text, bool slots) {
  Rules rules;
  if (text.empty()) return rules;
  for (const std::string_view piece : pieces(text, ';')) {
    const auto colon = piece.find(':');
    Rule& rule = rules.emplace_back(Rule{.text = std::string(piece)});
    if (colon != std::string_view::npos) rule.when = numbers_in(piece.substr(0, colon));
    rule.value = piece.substr(colon == std::string_view::npos ? 0 : colon + 1);
    // For "-" the slots stay empty, which is how an item that shows nothing differs from an item
    // without a rule.
    if (slots && rule.value != "-") rule.slots = numbers_in(rule.value);
  }
  return rules;
}

ParsedRules read(const SelectorRow& row) {
  return {
      .shows = read(row.shows, true), .slot_names = read(row.slot_names, false), .buttons = read(row.buttons, false)};
}

/// The first that holds for a number; null if none does.
const Rule* rule_for(const Rules& rules, int number) {
  const auto found =
      std::ranges::find_if(rules, [number](const Rule& rule) { return !rule.when || holds(*rule.when, number); });
  return found == rules.end() ? nullptr : &*found;
}

std::string name_for(const Rules& rules, int number) {
  const Rule* rule = rule_for(rules, number);
  // With "1,6:spoiel_#;5,10:-;spoeil_#", number 6 gives "spoiel_6", 5 gives an empty name and 7
  // falls through to "spoeil_7".
  return !rule || rule->value == "-" ? "" : replaced(rule->value, "#", std::to_string(number));
}

/// In rising order, those that the row lacks too.
std::vector<int> named_slots(const ParsedRules& rules, int item) {
  const Rule* rule = rule_for(rules.shows, item);
  // No rule means the item's own slot, so a row with empty `shows` maps item 4 to slot 4.
  if (!rule) return {item};
  std::vector<int> shown;
  for (const Run& run : rule->slots) {
    // The run for "k" is 0 to 0 and passes once, with 0 replaced by the item: "k,77" for item 36
    // gives slots 36 and 77.
    for (int number = run.first; number <= run.last; number += run.step) shown.push_back(number == 0 ? item : number);
  }
  // `std::unique` drops only equal neighbours, so the sort must come first; a slot can appear
  // twice when a rule lists the item's own number beside "k".
  std::ranges::sort(shown);
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  return shown;
}

std::vector<int> slots_of(const SelectorRow& row, const ParsedRules& rules, int item) {
  if (!row.has_item(item) || row.slots == 0) return {};
  std::vector<int> shown = named_slots(rules, item);
  // Slots above the row's count are dropped here rather than in `named_slots`, because `faults_in`
  // needs to see them to report them.
  std::erase_if(shown, [&row](int slot) { return slot > row.slots; });
  return shown;
}

std::vector<SelectorRow>& rows() {
  // Filled once and not resized afterwards; selectors hold references to these rows, and `parsed`
  // works with their addresses, so adding or moving rows later would break both.
  static std::vector<SelectorRow> all = [] {
    std::vector<SelectorRow> joined;
    for (const auto part : {lamp_rows(), body_rows(), equipment_rows(), trim_rows()}) {
      joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
  }();
  return all;
}

/// Each row of the table, read once; null for a row that is not in it.
const ParsedRules* parsed(const SelectorRow& row) {
  static const std::vector<ParsedRules> all = [] {
    std::vector<ParsedRules> read_rows;
    for (const SelectorRow& each : rows()) {
      // Runs inside the initialiser of `all`, so `faults_in` must not reach `parsed` again:
      // re-entering a static's initialisation is undefined behaviour. That is why it reads the row
      // afresh.
      for (const std::string& fault : faults_in(each)) log_error("{}", fault);
      read_rows.push_back(read(each));
    }
    return read_rows;
  }();
  const std::vector<SelectorRow>& table = rows();
  // Tells a table row from a copy or a row built elsewhere by its address, not by its name.
  if (&row < table.data() || &row >= table.data() + table.size()) return nullptr;
  // The row's index serves for both vectors, which holds because the rules were pushed in row
  // order.
  return &all[&row - table.data()];
}

template <class Result>
Result with_rules(const SelectorRow& row, auto&& ask) {
  if (const ParsedRules* rules = parsed(row)) return ask(*rules);
  // A row outside the table has its texts read again on each call. The result is returned by
  // value, so nothing refers to the temporary rules.
  return ask(read(row));
}

}  // namespace

std::vector<int> SelectorRow::slots_of(int item) const {
  return with_rules<std::vector<int>>(*this,
                                      [&](const ParsedRules& rules) { return game::slots_of(*this, rules, item); });
}

std::string SelectorRow::slot_name(int slot) const {
  return with_rules<std::string>(*this, [slot](const ParsedRules& rules) { return name_for(rules.slot_names, slot); });
}

std::string SelectorRow::button_name(int item) const {
  return with_rules<std::string>(*this, [item](const ParsedRules& rules) { return name_for(rules.buttons, item); });
}

std::vector<std::string> faults_in(const SelectorRow& row) {
  std::vector<std::string> faults;
  const ParsedRules rules = read(row);
  const auto check = [&](std::string_view field, const Rules& list, int most, std::string_view what) {
    for (const Rule& rule : list) {
      for (const Run& run : rule.when.value_or(Numbers{})) {
        // Testing the last number is enough for a rising run, since the others are smaller.
        if (run.last > most) {
          faults.push_back(fmt::format("accessory selector {}: {} \"{}\" names {} {}, and it has {}", row.name, field,
                                       rule.text, what, run.last, most));
        }
      }
    }
  };
  check("shows", rules.shows, row.items, "item");
  check("buttons", rules.buttons, row.items, "item");
  check("slot_names", rules.slot_names, row.slots, "slot");
  // Goes through the items rather than the rules, so it also catches an item without a rule whose
  // own number exceeds the slots: with 2 items and 1 slot, item 2 needs "2:-".
  for (int item = 1; item <= row.items && row.slots > 0; ++item) {
    for (const int slot : named_slots(rules, item)) {
      if (slot > row.slots) {
        faults.push_back(fmt::format("accessory selector {}: shows \"{}\" gives item {} slot {}, and it has {}",
                                     row.name, rule_for(rules.shows, item)->text, item, slot, row.slots));
      }
    }
  }
  return faults;
}

const std::vector<SelectorRow>& selector_table() {
  // Asking for any row's rules builds them all, so the faults are logged on first access to the
  // table. It needs at least one row.
  parsed(rows().front());
  return rows();
}

const SelectorRow* find_selector_row(std::string_view name) {
  // Names should be unique across the joined lists, since the first match is returned.
  const auto found = std::ranges::find(selector_table(), name, &SelectorRow::name);
  return found == selector_table().end() ? nullptr : &*found;
}

const SelectorRow& selector_row(std::string_view name) {
  if (const SelectorRow* row = find_selector_row(name)) return *row;
  throw std::invalid_argument("no accessory selector is named " + std::string(name));
}

void share_selector_keys() {
  for (const SelectorRow& row : selector_table()) {
    // Leaves out rows without a key and rows read from this device, whose values are not looked up
    // by owner.
    if (!row.key.empty() && row.read == SelectorRow::Read::kOwner) share_key(row.key);
  }
}

}  // namespace game
