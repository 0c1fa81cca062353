#include <sys/stat.h>

#include <map>

#include "engine/device/profile.h"
#include "playtest/driver.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

/// Every file below a folder, with its size and the time of its latest change.
std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> files_in(const fs::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status{};
    stat(entry.path().c_str(), &status);
    files[entry.path().lexically_relative(folder)] = {
        entry.is_regular_file() ? entry.file_size() : 0,
        std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
  }
  return files;
}

constexpr std::string_view kInUse = "بازی از پیش باز است";

/// A second game on a profile that a running game holds says so, writes nothing, and closes; once the first has been
/// killed, a new start plays on with all that the first saved.
TEST(TwoGamesOnOneProfile, TheSecondSaysSoAndWritesNothing) {
  const engine::TemporaryFolder profile;
  const std::vector<std::string> on_profile = {"--profile", profile.path(), "-"};
  Process first("playtest", on_profile, "garage\nfit Barhighe 17\nfit Hoodvagons 5\nstate\nwait 600");
  ASSERT_TRUE(first.prints("scene 1"));
  const auto before = files_in(profile.path());

  for (const std::string_view second_does :
       {"expect not text \"قبول دارم\"\ntap @CloseGame", "wait 2\nexpect not scene 1\nexpect not saved Hoodvagomm 5"}) {
    Process second("playtest", on_profile, fmt::format("until 3 text \"{}\"\n{}", kInUse, second_does));
    EXPECT_TRUE(second.succeeds());
  }
  EXPECT_EQ(files_in(profile.path()), before);
  EXPECT_FALSE(first.has_ended()) << first.output();

  // The lock file stays behind the killed game, and holds nobody back.
  first.kill();
  ASSERT_TRUE(fs::exists(profile.path() / "in-use.lock"));
  playtest::Driver next({.profile = profile.path()});
  next.run(fmt::format(
      "expect not text \"{}\"\nride\nuntil 3 shows Hoodvagons 5\nexpect shows Barhighe 17 144 145 152 160", kInUse));
}

}  // namespace
