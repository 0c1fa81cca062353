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

/// Of the network's warnings in another player's output.
inline WarningTally tally_warnings(std::string_view output) {
  std::vector<std::string> lines;
  for (std::size_t begin = 0, end; begin < output.size(); begin = end + 1) {
    end = std::min(output.find('\n', begin), output.size());
    const std::string_view line = output.substr(begin, end - begin);
    if (line.find(" warning network: ") != std::string_view::npos) lines.emplace_back(line);
  }
  return tally_warnings(lines);
}

inline WarningTally take_warnings() { return tally_warnings(engine::take_logged(engine::LogLevel::kWarning)); }
