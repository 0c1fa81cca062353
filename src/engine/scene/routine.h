#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. Made by `seconds`, `next_frame` and their like.
struct Wait {
  enum class Kind { kFrame, kTime, kRealTime, kStep, kDrawn };

  Kind kind = Kind::kFrame;
  double until = 0;  ///< seconds on the clock that `kind` names
};

/// A timed sequence, written as a coroutine and run by `Component::start`. It may `co_await` a wait or another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      inner = std::exchange(routine.handle_, {});
      return {};
    }
    ~promise_type() {
      if (inner) inner.destroy();
    }

    Wait wait;
    Handle inner;  ///< the routine that this one waits for
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return handle_.done(); }
  /// Runs up to the next wait, which it returns, or to the end. A failure at any depth is thrown from here.
  Wait advance();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Every wait lasts at least until the next frame, or the next step or drawing that it names.
Wait seconds(double duration);
Wait real_seconds(double duration);
inline Wait next_frame() { return {Wait::Kind::kFrame}; }
inline Wait next_step() { return {Wait::Kind::kStep}; }
inline Wait frame_drawn() { return {Wait::Kind::kDrawn}; }

/// Asks once a frame, beginning now.
Routine until(std::function<bool()> condition);
/// Calls `apply` once a frame with the share of `duration` (seconds) that has passed, last with exactly 1.
Routine over(double duration, std::function<void(double)> apply);

}  // namespace engine
