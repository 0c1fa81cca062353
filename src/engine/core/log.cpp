/*
 * Prints lines to stderr and keeps the latest 100 of each level for `take_logged`, which hands
 * them over and empties that store. Lines too low to be printed are kept all the same.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kLinesKept = 100;
// Indexed by `LogLevel`, so the order must match.
constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

struct Log {
  Log() { printer.set_pattern("%T.%e %^%l%$ %v"); }

  spdlog::logger printer{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::mutex mutex;
  std::array<std::vector<std::string>, kLevels.size()> kept;
};

Log& the_log() {
  static Log log;
  return log;
}

}  // namespace

void write_log(LogLevel level, std::string_view line) {
  Log& log = the_log();
  log.printer.log(kLevels[static_cast<int>(level)], "{}", line);
  // Guards only the kept lines; the printer's sink has a lock of its own.
  const std::lock_guard lock(log.mutex);
  auto& kept = log.kept[static_cast<int>(level)];
  if (kept.size() == kLinesKept) kept.erase(kept.begin());
  kept.emplace_back(line);
}

void set_log_level(LogLevel level) { the_log().printer.set_level(kLevels[static_cast<int>(level)]); }

std::vector<std::string> take_logged(LogLevel level) {
  const std::lock_guard lock(the_log().mutex);
  return std::exchange(the_log().kept[static_cast<int>(level)], {});
}

}  // namespace engine
