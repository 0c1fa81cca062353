#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "support/engine_test.h"

/// A test of the whole game on a temporary profile. The stage is empty until `player` starts the game, enters a scene
/// or runs a line. It fails on any logged error that it has neither allowed nor taken.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(const playtest::Options& options = {}) : player(options) {}

  void TearDown() override { player.check_log(); }

  playtest::Driver player;
};
