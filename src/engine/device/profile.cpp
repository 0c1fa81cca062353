#include "engine/device/profile.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/text.h"
#include "engine/device/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Profile current;

fs::path folder_from(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : fallback;
}

/// A folder that the desktop names in user-dirs.dirs, as in XDG_MUSIC_DIR="$HOME/Music".
fs::path user_folder(const fs::path& home, const fs::path& config_home, const std::string& key, const char* fallback) {
  std::ifstream file(config_home / "user-dirs.dirs");
  for (std::string line; std::getline(file, line);) {
    const std::vector<std::string> pieces = split(line, "\"");
    if (pieces.size() == 3 && pieces[0] == key + "=") return replaced(pieces[1], "$HOME", home.string());
  }
  return home / fallback;
}

}  // namespace

Profile Profile::standard(const fs::path& name) {
  const fs::path home = folder_from("HOME", fs::current_path());
  const fs::path config_home = folder_from("XDG_CONFIG_HOME", home / ".config");
  return {.config = config_home / name,
          .data = folder_from("XDG_DATA_HOME", home / ".local/share") / name,
          .pictures = user_folder(home, config_home, "XDG_PICTURES_DIR", "Pictures"),
          .music = user_folder(home, config_home, "XDG_MUSIC_DIR", "Music")};
}

Profile Profile::inside(const fs::path& folder) {
  return {.config = folder, .data = folder, .pictures = folder / "Pictures", .music = folder / "Music"};
}

void open_profile(const Profile& profile) {
  prefs::open(profile.data / "preferences.db");
  prefs::keep_trying_to_save();
  current = profile;
}

const Profile& profile() { return current; }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "velmora-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace engine
