#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The preference store: read from memory, written through to a file by a thread of its own, in the order of the
/// changes, so that the game never waits for the disk. Until `open` it lives in memory alone.
/// A key holds one value of one type; read as another type, or not finite, it gives the fallback.
namespace engine::prefs {

using Value = std::variant<int, double, std::string>;

/// Why changes do not reach the file: each asks the player for something else.
enum class Trouble { kNone, kNoRoom, kReadOnly, kNoPermission, kDamaged, kLocked, kUnusable };

/// Reads the store from the file, making its folder if need be; a damaged file is set aside under another name. False,
/// with a warning, when the file cannot be used: the store then lives in memory, as much of the file as could be read
/// included, its changes are unsaved, and each retry tries the file again.
bool open(const std::filesystem::path& file);
/// Writes what waits, waiting a few seconds at most for another program that holds the file, and leaves an empty store
/// in memory.
void close();
/// What kept the latest change, or the file's opening, from the disk; `kNone` once everything is saved.
Trouble trouble();
/// The damaged file that was set aside in this run, the latest if more; empty if none.
const std::filesystem::path& set_aside_file();
/// Is called when the file turned out damaged or replaced while playing, was set aside, and what memory holds was
/// written to a fresh one.
void when_set_aside(std::function<void()> listener);

bool has(std::string_view key);
int get_int(std::string_view key, int fallback = 0);
double get_float(std::string_view key, double fallback = 0);
std::string get_string(std::string_view key, std::string_view fallback = {});
/// Every key that this run has read, with the fallback that it was first read with.
const std::map<std::string, Value, std::less<>>& keys_asked();
/// A value of any type, as text.
std::optional<std::string> printed(std::string_view key);

/// The value is read back at once, and goes to the file in the background. False, with a warning, when the store knows
/// that the file does not take changes now. The value is still there for this run, and is written with the next change
/// that does reach the file or, after `keep_trying_to_save`, as soon as a retry gets through.
bool set_int(std::string_view key, int value);
bool set_float(std::string_view key, double value);
bool set_string(std::string_view key, std::string_view value);
void erase(std::string_view key);
void erase_all();

/// Whether every change is on the disk.
bool all_saved();
/// Blocks until the writer has nothing left that it can do now: every change is written, or what is left waits for
/// the disk or for another program to let go of the file. It lets a game on a fixed clock keep step with its store.
void wait_until_written();
/// From now on, brings the writer's news to the game's thread, and retries every 2 seconds of real time what did not
/// reach the file. Needs the stage.
void keep_trying_to_save();
/// Is called on the game's thread when changes do not reach the file, or wait for another program that holds it (not
/// on retries, and not while the file could not be opened).
void when_unsaved(std::function<void()> listener);

}  // namespace engine::prefs
