#pragma once

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

/// A second player: a copy of the test's process that waits for a number (a port) and then plays its own part. Make it
/// before anything starts a thread. Its failed expectations and logged errors make `succeeded` false.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void(int)>& part) {
    EXPECT_EQ(pipe(pipe_), 0);
    std::fflush(nullptr);
    id_ = fork();
    if (id_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int number = 0;
    if (read(pipe_[0], &number, sizeof number) == sizeof number) part(number);
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() || !engine::take_logged(engine::LogLevel::kError).empty());
  }
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() {
    kill_now();
    for (const int end : pipe_) close(end);
  }

  void begin(int number) { EXPECT_EQ(write(pipe_[1], &number, sizeof number), ssize_t{sizeof number}); }
  bool ended() {
    if (id_ > 0 && waitpid(id_, &status_, WNOHANG) == id_) id_ = -1;
    return id_ < 0;
  }
  bool succeeded() { return ended() && status_ == 0; }
  void kill_now() {
    if (id_ <= 0) return;
    kill(id_, SIGKILL);
    waitpid(std::exchange(id_, -1), &status_, 0);
  }

 private:
  pid_t id_ = -1;
  int pipe_[2] = {-1, -1};
  int status_ = -1;
};

/// Plays frames at the pace of the wall clock until the condition holds, for at most that many seconds.
inline bool play_until(const std::function<bool()>& condition, double most = 30) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(most);
  for (auto due = Clock::now(); !condition(); std::this_thread::sleep_until(due += std::chrono::microseconds(16667))) {
    if (Clock::now() > deadline) return false;
    engine::run_frame(1.0 / 60, engine::Draw::kNo);
  }
  return true;
}

inline void play_for(double real_time) {
  const double end = engine::real_now() + real_time;
  play_until([&] { return engine::real_now() >= end; }, real_time + 30);
}
