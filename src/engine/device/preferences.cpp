#include "engine/device/preferences.h"

#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <variant>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/system.h"

namespace engine::prefs {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using WallClock = std::chrono::steady_clock;

constexpr int kBusyWaitMs = 2000;  ///< at the start, before the game has anything to show
/// Another program's hold on the file is waited out in the background; the player is told of it once it has lasted
/// this long, so that a backup that reads the file for a moment raises no alarm.
constexpr auto kLockPatience = std::chrono::milliseconds(100);
constexpr auto kLockPoll = std::chrono::milliseconds(10);
/// What still waits for another program's hold when the game ends is waited for this long.
constexpr auto kLastWait = std::chrono::seconds(3);

constexpr double kRetryTime = 2;  ///< seconds

using Values = std::map<std::string, Value, std::less<>>;

/// One change as the game made it: a key set or erased, or the whole store emptied.
struct Change {
  std::string key;
  std::optional<Value> value;  ///< none: erased
  bool emptied = false;
};

void apply_change(const Change& change, Values& to) {
  if (change.emptied)
    to.clear();
  else if (change.value)
    to[change.key] = *change.value;
  else
    to.erase(change.key);
}

// The game's side: what it reads, and the changes it has handed to the writer, counted.
Values memory, asked;
std::uint64_t changes_made = 0;
/// The keys changed since the store was opened, which stand over what a late reading of the file holds.
struct Changed {
  std::set<std::string, std::less<>> keys;
  bool emptied = false;  ///< everything was
} changed_since_opening;
std::filesystem::path set_aside_shown;
std::function<void()> set_aside_listener;
std::function<void()> unsaved_listener;

// The writer's side. The game's thread touches these only while no writer runs.
Database database{nullptr, sqlite3_close};
std::filesystem::path file_path;  ///< empty: the store lives in memory alone
Values values;                    ///< what the file is to hold
struct stat opened{};             ///< the file as it was when opened: another program may put another in its place
std::filesystem::path set_aside_as;

/// What is in `values` but not in the file.
struct Unwritten {
  std::vector<std::string> keys;  ///< oldest first
  bool emptied = false;           ///< the store was emptied first
} unwritten;

// Both sides.
std::atomic<Trouble> current_trouble = Trouble::kNone;
std::atomic<std::uint64_t> changes_written = 0;  ///< the first this many changes are on the disk

/// The thread that writes the store, so that a slow disk or another program's hold on the file never holds up a
/// frame. It writes the changes in the order in which they were made, and reports back on the game's thread.
struct Writer {
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake, settled;
  std::vector<Change> inbox;      ///< changes not yet taken, oldest first
  std::uint64_t handed = 0;       ///< changes handed over in all
  bool retry = false;             ///< try again what did not reach the file
  bool ending = false;            ///< write what waits, then stop
  WallClock::time_point give_up;  ///< when ending: how long another program's hold is waited for
  bool working = false;
  bool held_up = false;  ///< waiting for another program to let go of the file
  // News for the game's thread.
  bool unsaved = false;
  std::optional<std::filesystem::path> set_aside;
  std::optional<Values> taken_in;  ///< read from the file once it could be opened
};
Writer* writer = nullptr;

/// The log is made before the program starts, and so outlives the writer, which may have something to say as the
/// program ends.
[[maybe_unused]] const bool log_made_first = (take_logged(LogLevel::kInfo), true);

/// What a failure asks of the player. SQLite tells a full disk by its own code, and other causes by the system's error.
Trouble trouble_of(int result, int system_error) {
  const int primary = result & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return Trouble::kDamaged;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Trouble::kLocked;
  // A file that SQLite could open for reading only: the system says why it could not be written.
  if (primary == SQLITE_READONLY && faccessat(AT_FDCWD, file_path.c_str(), W_OK, AT_EACCESS) != 0) system_error = errno;
  if (primary == SQLITE_FULL || system_error == ENOSPC || system_error == EDQUOT || system_error == EFBIG)
    return Trouble::kNoRoom;
  if (system_error == EROFS) return Trouble::kReadOnly;
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || system_error == EACCES || system_error == EPERM)
    return Trouble::kNoPermission;
  return Trouble::kUnusable;
}

int last_error_of(sqlite3_file* file) {
  int error = 0;
  if (file && file->pMethods) file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error);
  return error;
}

