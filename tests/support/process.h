#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/profile.h"
#include "playtest/reserved_port.h"

/// A program of the build folder, running beside the test. It is killed when this goes.
class Process {
 public:
  /// `environment` holds NAME=value entries that go before the test's own.
  Process(std::string_view program, std::vector<std::string> arguments, std::string_view input = {},
          std::vector<std::string> environment = {});
  ~Process() { kill(); }

  /// Waits for its end; −1 if a signal ended it.
  int exit_code();
  /// Waits for its end. The failure carries its output.
  testing::AssertionResult succeeds();
  /// Waits until it has printed that, or has ended.
  testing::AssertionResult prints(std::string_view fragment);
  bool has_ended() { return has_ended(WNOHANG); }
  /// Both streams, so far.
  std::string output() const;
  void kill();

 private:
  bool has_ended(int wait_options);

  engine::TemporaryFolder folder_;
  pid_t id_ = 0;
  std::optional<int> exit_code_;
};

/// Players in real `playtest` processes, each on its own profile, who meet on one free port.
class Party {
 public:
  Process& add(std::string_view script, std::vector<std::string> more_arguments = {});
  int port() const { return port_.number(); }

 private:
  playtest::ReservedPort port_;
  std::list<Process> players_;
};
