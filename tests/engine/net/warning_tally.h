#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"

/// What the log has said of what others sent: a line told in full stands for one message, and a line of counts for
/// as many as it says.
struct WarningTally {
  int lines = 0;
  int told = 0;  ///< in full
  int messages = 0;
  int most_senders = 0;  ///< in one line of counts
  std::vector<std::string> full_lines;
};

inline WarningTally tally_warnings(const std::vector<std::string>& lines) {
  WarningTally tally;
  for (const std::string& line : lines) {
    ++tally.lines;
    const std::size_t at = line.find("network: ");
    if (at == std::string::npos) {
      ADD_FAILURE() << "not about the network: " << line;
      continue;
    }
    int messages = 0, senders = 0;
    const char* text = line.c_str() + at;
    if (std::sscanf(text, "network: %d more like that from %d sender", &messages, &senders) == 2 ||
        std::sscanf(text, "network: %d more like that from at least %d sender", &messages, &senders) == 2) {
      tally.messages += messages;
      tally.most_senders = std::max(tally.most_senders, senders);
    } else {
      ++tally.told;
      ++tally.messages;
      tally.full_lines.push_back(line);
    }
  }
  return tally;
}

inline WarningTally take_warnings() { return tally_warnings(engine::take_logged(engine::LogLevel::kWarning)); }
