#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/foundation/settings.h"

namespace app {

/// Takes over what the file sets; a missing file sets nothing. A line that cannot be used leaves its setting at the
/// default, and gives one fault that names the file, the line and what was wrong; so does a file that is not a plain
/// file, which is not read at all (a pipe would hold the start up).
std::vector<std::string> read_settings(const std::filesystem::path& file, game::Settings& settings);

}  // namespace app
