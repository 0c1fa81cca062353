#pragma once

#include "playtest/journeys/group.h"
#include "support/game_test.h"
#include "support/process.h"

/// A test in which `player` plays in real time with others, each a script in a process of its own: `others.add(…)`.
class GroupTest : private Party, public GameTest {
 protected:
  GroupTest() : GameTest({.real_time = true, .port = port()}) {
    player.watchdog = [this] {
      if (const auto output = others.failure()) throw playtest::Failure("another player has failed:\n" + *output);
    };
  }

  /// Goes on playing, as the others need, until that one has printed this. Its `echo` lines mark its progress.
  void await(Process& other, std::string_view fragment) {
    player.until(240, fragment, [&] {
      const bool ended = other.has_ended();
      if (other.output().find(fragment) != std::string::npos) return true;
      if (ended) throw playtest::Failure("another player has ended:\n" + other.output());
      return false;
    });
  }

  Party& others = *this;
};
