#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

void write_log(LogLevel level, std::string_view line);
/// Lines below this level are not printed.
void set_log_level(LogLevel level);

template <class... Args>
void log_info(fmt::format_string<Args...> text, Args&&... args) {
  write_log(LogLevel::kInfo, fmt::vformat(text, fmt::make_format_args(args...)));
}

/// Something outside the program is wrong (a peer, a file, a server) and was dealt with.
template <class... Args>
void log_warning(fmt::format_string<Args...> text, Args&&... args) {
  write_log(LogLevel::kWarning, fmt::vformat(text, fmt::make_format_args(args...)));
}

/// Something that should not happen. Tests and play scripts fail on an error that they do not expect.
template <class... Args>
void log_error(fmt::format_string<Args...> text, Args&&... args) {
  write_log(LogLevel::kError, fmt::vformat(text, fmt::make_format_args(args...)));
}

/// The latest lines of that level since the last call, oldest first.
std::vector<std::string> take_logged(LogLevel level);

}  // namespace engine
