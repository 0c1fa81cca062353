#include "game/accessories/selector_table.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"
#include "game/accessories/table/rows.h"
#include "game/foundation/saved/owner_values.h"

namespace game {
namespace {

std::vector<int> numbers_in(std::string_view list) {
  std::vector<int> numbers;
  for (const std::string& entry : split(list, ",")) {
    const auto stepped = split(entry, "/"), ends = split(stepped.front(), "-");
    const int step = stepped.size() > 1 ? parse_int(stepped.back()).value() : 1, last = parse_int(ends.back()).value();
    for (int number = parse_int(ends.front()).value(); number <= last; number += step) numbers.push_back(number);
  }
  return numbers;
}

/// The value of the first rule that holds for a number; empty if none does.
std::string value_for(std::string_view rules, int number) {
  for (const std::string& rule : split(rules, ";")) {
    const auto sides = split(rule, ":");
    if (sides.size() == 1 || std::ranges::count(numbers_in(sides.front()), number) > 0) return sides.back();
  }
  return {};
}

std::string name_for(std::string_view rules, int number) {
  const std::string pattern = value_for(rules, number);
  return pattern == "-" ? "" : replaced(pattern, "#", std::to_string(number));
}

}  // namespace

std::vector<int> SelectorRow::slots_of(int item) const {
  if (!has_item(item) || slots == 0) return {};
  const std::string rule = value_for(shows, item);
  if (rule.empty()) return {item};
  if (rule == "-") return {};
  std::vector<int> shown = numbers_in(replaced(rule, "k", std::to_string(item)));
  std::ranges::sort(shown);
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  return shown;
}

std::string SelectorRow::slot_name(int slot) const { return name_for(slot_names, slot); }

std::string SelectorRow::button_name(int item) const { return name_for(buttons, item); }

const std::vector<SelectorRow>& selector_table() {
  static const std::vector<SelectorRow> table = [] {
    std::vector<SelectorRow> all;
    for (const auto rows : {lamp_rows(), body_rows(), equipment_rows(), trim_rows()}) {
      all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
  }();
  return table;
}

const SelectorRow* find_selector_row(std::string_view name) {
  const auto found = std::ranges::find(selector_table(), name, &SelectorRow::name);
  return found == selector_table().end() ? nullptr : &*found;
}

const SelectorRow& selector_row(std::string_view name) {
  if (const SelectorRow* row = find_selector_row(name)) return *row;
  throw std::invalid_argument("no accessory selector is named " + std::string(name));
}

void share_selector_keys() {
  for (const SelectorRow& row : selector_table()) {
    if (!row.key.empty() && row.read == SelectorRow::Read::kOwner) share_key(row.key);
  }
}

}  // namespace game
