#include "engine/device/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <variant>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/system.h"

namespace engine::prefs {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kBusyWaitMs = 2000;

constexpr double kRetryTime = 2;  ///< seconds

using Values = std::map<std::string, Value, std::less<>>;

Database database{nullptr, sqlite3_close};
std::filesystem::path file_path;  ///< empty: the store lives in memory alone
Values values, asked;
Trouble current_trouble = Trouble::kNone;
struct stat opened{};  ///< the file as it was when opened: another program may put another in its place
std::filesystem::path set_aside_as;
std::function<void()> set_aside_listener;

/// What is in memory but not in the file.
struct Unwritten {
  std::vector<std::string> keys;  ///< oldest first
  bool emptied = false;           ///< the store was emptied first
} unwritten;
std::function<void()> unsaved_listener;

/// What a failure asks of the player. SQLite tells a full disk by its own code, and other causes by the system's error.
Trouble trouble_of(int result, int system_error) {
  const int primary = result & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return Trouble::kDamaged;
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
  sqlite3_busy_timeout(handle, kBusyWaitMs);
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
  sqlite3_busy_timeout(handle, kBusyWaitMs);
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
  if (written && set_aside_listener) set_aside_listener();
  return written;
}

/// Writes every change that has not reached the file yet, oldest first.
bool write_unwritten() {
  if (!database) {
    if (!file_path.empty()) return all_saved();
    unwritten = {};
    return true;
  }
  const bool writing = !all_saved();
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

/// A change is kept in memory whether or not it reaches the file; one that does not is written with the next that
/// does, or when a retry gets through. A store that could not open its file said so then, and is not told of again.
bool write_or_tell() {
  const Trouble before = current_trouble;
  const bool attached = database != nullptr;
  if (write_unwritten()) return true;
  if (!attached) return false;
  if (before == Trouble::kNone) log_warning("cannot save: {}", sqlite3_errmsg(database.get()));
  if (unsaved_listener) unsaved_listener();
  return false;
}

bool changed(std::string_view key) {
  std::erase(unwritten.keys, key);
  unwritten.keys.emplace_back(key);
  return write_or_tell();
}

bool set(std::string_view key, Value value) {
  values[std::string(key)] = std::move(value);
  return changed(key);
}

/// What was read from the file, with the changes that had not reached it on top.
void take_in(Values stored) {
  if (unwritten.emptied) return;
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

/// Tries again, now and then, to write what did not reach the file: a full disk may have room again, and a folder
/// that could not be written may be now.
class Retries final : public System {
  void end_frame() override {
    if (all_saved() || real_now() < next_try_) return;
    next_try_ = real_now() + kRetryTime;
    if (database ? write_unwritten() : attach(true)) log_info("what could not be saved before is saved now");
  }

  double next_try_ = 0;  ///< seconds of real time
};

template <class T>
T get(std::string_view key, T fallback) {
  if (!asked.contains(key)) asked.emplace(key, fallback);
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

bool open(const std::filesystem::path& file) {
  close();
  file_path = file;
  return attach(false);
}

void close() {
  if (!file_path.empty() && !write_unwritten()) log_warning("not saved before closing: {}", file_path.string());
  database.reset();
  file_path.clear();
  values.clear();
  unwritten = {};
  current_trouble = Trouble::kNone;
  set_aside_as.clear();
}

Trouble trouble() { return current_trouble; }

const std::filesystem::path& set_aside_file() { return set_aside_as; }

void when_set_aside(std::function<void()> listener) { set_aside_listener = std::move(listener); }

bool all_saved() { return unwritten.keys.empty() && !unwritten.emptied; }

void keep_trying_to_save() { system<Retries>(); }

void when_unsaved(std::function<void()> listener) { unsaved_listener = std::move(listener); }

bool has(std::string_view key) { return values.contains(key); }

int get_int(std::string_view key, int fallback) { return get(key, fallback); }

double get_float(std::string_view key, double fallback) {
  const double value = get(key, fallback);
  return std::isfinite(value) ? value : fallback;
}

std::string get_string(std::string_view key, std::string_view fallback) { return get(key, std::string(fallback)); }

const std::map<std::string, Value, std::less<>>& keys_asked() { return asked; }

std::optional<std::string> printed(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

bool set_int(std::string_view key, int value) { return set(key, value); }

bool set_float(std::string_view key, double value) { return set(key, value); }

bool set_string(std::string_view key, std::string_view value) { return set(key, std::string(value)); }

void erase(std::string_view key) {
  values.erase(std::string(key));
  changed(key);
}

void erase_all() {
  values.clear();
  unwritten = {.emptied = true};
  write_or_tell();
}

}  // namespace engine::prefs
