/*
 * Turns a program's exit code and printed text into test results.
 */
#include "support/process.h"

#include <thread>

testing::AssertionResult Process::succeeds() {
  return exit_code() == 0 ? testing::AssertionSuccess() : testing::AssertionFailure() << output();
}

testing::AssertionResult Process::prints(std::string_view fragment) {
  for (bool ended = false; !ended; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
    // Asked before the output is searched, so that words printed just before the end still count.
    ended = has_ended();
    if (output().find(fragment) != std::string::npos) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "it ended without \"" << fragment << "\":\n" << output();
}
