#include "app/settings_file.h"

#include <toml++/toml.h>

namespace app {
namespace {

/// Each gives what the setting must be, or nothing when it took the value.
std::string take(const toml::node& node, const game::Setting&, bool& value) {
  if (!node.is_boolean()) return "true or false";
  value = node.ref<bool>();
  return {};
}

std::string take(const toml::node& node, const game::Setting& setting, int& value) {
  const auto number = node.value_exact<std::int64_t>();
  if (!number || *number < setting.low || *number > setting.high) {
    return fmt::format("a whole number from {} to {}", setting.low, setting.high);
  }
  value = static_cast<int>(*number);
  return {};
}

std::string take(const toml::node& node, const game::Setting& setting, std::string& value) {
  const auto text = node.value_exact<std::string>();
  if (!text || std::ssize(*text) < setting.low || std::ssize(*text) > setting.high) {
    return fmt::format("a text of {}{} characters", setting.low == setting.high ? "" : "at most ", setting.high);
  }
  value = *text;
  return {};
}

[[noreturn]] void fail(const std::filesystem::path& file, const toml::source_region& place, std::string_view fault) {
  throw std::runtime_error(fmt::format("{}, line {}: {}", file.string(), place.begin.line, fault));
}

void read_table(const std::filesystem::path& file, const toml::table& table, const std::string& prefix,
                game::Settings& settings) {
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string(name.str());
    if (node.is_table()) {
      read_table(file, *node.as_table(), key + ".", settings);
      continue;
    }
    const auto setting = std::ranges::find(settings.all, key, &game::Setting::key);
    if (setting == settings.all.end()) fail(file, node.source(), "there is no setting " + key);
    const toml::node& given = node;
    const std::string wanted = std::visit([&](auto& value) { return take(given, *setting, value); }, setting->value);
    if (!wanted.empty()) fail(file, node.source(), key + " must be " + wanted);
  }
}

}  // namespace

void read_settings(const std::filesystem::path& file, game::Settings& settings) {
  if (std::error_code unreachable; !std::filesystem::exists(file, unreachable)) return;
  try {
    read_table(file, toml::parse_file(file.string()), "", settings);
  } catch (const toml::parse_error& error) {
    fail(file, error.source(), error.description());
  }
}

}  // namespace app
