#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/foundation/settings.h"

namespace app {

/// Something in settings.toml that could not be used.
struct SettingsFault {
  std::uint32_t line = 0;  ///< 0: the whole file
  std::string logged;      ///< for the log: the file, the line and the reader's own words
  std::string shown;       ///< for the player, in Persian: which setting, and what is used instead
};

/// Takes over what the file sets; a missing file sets nothing. A line that cannot be used leaves its setting at the
/// default and gives one fault, in the order of the file. A file that is not a plain file, cannot be read, is larger
/// than a settings file can sensibly be or is nested deeper than a few levels is not parsed at all (a pipe would hold
/// the start up, and deep nesting would exhaust the parser's stack).
std::vector<SettingsFault> read_settings(const std::filesystem::path& file, game::Settings& settings);

/// What the player is shown of the faults: the first few, and how many more there are.
std::string shown_faults(const std::vector<SettingsFault>& faults);

}  // namespace app
