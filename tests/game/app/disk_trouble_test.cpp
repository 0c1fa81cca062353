/*
 * Brings trouble to the store of saved choices while the game runs or starts, and checks that the
 * player is told and that choices reach the disk in the end. Helpers cause the trouble: a wrapper
 * around SQLite's file layer, replaced system calls, file permissions and flags, or a second
 * process. Some last for the life of an object, so their scope decides when the trouble begins and
 * ends. Most tests then start a second game on the resulting folder, because only a fresh start
 * proves what was stored.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "support/child_process.h"

#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "support/game_test.h"

using namespace engine;

namespace {

/// A disk of which a power cut leaves each of SQLite's files as it was at its latest sync, and those never synced not
/// at all. It stands in for the system's disk for as long as it lives.
class PowerCutDisk {
 public:
  // Starts as a copy of the system's table and replaces only opening and deleting; other calls go
  // straight to the system's functions.
  PowerCutDisk() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
    vfs_.zName = "power cut";
    // SQLite allocates this many bytes for each open file: first the wrapper's File, then room for
    // the system's own file behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = open;
    vfs_.xDelete = remove;
    // The 1 makes this the default, so databases opened from now on use it without naming it.
    sqlite3_vfs_register(&vfs_, 1);
  }
  // SQLite holds the address of vfs_, and pAppData points to this object, so a copy would lead
  // back to the original.
  PowerCutDisk(const PowerCutDisk&) = delete;
  ~PowerCutDisk() { sqlite3_vfs_unregister(&vfs_); }

  /// What a power cut now would leave in `from`, put in the empty folder `to`.
  void cut(const std::filesystem::path& from, const std::filesystem::path& to) const {
    // The store's files are left out by prefix, which covers the log beside it too, and come from
    // the synced contents below instead. One that was never synced has no entry and so is missing
    // after the cut.
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      if (!entry.path().filename().string().starts_with("preferences.db"))
        std::filesystem::copy(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::recursive);
    }
    for (const auto& [path, contents] : synced_) {
      const std::filesystem::path file(path);
      if (file.parent_path() == from) std::ofstream(to / file.filename(), std::ios::binary) << contents;
    }
  }

 private:
  // base must stay the first member, since SQLite passes around a pointer to it that of() turns
  // back into the File.
  struct File {
    sqlite3_file base;
    PowerCutDisk* disk;
    std::string path;  ///< empty for SQLite's temporary files
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

  // Builds a wrapper for one entry of the method table: it swaps the wrapper's file for the
  // system's file behind it and passes the other arguments on. The system's code thus sees only a
  // file that it opened itself.
  template <auto method, class... Arguments>
  static int forward(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = of(file).real();
    return (real->pMethods->*method)(real, arguments...);
  }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* base, int flags, int* out_flags) {
    PowerCutDisk& disk = *static_cast<PowerCutDisk*>(vfs->pAppData);
    // Constructs the File in memory that SQLite owns, so its destructor has to be called by hand,
    // here on failure or in close().
    File& file = *new (base) File{{}, &disk, name ? name : ""};
    const int result = disk.real_->xOpen(disk.real_, name, file.real(), flags, out_flags);
    if (result != SQLITE_OK) {
      file.~File();
      // SQLite calls xClose on a file whose open failed unless pMethods is null; that would
      // destroy the File a second time.
      base->pMethods = nullptr;
      return result;
    }
    base->pMethods = &kMethods;
    return result;
  }

  static int remove(sqlite3_vfs* vfs, const char* name, int sync_folder) {
    PowerCutDisk& disk = *static_cast<PowerCutDisk*>(vfs->pAppData);
    // A deletion counts as having reached the disk at once: the cut does not bring the file back.
    disk.synced_.erase(name);
    return disk.real_->xDelete(disk.real_, name, sync_folder);
  }

  static int close(sqlite3_file* base) {
    // Closing records nothing, so what was written after the latest sync is still lost in a cut.
    const int result = forward<&sqlite3_io_methods::xClose>(base);
    of(base).~File();
    return result;
  }

  static int sync(sqlite3_file* base, int flags) {
    // The system's sync comes first, and the contents are recorded only if it succeeds. After a
    // failure the earlier contents stand, as they would on the disk.
    const int result = forward<&sqlite3_io_methods::xSync>(base, flags);
    File& file = of(base);
    sqlite3_int64 size = 0;
    if (result != SQLITE_OK || file.path.empty() || forward<&sqlite3_io_methods::xFileSize>(base, &size) != SQLITE_OK)
      return result;
    // Keeps the whole file and not just the change, so the latest entry alone is enough for cut().
    std::string contents(size, '\0');
    forward<&sqlite3_io_methods::xRead>(base, contents.data(), static_cast<int>(size), sqlite3_int64{0});
    file.disk->synced_[file.path] = std::move(contents);
    return result;
  }

  // Version 3 includes the shared-memory calls that SQLite's write-ahead log needs and the xFetch
  // pair, and relies on the system's files having them too. xShmBarrier has a function of its own
  // because it returns nothing, while forward() returns an int.
  static constexpr sqlite3_io_methods kMethods = {
      .iVersion = 3,
      .xClose = close,
      .xRead = forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
      .xWrite = forward<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
      .xTruncate = forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
      .xSync = sync,
      .xFileSize = forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
      .xLock = forward<&sqlite3_io_methods::xLock, int>,
      .xUnlock = forward<&sqlite3_io_methods::xUnlock, int>,
      .xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
      .xFileControl = forward<&sqlite3_io_methods::xFileControl, int, void*>,
      .xSectorSize = forward<&sqlite3_io_methods::xSectorSize>,
      .xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>,
      .xShmMap = forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
      .xShmLock = forward<&sqlite3_io_methods::xShmLock, int, int, int>,
      .xShmBarrier = [](sqlite3_file* base) { of(base).real()->pMethods->xShmBarrier(of(base).real()); },
      .xShmUnmap = forward<&sqlite3_io_methods::xShmUnmap, int>,
      .xFetch = forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
      .xUnfetch = forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
  };

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  std::map<std::string, std::string, std::less<>> synced_;  ///< by path
};

TEST(PowerCut, WhatTheGarageCallsSavedIsStillThere) {
  const TemporaryFolder profile, after_the_cut;
  {
    // Declared before the player, so that it is the default when the game opens its store and
    // outlives the game.
    const PowerCutDisk disk;
    playtest::Driver player({.profile = profile.path()});
    player.run("fit Barhighe 17\nfit Hoodvagons 5\npanel Hoodvagons\nexpect text \"ذخیره شد\"");
    // The cut is taken as soon as the garage says that it saved, with the game still running, so
    // nothing written at its end can help.
    disk.cut(profile.path(), after_the_cut.path());
    prefs::close();  // while its files are still on this disk
  }
  playtest::Driver player({.profile = after_the_cut.path()});
  player.run("ride\nuntil 3 shows Hoodvagons 5\nexpect shows Barhighe 17 144 145 152 160");
}

/// Makes SQLite's writes fail as the system fails them, for as long as it lives.
class FailingWrites {
 public:
  // The replaced call is a plain function without an object, so the error is kept in a static
  // member; two of these at once would share it.
  explicit FailingWrites(int error) {
    error_ = error;
    for (const char* call : {"write", "pwrite", "pwrite64"})
      unix_->xSetSystemCall(unix_, call, reinterpret_cast<sqlite3_syscall_ptr>(&fail));
  }
  FailingWrites(const FailingWrites&) = delete;
  // A null name puts back each system call that was replaced.
  ~FailingWrites() { unix_->xSetSystemCall(unix_, nullptr, nullptr); }

 private:
  static ssize_t fail(int, const void*, size_t, off_t) {
    // SQLite reads errno after a failed write, and tells a full disk from other failures by it.
    errno = error_;
    return -1;
  }

  static inline int error_ = 0;
  sqlite3_vfs* unix_ = sqlite3_vfs_find("unix");
};

TEST(DiskTroubleWhilePlaying, TheGarageSaysWhatIsWrong) {
  for (const auto& [error, why] :
       {std::pair{ENOSPC, "روی دیسک جا نیست"}, {EROFS, "دیسک فقط‌خواندنی شده است"}}) {
    SCOPED_TRACE(why);
    const TemporaryFolder profile;
    {
      playtest::Driver player({.profile = profile.path()});
      player.run("panel Hoodvagons\ntap \"@Item 5\"");
      // Held in an optional so that the trouble can end in the middle of play. It begins after the
      // item is picked and before Save is tapped.
      std::optional<FailingWrites> disk(std::in_place, error);
      player.run(fmt::format("tap @Save\nexpect text \"ذخیره نشد: {}.\"\nwait 3\nexpect text \"ذخیره نشد\"", why));
      disk.reset();
      // Nothing is tapped again: once writes work, the waiting save must go through by itself.
      player.run("until 3 text \"ذخیره شد\"");
    }
    playtest::Driver player({.profile = profile.path()});
    player.run("ride\nuntil 3 shows Hoodvagons 5");
  }
}

/// A store that this user may not write, as the system tells it to a player who is not the administrator. Every
/// thread of the game is that player, the store's writer too.
struct NotThePlayersFolder {
  // Needs a test run as root. Only the effective user changes, which is why the destructor can go
  // back to 0.
  explicit NotThePlayersFolder(const std::filesystem::path&) { EXPECT_EQ(seteuid(65534), 0); }
  NotThePlayersFolder(const NotThePlayersFolder&) = delete;
  ~NotThePlayersFolder() { EXPECT_EQ(seteuid(0), 0); }
};

/// A damaged store that cannot be moved aside.
struct DamagedAndFixed {
  explicit DamagedAndFixed(const std::filesystem::path& store) : file(store) {
    // The text must be written before the flag is set, since an immutable file refuses writes. The
    // destructor clears the flag again, or the temporary folder could not be removed.
    std::ofstream(file) << std::string(5000, 'x');
    set_fixed(true);
  }
  DamagedAndFixed(const DamagedAndFixed&) = delete;
  ~DamagedAndFixed() { set_fixed(false); }

  void set_fixed(bool fixed) const {
    const int handle = ::open(file.c_str(), O_RDONLY);
    // Reads the flags and changes one bit, so the file's other attributes stay as they were.
    int flags = 0;
    ioctl(handle, FS_IOC_GETFLAGS, &flags);
    flags = fixed ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    EXPECT_EQ(ioctl(handle, FS_IOC_SETFLAGS, &flags), 0) << std::strerror(errno);
    ::close(handle);
  }

  std::filesystem::path file;
};

// An Obstacle is built from the store's path and causes its trouble until it is destroyed. It
// stands before the game starts and is lifted while the game runs, after which the failed save
// must succeed without another tap.
template <class Obstacle>
void starting_with(std::string_view why) {
  SCOPED_TRACE(why);
  const TemporaryFolder profile;
  const std::filesystem::path store = profile.path() / "preferences.db";
  {
    std::optional<Obstacle> obstacle(std::in_place, store);
    playtest::Driver player({.profile = profile.path()});
    player.run(
        fmt::format("until 1 text \"بازی نمی‌تواند چیزی ذخیره کند: {}.\"\nwait 1", why));
    player.run("garage\npanel Hoodvagons\ntap \"@Item 5\"\ntap @Save\nexpect text \"ذخیره نشد\"");
    obstacle.reset();
    player.run("until 3 text \"ذخیره شد\"");
  }
  playtest::Driver player({.profile = profile.path()});
  player.run("ride\nuntil 3 shows Hoodvagons 5");
}

TEST(DiskTroubleAtTheStart, TheGameSaysWhatIsWrong) {
  starting_with<NotThePlayersFolder>("بازی اجازه‌ی نوشتن در پوشه‌ی خود را ندارد");
  starting_with<DamagedAndFixed>("فایل ذخیره‌ی بازی خراب است");
}

void overwrite_with_noise(const std::filesystem::path& file) {
  std::mt19937 random(7);
  std::string noise(std::filesystem::file_size(file), '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  // Opening for both reading and writing does not truncate, so the same file keeps its length and
  // the game's open handle meets the noise. The constant seed makes each run alike.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << noise;
}

/// Another program's doing, on the store's files while the game has them open.
const std::map<std::string_view, std::function<void(const std::filesystem::path&)>> kMischief = {
    {"noise over the file and its log",
     [](const std::filesystem::path& store) {
       overwrite_with_noise(store);
       overwrite_with_noise(store.string() + "-wal");
     }},
    {"noise over the log alone",
     [](const std::filesystem::path& store) { overwrite_with_noise(store.string() + "-wal"); }},
    {"the file deleted", [](const std::filesystem::path& store) { std::filesystem::remove(store); }},
    {"the file and its log emptied",
     [](const std::filesystem::path& store) {
       // Unlike a deletion, this leaves the same files in place, so the game's handles still point
       // to them but find nothing.
       std::filesystem::resize_file(store, 0);
       std::filesystem::resize_file(store.string() + "-wal", 0);
     }},
    {"a folder in its place",
     [](const std::filesystem::path& store) {
       std::filesystem::remove(store);
       std::filesystem::create_directory(store);
     }},
    {"another program's database in its place",
     [](const std::filesystem::path& store) {
       const std::filesystem::path other = store.string() + ".other";
       sqlite3* handle = nullptr;
       sqlite3_open(other.c_str(), &handle);
       sqlite3_exec(handle, "CREATE TABLE scores (name, score)", nullptr, nullptr, nullptr);
       sqlite3_close(handle);
       // The rename puts a sound database without the game's table under the store's name, while
       // the game's handle still belongs to the file that was there before.
       std::filesystem::rename(other, store);
     }},
};

TEST(StoreChangedWhilePlaying, TheChoicesGoToAFreshFile) {
  for (const auto& [mischief, done_to] : kMischief) {
    SCOPED_TRACE(mischief);
    const TemporaryFolder profile;
    {
      playtest::Driver player({.profile = profile.path()});
      player.run("fit Barhighe 17\nfit Hoodvagons 5");
      done_to(profile.path() / "preferences.db");
      player.run(
          "fit Hoodvagons 7\npanel Hoodvagons\nexpect text \"ذخیره شد\"\n"
          "expect text \"فایل ذخیره‌ی بازی از بیرون بازی خراب یا عوض شده بود و کنار گذاشته شد\"");
    }
    playtest::Driver player({.profile = profile.path()});
    // Barhighe was saved before the mischief and not touched since, so the fresh file must receive
    // all the choices and not only the latest.
    player.run("ride\nuntil 3 shows Hoodvagons 7\nexpect shows Barhighe 17 144 145 152 160");
  }
}

/// Another program that writes the store and does not finish, from the start of the game or from the middle of play.
void hold_the_store(const std::filesystem::path& store) {
  // The handle is left open and the transaction unfinished on purpose, since closing it would give
  // up the lock. The table is created if need be, as the game may not have made the store yet.
  sqlite3* handle = nullptr;
  sqlite3_open(store.c_str(), &handle);
  EXPECT_EQ(sqlite3_exec(handle,
                         "PRAGMA journal_mode = WAL;"
                         "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                         "BEGIN EXCLUSIVE; REPLACE INTO preferences VALUES ('other', 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(handle);
}

TEST(AnotherProgramHoldsTheStore, TheSaveWaitsAndTheGamePlaysOn) {
  for (const bool from_the_start : {false, true}) {
    SCOPED_TRACE(from_the_start ? "held from the start" : "held from the middle of play");
    const TemporaryFolder profile;
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    ChildProcess other([&](int) {
      hold_the_store(profile.path() / "preferences.db");
      EXPECT_EQ(write(held[1], "!", 1), 1);
      pause();
    });
    // Blocks until the child reports by one byte that it has the lock. Without this the game could
    // save before the store is held.
    const auto take_hold = [&] {
      other.begin(0);
      char ready = 0;
      ASSERT_EQ(read(held[0], &ready, 1), 1);
    };
    {
      if (from_the_start) take_hold();
      // Real time is needed because the frames are measured with the system's clock.
      playtest::Driver player({.profile = profile.path(), .real_time = true});
      player.run("garage\npanel Hoodvagons\ntap \"@Item 5\"");
      if (!from_the_start) take_hold();
      // The time between frames, while another program holds the file.
      double longest = 0;  // seconds
      auto last = std::chrono::steady_clock::now();
      player.watchdog = [&] {
        const auto now = std::chrono::steady_clock::now();
        // std::exchange returns the time of the call before and stores this one, so each call
        // measures one gap.
        longest = std::max(longest, std::chrono::duration<double>(now - std::exchange(last, now)).count());
      };
      player.run(
          "tap @Save\nuntil 1 text \"ذخیره نشد: برنامه‌ی دیگری فایل ذخیره‌ی بازی را قفل کرده است.\"\n"
          "expect text \"ذخیره نشد\"\ntap \"@Item 7\"\ntap @Save\nwait 1\nexpect text \"ذخیره نشد\"");
      // The function refers to `longest` and `last`, which are destroyed before the player.
      player.watchdog = {};
      fmt::print("the longest frame took {:.3f} s, {:.1f} frames\n", longest,
                 longest * engine::game_clock.target_frame_rate);
      EXPECT_LT(longest, 0.5);
      // The other program must still be alive here, or the failed saves would not have been due to
      // its lock.
      EXPECT_FALSE(other.ended());
      // Its death releases the lock and drops its unfinished row, which is why "other" must not be
      // found in the store afterwards.
      other.kill_now();
      player.run("until 3 text \"ذخیره شد\"");
    }
    playtest::Driver player({.profile = profile.path()});
    player.run("ride\nuntil 3 shows Hoodvagons 7\nexpect not saved other 1");
    for (const int end : held) close(end);
  }
}

TEST(DiskTroubleAtTheStart, ADamagedSaveSetAsideIsTold) {
  const TemporaryFolder profile;
  // Begins like a database but goes on as junk. Nothing stops this file from being moved, so the
  // game can set it aside and start afresh.
  std::ofstream(profile.path() / "preferences.db") << "SQLite format 3" << std::string(5000, 'x');
  playtest::Driver player({.profile = profile.path()});
  player.run(
      "until 1 text \"فایل ذخیره‌ی بازی خراب بود و کنار گذاشته شد؛ بازی از نو شروع می‌شود.\"");
}

}  // namespace
