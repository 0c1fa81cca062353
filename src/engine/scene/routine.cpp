/*
 * Resumes a routine from the innermost one it waits for outward, and makes the ready-made waits
 * and routines.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

Wait run(Routine::Handle handle) {
  Routine::promise_type& state = handle.promise();
  while (true) {
    if (state.inner) {
      const Wait wait = run(state.inner);
      // When the inner routine has ended, the outer one goes on in this same call, without losing
      // a frame.
      if (!state.inner.done()) return wait;
      std::exchange(state.inner, {}).destroy();
    }
    handle.resume();
    if (state.failure) std::rethrow_exception(state.failure);
    if (!state.inner) return state.wait;
  }
}

}  // namespace

Wait Routine::advance() { return run(handle_); }

Wait seconds(double duration) { return {Wait::Kind::kTime, now() + duration}; }

Wait real_seconds(double duration) { return {Wait::Kind::kRealTime, real_now() + duration}; }

Routine until(std::function<bool()> condition) {
  while (!condition()) co_await next_frame();
}

Routine over(double duration, std::function<void(double)> apply) {
  // A zero duration skips the loop, so nothing divides by it and `apply` gets just 1.
  for (double passed = 0; passed < duration; passed += frame_time()) {
    apply(passed / duration);
    co_await next_frame();
  }
  apply(1);
}

}  // namespace engine
