#pragma once

#include <gtest/gtest.h>

#include "playtest/program.h"

/// A program that runs beside the test.
class Process : public playtest::Program {
 public:
  using Program::Program;

  /// Waits for its end. The failure carries its output.
  testing::AssertionResult succeeds();
  /// Waits until it has printed that, or has ended.
  testing::AssertionResult prints(std::string_view fragment);
};

using Party = playtest::ScriptedPlayers<Process>;
