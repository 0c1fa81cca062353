#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/stage.h"

/// A test with an empty stage. It fails on any logged error that it has not taken itself with `take_logged`.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& line : engine::take_logged(engine::LogLevel::kError)) ADD_FAILURE() << "logged: " << line;
  }

 private:
  engine::StageScope stage_;
};

inline testing::AssertionResult near(engine::Vec3 actual, engine::Vec3 expected, double tolerance = 1e-6) {
  const double apart = distance(actual, expected);
  if (apart <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is {} from ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, apart, expected.x, expected.y, expected.z);
}
