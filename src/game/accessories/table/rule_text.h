#pragma once

#include <string_view>

// The rule texts of the selector table, which the compiler checks: "numbers:value" rules joined by ";". Numbers are
// lists such as "1,4-9", and "1-9/2" takes every second one. A rule without numbers holds for the rest, and comes last.
namespace game::rule_text {

constexpr bool is_whole(std::string_view text) {
  if (text.empty() || text.size() > 4) return false;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return false;
  }
  return text.front() != '0';
}

constexpr int whole(std::string_view text) {
  int number = 0;
  for (const char digit : text) number = number * 10 + (digit - '0');
  return number;
}

/// "4", "4-9" or "4-9/2"; `own` lets "k" stand for the item's own number.
constexpr bool is_entry(std::string_view entry, bool own) {
  if (own && entry == "k") return true;
  const auto slash = entry.find('/');
  if (slash != std::string_view::npos && (!is_whole(entry.substr(slash + 1)))) return false;
  const std::string_view run = entry.substr(0, slash);
  const auto dash = run.find('-');
  if (dash == std::string_view::npos) return is_whole(run);
  const std::string_view first = run.substr(0, dash), last = run.substr(dash + 1);
  return is_whole(first) && is_whole(last) && whole(first) <= whole(last);
}

constexpr bool is_list(std::string_view list, bool own) {
  for (std::size_t start = 0;;) {
    const auto comma = list.find(',', start);
    if (!is_entry(list.substr(start, comma - start), own)) return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

/// `slots`: each value is "-" or a list of slots, else a name in which "#" stands for the number.
constexpr bool is_well_formed(std::string_view rules, bool slots) {
  if (rules.empty()) return true;
  for (std::size_t start = 0;;) {
    const auto end = rules.find(';', start);
    const std::string_view rule = rules.substr(start, end - start);
    const auto colon = rule.find(':');
    const std::string_view value = colon == std::string_view::npos ? rule : rule.substr(colon + 1);
    if (colon != std::string_view::npos && !is_list(rule.substr(0, colon), false)) return false;
    if (colon == std::string_view::npos && end != std::string_view::npos) return false;  // it would hide the rest
    if (value.empty() || value.find(':') != std::string_view::npos) return false;
    if (slots && value != "-" && !is_list(value, true)) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

/// Not constant on purpose: reaching it while compiling stops the build at the row, and shows the text at fault.
void a_rule_of_this_selector_row_is_malformed(std::string_view text);

}  // namespace game::rule_text

namespace game {

/// Which slots each item shows.
struct SlotRules : std::string_view {
  consteval SlotRules(const char* text) : std::string_view(text) {
    if (!rule_text::is_well_formed(*this, true)) rule_text::a_rule_of_this_selector_row_is_malformed(*this);
  }
};

/// The name of each slot, or of each item's button.
struct NameRules : std::string_view {
  consteval NameRules(const char* text) : std::string_view(text) {
    if (!rule_text::is_well_formed(*this, false)) rule_text::a_rule_of_this_selector_row_is_malformed(*this);
  }
};

}  // namespace game
