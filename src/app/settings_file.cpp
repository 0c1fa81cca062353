#include "app/settings_file.h"

#include <toml++/toml.h>
#include <fstream>

namespace app {
namespace {

namespace fs = std::filesystem;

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

class Reader {
 public:
  Reader(const fs::path& file, game::Settings& settings) : file_(file), settings_(settings) {}

  std::vector<std::string> faults;

  void fault(std::uint32_t line, std::string_view what) {
    faults.push_back(fmt::format("{}, line {}: {}", file_.string(), line, what));
  }

  void read_table(const toml::table& table, const std::string& prefix) {
    for (const auto& [name, node] : table) {
      const std::string key = prefix + std::string(name.str());
      if (node.is_table()) {
        read_table(*node.as_table(), key + ".");
        continue;
      }
      const auto setting = std::ranges::find(settings_.all, key, &game::Setting::key);
      if (setting == settings_.all.end()) {
        fault(node.source().begin.line, "there is no setting " + key);
        continue;
      }
      const toml::node& given = node;
      const std::string wanted = std::visit([&](auto& value) { return take(given, *setting, value); }, setting->value);
      if (!wanted.empty()) fault(node.source().begin.line, key + " must be " + wanted);
    }
  }

 private:
  const fs::path& file_;
  game::Settings& settings_;
};

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(std::move(line));
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace

std::vector<std::string> read_settings(const fs::path& file, game::Settings& settings) {
  Reader reader(file, settings);
  std::error_code unreachable;
  const fs::file_status status = fs::status(file, unreachable);
  if (!fs::exists(status)) return {};
  if (!fs::is_regular_file(status)) {
    reader.faults.push_back(fmt::format("{}: not a plain file, so it was not read", file.string()));
    return reader.faults;
  }
  // A line that does not parse is left out, and the rest is read again without it.
  std::vector<std::string> lines = lines_of(file);
  for (std::size_t tries = 0; tries <= lines.size(); ++tries) {
    try {
      reader.read_table(toml::parse(joined(lines), file.string()), "");
      return reader.faults;
    } catch (const toml::parse_error& error) {
      const std::uint32_t line = error.source().begin.line;
      reader.fault(line, error.description());
      if (line == 0 || line > lines.size() || lines[line - 1].empty()) break;
      lines[line - 1].clear();
    }
  }
  reader.faults.push_back(fmt::format("{}: nothing in it was used", file.string()));
  return reader.faults;
}

}  // namespace app
