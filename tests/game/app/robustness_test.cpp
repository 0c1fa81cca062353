/*
 * Plays the game while its stored data goes wrong: garbage in the preferences, no room for files,
 * a folder in the store's place, and a saver killed at work. The garbage test lets one walk
 * through the game gather the keys, spoils them and takes the same walk again. The disk tests end
 * with a second player on the same folder, after the first is gone. The kill test works on the
 * store alone, with a child process that reports over a pipe what it has saved.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "content/garage/menu/menu_map.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "playtest/journeys/fit.h"
#include "support/game_test.h"

using namespace engine;

namespace {

struct Garbage {
  int whole;
  double real;
  std::string text;
};

const Garbage kGarbage[] = {
    {-1, -1, ""},
    {std::numeric_limits<int>::max(), 1e300, "nan"},
    {std::numeric_limits<int>::min(), std::numeric_limits<double>::infinity(), "\xff\xfe(,,)&d&i=../"},
    {77, 0, std::string(5000, '9')},
    {3, -1e300, "//////////8AAAAA"},
};

class GarbageProfile : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void open_every_panel_and_drive() {
    player.run("garage\nwait 2");
    for (const content::TuningPanel& panel : content::tuning_panels()) playtest::open_panel(player, panel.name);
    player.run("tap @Home\nride\nwait 3\nboard\nhold \"گاز\"\nuntil 10 speed > 20\nrelease \"گاز\"");
  }
};

TEST_P(GarbageProfile, TheGameStillStartsAndDrives) {
  open_every_panel_and_drive();
  // The walk above is what makes the game ask for its keys. Were only a few asked for, the test
  // would pass with hardly anything spoiled.
  ASSERT_GT(prefs::keys_asked().size(), 150u);
  const Garbage& garbage = kGarbage[GetParam()];
  for (const auto& [key, usual] : prefs::keys_asked()) {
    if (std::holds_alternative<int>(usual)) prefs::set_int(key, garbage.whole);
    if (std::holds_alternative<double>(usual)) prefs::set_float(key, garbage.real);
    if (std::holds_alternative<std::string>(usual)) prefs::set_string(key, garbage.text);
  }
  player.enter_scene(0);
  open_every_panel_and_drive();
}

INSTANTIATE_TEST_SUITE_P(Kinds, GarbageProfile, testing::Range(0, static_cast<int>(std::size(kGarbage))));

bool note_lies_over(playtest::Driver& player, std::string_view control) {
  ui::update_layout();
  const ui::Rect note = find_named("Toast")->get<ui::Element>()->screen_rect();
  return !note.cut_to(player.reachable(control)->get<ui::Element>()->screen_rect()).empty();
}

/// Lets no file grow past that many bytes, as a full disk would.
class FullDisk {
 public:
  explicit FullDisk(std::uintmax_t room) {
    // By default this signal ends the process when a write passes the limit. Ignored, it leaves
    // the write to fail with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    rlimit full = usual_;
    // Only the soft limit drops. The hard one stays, since a process without privileges could not
    // raise it again in free_space().
    full.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() { free_space(); }

  void free_space() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

TEST(FullDiskWhileSaving, TheChoiceIsSaidUnsavedKeptAndWrittenOnceThereIsRoom) {
  const TemporaryFolder profile;
  {
    playtest::Driver player({.profile = profile.path()});
    player.run("panel Hoodvagons\ntap \"@Item 5\"");
    // The limit is the log's present size, so the log cannot grow by a byte from here on. It is
    // set after the choice and before the tap that saves it.
    FullDisk disk(std::filesystem::file_size(profile.path() / "preferences.db-wal"));
    player.run("tap @Save\nwait 0.5");
    // The note moves off the bottom, where it would lie over the button's own «ذخیره نشد».
    EXPECT_FALSE(note_lies_over(player, "@Save"));
    player.run(R"(expect text "روی دیسک جا نیست"
                  expect text "ذخیره نشد"
                  expect not text "ذخیره شد"
                  expect saved Hoodvagomm 5
                  shot /tmp/fnd/unsaved_toast.png
                  wait 4
                  expect not text "روی دیسک جا نیست"
                  expect text "ذخیره نشد"
                  shot /tmp/fnd/unsaved_button.png)");
    disk.free_space();
    // Save is not tapped again: the game has to write the kept choice by itself.
    player.run("until 3 text \"ذخیره شد\"\nexpect not text \"ذخیره نشد\"");
  }
  playtest::Driver player({.profile = profile.path()});
  player.run("ride\nuntil 3 shows Hoodvagons 5");
}

TEST(NoStoreAtTheFirstStart, TheGameSaysWhyKeepsEveryChoiceAndSavesThemOnceItCan) {
  struct Case {
    const char* why;
    std::function<std::optional<FullDisk>(const std::filesystem::path& store)> block;
    std::function<void(const std::filesystem::path& store)> unblock;
  };
  for (const auto& [why, block, unblock] : std::initializer_list<Case>{
           {"روی دیسک جا نیست", [](auto&) { return std::optional<FullDisk>(std::in_place, 0); }, [](auto&) {}},
           {"فایل ذخیره‌ی بازی باز نمی‌شود",
            [](const std::filesystem::path& store) {
              // A folder in the file's place cannot be opened as a store. It has to be empty still
              // when remove() takes it away.
              std::filesystem::create_directories(store);
              return std::optional<FullDisk>();
            },
            [](const std::filesystem::path& store) { std::filesystem::remove(store); }}}) {
    SCOPED_TRACE(why);
    const TemporaryFolder profile;
    const std::filesystem::path store = profile.path() / "preferences.db";
    {
      std::optional<FullDisk> disk = block(store);
      playtest::Driver player({.profile = profile.path()});
      player.run(
          fmt::format("until 1 text \"بازی نمی‌تواند چیزی ذخیره کند: {}\"\nwait 1", why));
      EXPECT_FALSE(note_lies_over(player, "@AcceptTerms"));
      player.run(R"(garage
                                panel Hoodvagons
                                tap "@Item 5"
                                tap @Save
                                expect text "ذخیره نشد"
                                expect saved Hoodvagomm 5)");
      if (disk) disk->free_space();
      unblock(store);
      player.run("until 3 text \"ذخیره شد\"");
    }
    playtest::Driver player({.profile = profile.path()});
    player.run("ride\nuntil 3 shows Hoodvagons 5");
  }
}

TEST(KilledWhileSaving, NothingThatWasSavedIsLost) {
  constexpr int kKeys = 40;
  const TemporaryFolder folder;
  const std::filesystem::path store = folder.path() / "store";
  const auto key_of = [](int number) { return std::to_string(number % kKeys); };
  Random random;
  int saved = 0;
  for (int kill_number = 0; kill_number < 100; ++kill_number) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t saver = fork();
    if (saver == 0) {
      prefs::open(store);
      // A number is told as saved only once the store says that it is on the disk.
      const auto saved_now = [] {
        prefs::wait_until_written();
        return prefs::all_saved();
      };
      // Counts on from the last number known as saved, so values rise across the rounds. A number
      // is reported last, after it is on the disk.
      for (int number = saved + 1;
           prefs::set_int(key_of(number), number) && saved_now() && write(ends[1], &number, sizeof number) > 0;)
        ++number;
      _exit(1);
    }
    // With this end open in the parent, the reading loop below would wait forever after the
    // child's death instead of meeting the pipe's end.
    close(ends[1]);
    ASSERT_GT(read(ends[0], &saved, sizeof saved), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random.whole(0, 30'000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    // Takes the reports still in the pipe. At its end read() returns 0 and leaves the last number
    // in place.
    while (read(ends[0], &saved, sizeof saved) > 0) {
    }
    close(ends[0]);

    prefs::open(store);
    // Looks at the last number reported for each key: with 83 saved that is 44 to 83, with 12
    // saved 1 to 12. A key may hold a later number, as key 4 holds 84 instead of 44 if the kill
    // came between writing and reporting.
    for (int number = std::max(1, saved - kKeys + 1); number <= saved; ++number)
      ASSERT_GE(prefs::get_int(key_of(number)), number);
    prefs::close();
  }
}

}  // namespace
