#pragma once

#include <exception>
#include <string_view>

namespace engine {

void log_failure(std::string_view where, const std::exception& failure);

/// Runs one callback of the game. A failure is logged and abandons only that callback.
void guarded(std::string_view where, auto&& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    log_failure(where, failure);
  }
}

}  // namespace engine
