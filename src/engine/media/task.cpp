/*
 * Runs each piece of work on a thread of its own, kept in one unlocked list that is cleared of
 * finished workers whenever another starts.
 */
#include "engine/media/task.h"

#include <atomic>
#include <list>
#include <thread>

namespace engine {
namespace {

struct Worker {
  std::atomic<bool> finished = false;
  std::jthread thread;
};

/// Whatever still runs when the program ends is stopped and waited for.
struct Workers : std::list<Worker> {
  ~Workers() {
    // All are asked before the list's own destructor joins them one by one, so they wind down
    // together.
    for (Worker& worker : *this) worker.thread.request_stop();
  }
};

Workers& workers() {
  static Workers all;
  return all;
}

}  // namespace

std::stop_source detail::run_in_background(std::function<void(std::stop_token)> work) {
  workers().remove_if([](const Worker& worker) { return worker.finished.load(); });
  Worker& worker = workers().emplace_back();
  worker.thread = std::jthread([&worker, work = std::move(work)](std::stop_token stop) mutable {
    // The work and what it captured are destroyed before `finished` is set, so whoever waits for
    // that finds them gone.
    std::exchange(work, {})(std::move(stop));
    worker.finished = true;
    worker.finished.notify_all();
  });
  return worker.thread.get_stop_source();
}

void wait_for_tasks() {
  for (const Worker& worker : workers()) {
    if (!worker.thread.get_stop_token().stop_requested()) worker.finished.wait(false);
  }
}

}  // namespace engine
