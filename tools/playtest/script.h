#pragma once

#include <deque>

#include "playtest/driver.h"

namespace playtest {

/// What is left of a script line. Each reader takes one word, and fails if there is none of that kind.
class Words {
 public:
  /// Splits at blanks; double quotes join, and `#` starts a comment.
  explicit Words(std::string_view line);

  bool empty() const { return words_.empty(); }
  std::string text();
  double number();
  int whole();
  /// Takes "<" or ">" and a number, and tells whether `value` lies on that side of it.
  bool compare(double value);
  /// Fails if any are left.
  void finish() const;

 private:
  std::deque<std::string> words_;
};

/// The lines and the conditions that scripts may use, by their first word.
struct Vocabulary {
  using Line = std::function<void(Driver&, Words&)>;

  std::map<std::string, Line> seeds;  ///< lines that may only come before the game starts
  std::map<std::string, Line> lines;
  std::map<std::string, std::function<bool(Words&)>> conditions;
};

const Vocabulary& vocabulary();
/// Whether the condition that the words spell holds now.
bool evaluate(Words condition);
/// Takes the rest of a line, which is nothing or "until COND". What it gives tells whether that holds.
std::function<bool()> early_end(Words& line);

}  // namespace playtest
