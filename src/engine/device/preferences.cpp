#include "engine/device/preferences.h"

#include <sqlite3.h>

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

Database database{nullptr, sqlite3_close};
std::map<std::string, Value, std::less<>> values, asked;

/// What is in memory but not in the file.
struct Unwritten {
  std::vector<std::string> keys;  ///< oldest first
  bool emptied = false;           ///< the store was emptied first
} unwritten;
std::function<void()> unsaved_listener;

Statement prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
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

/// Gives SQLite's result code.
int load(const std::filesystem::path& file) {
  close();
  sqlite3* handle = nullptr;
  int result = sqlite3_open(file.c_str(), &handle);
  database.reset(handle);
  if (result != SQLITE_OK) return result;
  if (sqlite3_db_readonly(handle, "main")) return SQLITE_READONLY;
  sqlite3_busy_timeout(handle, kBusyWaitMs);
  result = sqlite3_exec(handle,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                        nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) return result;

  const Statement check = prepare("PRAGMA quick_check");
  const Statement rows = prepare("SELECT key, value FROM preferences");
  if (!check || !rows) return SQLITE_CORRUPT;
  if ((result = sqlite3_step(check.get())) != SQLITE_ROW) return result;
  if (column_text(check.get(), 0) != "ok") return SQLITE_CORRUPT;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[column_text(rows.get(), 0)] = column_value(rows.get(), 1);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

void set_aside(const std::string& file) {
  close();
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file, number);
  }
  for (const char* ending : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(file + ending)) std::filesystem::rename(file + ending, aside + ending);
  }
  log_warning("the saved game is damaged; it was set aside as {}", aside);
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

/// Writes every change that has not reached the file yet, oldest first.
bool write_unwritten() {
  if (!database) {
    unwritten = {};
    return true;
  }
  if (unwritten.emptied && !write("DELETE FROM preferences", [](sqlite3_stmt*) {})) return false;
  unwritten.emptied = false;
  while (!unwritten.keys.empty()) {
    if (!write_key(unwritten.keys.front())) return false;
    unwritten.keys.erase(unwritten.keys.begin());
  }
  return true;
}

/// A change is kept in memory whether or not it reaches the file; one that does not is written with the next that
/// does, or when a retry gets through.
bool write_or_tell() {
  if (write_unwritten()) return true;
  log_warning("cannot save: {}", sqlite3_errmsg(database.get()));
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

/// Tries again, now and then, to write what did not reach the file: a full disk may have room again.
class Retries final : public System {
  void end_frame() override {
    if (all_saved() || real_now() < next_try_) return;
    next_try_ = real_now() + kRetryTime;
    if (write_unwritten()) log_info("what could not be saved before is saved now");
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

void open(const std::filesystem::path& file) {
  int result = load(file);
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
    set_aside(file);
    result = load(file);
  }
  if (result == SQLITE_OK) return;
  close();
  throw std::runtime_error(fmt::format("cannot keep the saved game in {}: {}", file.string(), sqlite3_errstr(result)));
}

void close() {
  if (database && !write_unwritten()) log_warning("not saved before closing: {}", sqlite3_errmsg(database.get()));
  database.reset();
  values.clear();
  unwritten = {};
}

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