/// The system's error behind the latest failure. SQLite's own note of it is overwritten by the calls that follow the
/// failed one, but each file keeps its latest: the log's first, where commits go.
int system_error() {
  for (const int pointer : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(database.get(), "main", pointer, &file) != SQLITE_OK) continue;
    if (const int error = last_error_of(file)) return error;
  }
  return sqlite3_system_errno(database.get());
}

/// Waits out another program's hold on the file, telling the game once it has lasted a while. Only the game's end
/// gives up on it.
int wait_for_other_program(void*, int count) {
  static thread_local WallClock::time_point since;
  const WallClock::time_point now = WallClock::now();
  if (count == 0) since = now;
  std::unique_lock lock(writer->mutex);
  if (!writer->held_up && now - since >= kLockPatience) {
    writer->held_up = true;
    if (current_trouble != Trouble::kLocked) {
      log_warning("another program holds {}; what is saved waits for it", file_path.string());
      writer->unsaved = true;
    }
    current_trouble = Trouble::kLocked;
    writer->settled.notify_all();
  }
  if (writer->ending && now >= writer->give_up) return 0;
  lock.unlock();
  std::this_thread::sleep_for(kLockPoll);
  return 1;
}

/// The writer waits for as long as another program holds the file; at the start, before the writer runs, the game
/// waits a little.
void be_patient(sqlite3* handle) {
  if (writer)
    sqlite3_busy_handler(handle, wait_for_other_program, nullptr);
  else
    sqlite3_busy_timeout(handle, kBusyWaitMs);
}

Statement prepare(const char* sql, sqlite3* handle = database.get()) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

