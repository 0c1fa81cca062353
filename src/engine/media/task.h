#pragma once

#include <future>
#include <stdexcept>
#include <stop_token>

#include "engine/scene/routine.h"

namespace engine {

/// Why a download, a decoding or an encoding came to nothing.
struct MediaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {
std::stop_source run_in_background(std::function<void(std::stop_token)> work);
}

/// Slow work on a thread of its own. The work must touch no object, and should end soon after its token asks it to,
/// which happens when the task is dropped. Dropping never waits.
template <class Result>
class Task {
 public:
  explicit Task(std::function<Result(std::stop_token)> work) {
    auto job = std::make_shared<std::packaged_task<Result(std::stop_token)>>(std::move(work));
    result_ = job->get_future();
    stop_ = detail::run_in_background([job](std::stop_token stop) { (*job)(std::move(stop)); });
  }
  Task(const Task&) = delete;
  ~Task() { stop_.request_stop(); }

  bool done() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  /// For `co_await`. It never ends in the frame in which it began.
  Routine finished() const {
    do {
      co_await next_frame();
    } while (!done());
  }

  /// Once, when it is done. Nothing if the work threw; `error` then says why.
  std::optional<Result> take() {
    try {
      return result_.get();
    } catch (const std::exception& failure) {
      error = failure.what();
      return std::nullopt;
    }
  }

  std::string error;

 private:
  std::future<Result> result_;
  std::stop_source stop_;
};

/// Blocks until every task that is still wanted is done. It lets a game on a fixed clock keep step with its tasks.
void wait_for_tasks();

}  // namespace engine
