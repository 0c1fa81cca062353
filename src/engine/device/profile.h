#pragma once

#include <filesystem>

namespace engine {

/// Where one player's files are.
struct Profile {
  std::filesystem::path config;    ///< holds settings.toml
  std::filesystem::path data;      ///< holds the preference store and the pictures on the car
  std::filesystem::path pictures;  ///< the user's gallery; may not exist
  std::filesystem::path music;     ///< the user's music; may not exist

  /// The desktop's usual folders, with `name` below the config and data homes.
  static Profile standard(const std::filesystem::path& name);
  /// Everything below one folder, so that several players or tests can share a machine.
  static Profile inside(const std::filesystem::path& folder);
};

/// Makes the data folder, takes the profile for this process, and opens its preference store, which keeps trying to
/// save what it could not. When the disk will not take it, the store lives in memory, and `prefs::trouble` says why.
/// False, having opened and written nothing, when another running game holds the profile: two games on one store would
/// each write their own choices over the other's.
bool open_profile(const Profile& profile);
/// Writes what waits for the disk, and lets go of the profile.
void close_profile();
const Profile& profile();

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