void bind_text(sqlite3_stmt* statement, int place, std::string_view text) {
  sqlite3_bind_text(statement, place, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string column_text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value column_value(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    default: return column_text(row, column);
  }
}

/// Gives SQLite's result code, with `SQLITE_CORRUPT` for a damaged file.
int read_rows(Values& stored, sqlite3* handle = database.get()) {
  const Statement check = prepare("PRAGMA quick_check", handle);
  const Statement rows = prepare("SELECT key, value FROM preferences", handle);
  if (!check || !rows) return SQLITE_CORRUPT;
  int result = sqlite3_step(check.get());
  if (result != SQLITE_ROW) return result;
  if (column_text(check.get(), 0) != "ok") return SQLITE_CORRUPT;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    stored[column_text(rows.get(), 0)] = column_value(rows.get(), 1);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

/// As a file name in a URI.
std::string escaped(const std::string& name) {
  std::string uri;
  for (const char c : name)
    uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<unsigned char>(c)) : std::string(1, c);
  return uri;
}

/// Gives SQLite's result code, and what could be read. A file that may not be written is read as it stands if it can
/// be, even without the shared memory that writers use.
int load(const std::filesystem::path& file, Values& stored) {
  database.reset();
  sqlite3* handle = nullptr;
  int result = sqlite3_open(file.c_str(), &handle);
  database.reset(handle);
  if (result != SQLITE_OK) return result;
  stat(file.c_str(), &opened);
  be_patient(handle);
  if (sqlite3_db_readonly(handle, "main") == 1) {
    if (read_rows(stored) != SQLITE_OK) {
      stored.clear();
      const std::string uri = "file:" + escaped(file.string()) + "?immutable=1";
      database.reset();
      handle = nullptr;
      sqlite3_open_v2(uri.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      database.reset(handle);
      if (read_rows(stored) != SQLITE_OK) {
        stored.clear();
        return SQLITE_CORRUPT;
      }
    }
    return SQLITE_READONLY;
  }
  // Each commit is on the disk before it is called saved, so that a power cut or a disk error loses none of them.
  result = sqlite3_exec(handle,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                        nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? read_rows(stored) : result;
}

/// False, with the reason, if the damaged file cannot be moved out of the way; it is then left as it is.
bool set_aside(const std::filesystem::path& file, std::error_code& error) {
  database.reset();
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  if (error) return false;
  for (const char* ending : {"", "-wal", "-shm"}) {
    const std::string from = file.string() + ending;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, aside + ending, error);
    if (error) return false;
  }
  log_warning("the saved game is damaged; it was set aside as {}", aside);
  set_aside_as = aside;
  return true;
}

bool write(const char* sql, auto&& bind) {
  const Statement statement = prepare(sql);
  if (!statement) return false;
  bind(statement.get());
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

/// Puts one key in the file as it stands in memory.
bool write_key(const std::string& key) {
  const auto kept = values.find(key);
  if (kept == values.end()) {
    return write("DELETE FROM preferences WHERE key = ?",
                 [&](sqlite3_stmt* statement) { bind_text(statement, 1, key); });
  }
  return write("REPLACE INTO preferences VALUES (?, ?)", [&](sqlite3_stmt* statement) {
    bind_text(statement, 1, key);
    if (const auto* whole = std::get_if<int>(&kept->second)) sqlite3_bind_int(statement, 2, *whole);
    if (const auto* real = std::get_if<double>(&kept->second)) sqlite3_bind_double(statement, 2, *real);
    if (const auto* text = std::get_if<std::string>(&kept->second)) bind_text(statement, 2, *text);
  });
}

/// Whether the file is still the store, holding what memory holds. Another program may have overwritten, emptied or
/// replaced it while the game runs; SQLite then writes on into what the next start cannot read, or into a file that has
/// no name any more, and calls it done.
bool still_the_store() {
  struct stat now{};
  if (stat(file_path.c_str(), &now) != 0 || now.st_dev != opened.st_dev || now.st_ino != opened.st_ino) return false;
  sqlite3* handle = nullptr;
  sqlite3_open_v2(file_path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  const Database reader(handle, sqlite3_close);
  be_patient(handle);
  Values stored;
  if (read_rows(stored, handle) != SQLITE_OK || stored.size() != values.size()) return false;
  return std::ranges::all_of(values, [&](const auto& kept) {
    const auto found = stored.find(kept.first);
    if (found == stored.end()) return false;
    // SQLite keeps a NaN as nothing, which reads as no text.
    const auto* real = std::get_if<double>(&kept.second);
    return found->second == kept.second || (real && std::isnan(*real) && found->second == Value(std::string()));
  });
}

bool refuse(Trouble trouble, std::string_view why, bool quietly);
bool write_unwritten();

/// Lets the game know, on its own thread, that the file was set aside.
void tell_set_aside() {
  if (!writer) {
    set_aside_shown = set_aside_as;
    if (set_aside_listener) set_aside_listener();
    return;
  }
  const std::lock_guard lock(writer->mutex);
  writer->set_aside = set_aside_as;
}

/// Sets the damaged file aside and writes all that memory holds to a fresh one; once only, should that be damaged too.
bool write_afresh() {
  static bool writing_afresh = false;
  std::error_code error;
  if (writing_afresh) return refuse(Trouble::kDamaged, "the file is damaged again as soon as it is written", false);
  if (!set_aside(file_path, error)) {
    return refuse(Trouble::kDamaged, "the file is damaged and cannot be set aside: " + error.message(), false);
  }
  Values ignored;
  if (const int result = load(file_path, ignored); result != SQLITE_OK) {
    return refuse(trouble_of(result, database ? system_error() : 0), sqlite3_errstr(result), false);
  }
  unwritten = {.emptied = true};
  for (const auto& [key, value] : values) unwritten.keys.push_back(key);
  writing_afresh = true;
  const bool written = write_unwritten();
  writing_afresh = false;
  if (written) tell_set_aside();
  return written;
}

bool nothing_unwritten() { return unwritten.keys.empty() && !unwritten.emptied; }

/// Writes every change that has not reached the file yet, oldest first.
bool write_unwritten() {
  if (!database) {
    if (!file_path.empty()) return nothing_unwritten();
    unwritten = {};
    return true;
  }
  const bool writing = !nothing_unwritten();
  const auto failed = [] {
    current_trouble = trouble_of(sqlite3_extended_errcode(database.get()), system_error());
    return current_trouble == Trouble::kDamaged ? write_afresh() : false;
  };
  if (unwritten.emptied && !write("DELETE FROM preferences", [](sqlite3_stmt*) {})) return failed();
  unwritten.emptied = false;
  while (!unwritten.keys.empty()) {
    if (!write_key(unwritten.keys.front())) return failed();
    unwritten.keys.erase(unwritten.keys.begin());
  }
  if (writing && !still_the_store()) {
    log_warning("what was saved did not reach {}: the file was changed from outside the game", file_path.string());
    return write_afresh();
  }
  current_trouble = Trouble::kNone;
  return true;
}

/// A change is kept whether or not it reaches the file; one that does not is written with the next that does, or when
/// a retry gets through.
void take(const Change& change) {
  apply_change(change, values);
  if (change.emptied) {
    unwritten = {.emptied = true};
    return;
  }
  std::erase(unwritten.keys, change.key);
  unwritten.keys.push_back(change.key);
}

/// What was read from the file, with the changes that had not reached it on top.
void take_in(Values stored) {
  if (unwritten.emptied) return;
  if (writer) {
    const std::lock_guard lock(writer->mutex);
    writer->taken_in = stored;
  }
  for (const std::string& key : unwritten.keys) {
    if (const auto kept = values.find(key); kept != values.end())
      stored[key] = kept->second;
    else
      stored.erase(key);
  }
  values = std::move(stored);
}

bool refuse(Trouble trouble, std::string_view why, bool quietly) {
  database.reset();
  if (!quietly || trouble != current_trouble) {
    log_warning("cannot keep the saved game in {}: {}; changes are kept for this run only", file_path.string(), why);
  }
  current_trouble = trouble;
  return false;
}

/// Opens `file_path`, and writes there whatever waits.
bool attach(bool quietly) {
  std::error_code error;
  if (file_path.has_parent_path()) std::filesystem::create_directories(file_path.parent_path(), error);
  if (error) return refuse(trouble_of(SQLITE_CANTOPEN, error.value()), error.message(), quietly);
  Values stored;
  int result = load(file_path, stored);
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
    if (!set_aside(file_path, error)) {
      return refuse(Trouble::kDamaged, "the file is damaged and cannot be set aside: " + error.message(), quietly);
    }
    stored.clear();
    result = load(file_path, stored);
  }
  take_in(std::move(stored));
  if (result != SQLITE_OK) {
    int error = database ? system_error() : 0;
    // SQLite tries to open the file for reading too, and keeps the last reason only.
    const std::filesystem::path folder = file_path.has_parent_path() ? file_path.parent_path() : ".";
    if ((result & 0xff) == SQLITE_CANTOPEN && faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) error = errno;
    return refuse(trouble_of(result, error), sqlite3_errstr(result), quietly);
  }
  current_trouble = Trouble::kNone;
  return write_unwritten();
}

/// The writer's thread: takes the changes in order and writes them, until the game ends the store.
void write_in_background() {
  if (database) sqlite3_busy_handler(database.get(), wait_for_other_program, nullptr);
  std::unique_lock lock(writer->mutex);
  for (bool last = false; !last;) {
    writer->wake.wait(lock, [] { return !writer->inbox.empty() || writer->retry || writer->ending; });
    const std::vector<Change> changes = std::exchange(writer->inbox, {});
    const std::uint64_t handed = writer->handed;
    const bool retry = std::exchange(writer->retry, false);
    last = writer->ending;
    writer->working = true;
    lock.unlock();

    for (const Change& change : changes) take(change);
    const Trouble before = current_trouble;
    const bool attached = database != nullptr;
    // A store whose file could not be opened tries it again on retries, not with each change.
    const bool saved = attached || !retry || last ? write_unwritten() : attach(true);
    if (saved && before != Trouble::kNone) log_info("what could not be saved before is saved now");
    if (!saved && attached && !changes.empty() && before == Trouble::kNone)
      log_warning("cannot save: {}", database ? sqlite3_errmsg(database.get()) : "the file was closed");

    lock.lock();
    if (saved) changes_written = handed;
    if (!saved && attached && !changes.empty()) writer->unsaved = true;
    writer->working = writer->held_up = false;
    writer->settled.notify_all();
  }
}

/// Brings the writer's news to the game's thread, and now and then asks it to try again what did not reach the file: a
/// full disk may have room again, and a folder that could not be written may be now.
class Reports final : public System {
  void end_frame() override {
    if (!writer) return;
    bool unsaved = false;
    std::optional<std::filesystem::path> set_aside;
    std::optional<Values> taken_in;
    {
      const std::lock_guard lock(writer->mutex);
      unsaved = std::exchange(writer->unsaved, false);
      set_aside = std::exchange(writer->set_aside, std::nullopt);
      taken_in = std::exchange(writer->taken_in, std::nullopt);
      if (!all_saved() && current_trouble != Trouble::kNone && real_now() >= next_try_) {
        next_try_ = real_now() + kRetryTime;
        writer->retry = true;
        writer->wake.notify_one();
      }
    }
    if (taken_in && !changed_since_opening.emptied) {
      for (const std::string& key : changed_since_opening.keys) {
        if (const auto kept = memory.find(key); kept != memory.end())
          (*taken_in)[key] = kept->second;
        else
          taken_in->erase(key);
      }
      memory = std::move(*taken_in);
    }
    if (unsaved && unsaved_listener) unsaved_listener();
    if (set_aside) {
      set_aside_shown = *set_aside;
      if (set_aside_listener) set_aside_listener();
    }
  }

  double next_try_ = 0;  ///< seconds of real time
};

/// A game that forks takes no writer into the copy: the copy has no such thread, may not use the file's connection,
/// and may have caught the writer's own state half changed. The copy starts its own store if it wants one.
void forget_writer_in_copy() {
  if (!writer) return;
  writer = nullptr;
  static_cast<void>(database.release());
  new (&values) Values();
  new (&unwritten) Unwritten();
  new (&set_aside_as) std::filesystem::path();
  file_path.clear();
}

/// Hands a change to the writer. False when the store knows that it cannot reach the file now.
bool hand_over(Change change) {
  apply_change(change, memory);
  if (!writer) return true;
  ++changes_made;
  if (change.emptied)
    changed_since_opening = {.emptied = true};
  else
    changed_since_opening.keys.insert(change.key);
  const std::lock_guard lock(writer->mutex);
  writer->inbox.push_back(std::move(change));
  writer->handed = changes_made;
  writer->wake.notify_one();
  return current_trouble == Trouble::kNone;
}

template <class T>
T get(std::string_view key, T fallback) {
  if (!asked.contains(key)) asked.emplace(key, fallback);
  const auto found = memory.find(key);
  const T* value = found == memory.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

bool open(const std::filesystem::path& file) {
  // A game that ends without closing its store writes what waits all the same.
  static const int once = (pthread_atfork(nullptr, nullptr, forget_writer_in_copy), std::atexit(close));
  static_cast<void>(once);
  close();
  file_path = file;
  const bool opened = attach(false);
  memory = values;
  set_aside_shown = set_aside_as;
  writer = new Writer;
  writer->thread = std::thread(write_in_background);
  return opened;
}

void close() {
  if (writer) {
    {
      const std::lock_guard lock(writer->mutex);
      writer->ending = true;
      writer->give_up = WallClock::now() + kLastWait;
      writer->wake.notify_one();
    }
    writer->thread.join();
    delete std::exchange(writer, nullptr);
  }
  if (!file_path.empty() && !nothing_unwritten()) log_warning("not saved before closing: {}", file_path.string());
  database.reset();
  file_path.clear();
  values.clear();
  memory.clear();
  changed_since_opening = {};
  unwritten = {};
  changes_made = changes_written = 0;
  current_trouble = Trouble::kNone;
  set_aside_as.clear();
  set_aside_shown.clear();
}

Trouble trouble() { return current_trouble; }

const std::filesystem::path& set_aside_file() { return set_aside_shown; }

void when_set_aside(std::function<void()> listener) { set_aside_listener = std::move(listener); }

bool all_saved() { return writer ? changes_written == changes_made : true; }

void wait_until_written() {
  if (!writer) return;
  std::unique_lock lock(writer->mutex);
  writer->settled.wait(lock,
                       [] { return writer->held_up || (writer->inbox.empty() && !writer->retry && !writer->working); });
}

void keep_trying_to_save() { system<Reports>(); }

void when_unsaved(std::function<void()> listener) { unsaved_listener = std::move(listener); }

bool has(std::string_view key) { return memory.contains(key); }

int get_int(std::string_view key, int fallback) { return get(key, fallback); }

double get_float(std::string_view key, double fallback) {
  const double value = get(key, fallback);
  return std::isfinite(value) ? value : fallback;
}

std::string get_string(std::string_view key, std::string_view fallback) { return get(key, std::string(fallback)); }

const std::map<std::string, Value, std::less<>>& keys_asked() { return asked; }

std::optional<std::string> printed(std::string_view key) {
  const auto found = memory.find(key);
  if (found == memory.end()) return std::nullopt;
  return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

bool set_int(std::string_view key, int value) { return hand_over({.key = std::string(key), .value = value}); }

bool set_float(std::string_view key, double value) { return hand_over({.key = std::string(key), .value = value}); }

bool set_string(std::string_view key, std::string_view value) {
  return hand_over({.key = std::string(key), .value = std::string(value)});
}

void erase(std::string_view key) { hand_over({.key = std::string(key)}); }

void erase_all() { hand_over({.emptied = true}); }

}  // namespace engine::prefs
