#pragma once

#include <sys/types.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/profile.h"
#include "playtest/reserved_port.h"

namespace playtest {

/// A program of the build folder, running beside this one. It is killed when this goes.
class Program {
 public:
  /// `environment` holds NAME=value entries that go before this process's own.
  Program(std::string_view program, std::vector<std::string> arguments, std::string_view input = {},
          std::vector<std::string> environment = {});
  ~Program() { kill(); }

  /// Waits for its end; −1 if a signal ended it.
  int exit_code();
  bool has_ended();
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
template <class Player = Program>
class ScriptedPlayers {
 public:
  Player& add(std::string_view script, std::vector<std::string> more_arguments = {}) {
    more_arguments.insert(more_arguments.end(), {"--real-time", "--port", std::to_string(port()), "--seed",
                                                 std::to_string(players_.size() + 1), "-"});
    return players_.emplace_back("playtest", more_arguments, script);
  }

  /// The output of the first whose script has failed; nothing while none has.
  std::optional<std::string> failure() {
    for (Player& player : players_) {
      if (player.has_ended() && player.exit_code() > 0) return player.output();
    }
    return std::nullopt;
  }

  int port() const { return port_.number(); }

 private:
  ReservedPort port_;
  std::list<Player> players_;
};

}  // namespace playtest
