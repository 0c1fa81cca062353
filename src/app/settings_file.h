#pragma once

#include <filesystem>

#include "game/foundation/settings.h"

namespace app {

/// Takes over what the file sets; a missing file sets nothing. Throws one line that names the file and the fault.
void read_settings(const std::filesystem::path& file, game::Settings& settings);

}  // namespace app
