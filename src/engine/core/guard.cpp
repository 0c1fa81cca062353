/*
 * Turns an exception that `guarded` caught into one error line.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace engine {

void log_failure(std::string_view where, const std::exception& failure) { log_error("{}: {}", where, failure.what()); }

}  // namespace engine
