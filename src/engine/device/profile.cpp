#include "engine/device/profile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Profile current;

/// The lock that says which running game has a profile. It is a lock on an open file of the profile's own, which the
/// system drops with the last descriptor of that file, so that a game that was killed leaves nothing that stands in
/// the way of the next. The file itself is left behind, and means nothing without the lock.
class ProfileLock {
 public:
  enum class Outcome { kHeld, kHeldElsewhere, kNotLockable };

  Outcome take(const fs::path& folder) {
    const fs::path file = folder / "in-use.lock";
    // Not handed to the programs that the game starts, such as the desktop's opener, which may outlive it.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
      log_info("cannot lock {}: {}", file.string(), std::strerror(errno));
      return Outcome::kNotLockable;
    }
    if (holds(descriptor)) {
      ::close(descriptor);
      return Outcome::kHeld;
    }
    // One open description's lock, not the process's: another start of the game in this very process, or in a copy
    // of it, would find it held too.
    struct flock whole{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0, .l_pid = 0};
    if (fcntl(descriptor, F_OFD_SETLK, &whole) != 0) {
      const int error = errno;
      ::close(descriptor);
      if (error == EAGAIN || error == EACCES) return Outcome::kHeldElsewhere;
      log_info("cannot lock {}: {}", file.string(), std::strerror(error));
      return Outcome::kNotLockable;
    }
    release();
    descriptor_ = descriptor;
    return Outcome::kHeld;
  }

  void release() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  }

 private:
  /// Whether this process holds the lock on that file already, as a game that opens its profile once more does.
  bool holds(int descriptor) const {
    struct stat mine{}, asked{};
    return descriptor_ >= 0 && fstat(descriptor_, &mine) == 0 && fstat(descriptor, &asked) == 0 &&
           mine.st_dev == asked.st_dev && mine.st_ino == asked.st_ino;
  }

  int descriptor_ = -1;
} profile_lock;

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

bool open_profile(const Profile& profile) {
  current = profile;
  std::error_code ignored;
  // Another game may be making the folder at this very moment.
  fs::create_directories(profile.data, ignored);
  // A folder that cannot be made, or a lock that this disk does not keep, is no other game: the store then tells what
  // is wrong with the disk, or plays on without the lock.
  if (fs::is_directory(profile.data, ignored)) {
    if (profile_lock.take(profile.data) == ProfileLock::Outcome::kHeldElsewhere) {
      log_warning("another game is playing on {}; this one saves nothing", profile.data.string());
      return false;
    }
  }
  prefs::open(profile.data / "preferences.db");
  prefs::keep_trying_to_save();
  return true;
}

void close_profile() {
  prefs::close();
  profile_lock.release();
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
