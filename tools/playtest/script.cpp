/*
 * Runs a script line by line. `Driver::run` splits each line into `Words`, and `run_line` looks up
 * the first word in the vocabulary and hands the rest to what it finds there. Readers take words
 * off the front, so whatever is left at the end is an error. A standard exception from any of this
 * becomes one `Failure` with the line number and the state of the game.
 */
#include "playtest/script.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

void run_line(Driver& player, Words words) {
  const std::string first = words.text();
  if (const auto seed = vocabulary().seeds.find(first); seed != vocabulary().seeds.end()) {
    // Seeds must precede `start()`, which the first ordinary line calls.
    if (scene_index() >= 0) throw Failure(first + " must come before the game starts");
    seed->second(player, words);
  } else if (const auto line = vocabulary().lines.find(first); line != vocabulary().lines.end()) {
    player.start();
    line->second(player, words);
  } else {
    throw Failure("there is no such line");
  }
  words.finish();
  player.check_log();
}

}  // namespace

// `say "a b"c # x` gives `say` and `a bc`. A `#` counts only where a word would begin, so `a#b`
// stays whole, and `""` gives an empty word.
Words::Words(std::string_view line) {
  while (!(line = trimmed(line)).empty() && !line.starts_with('#')) {
    std::string& word = words_.emplace_back();
    bool quoted = false;
    for (; !line.empty() && (quoted || line.front() != ' '); line.remove_prefix(1)) {
      if (line.front() == '"') {
        quoted = !quoted;
      } else {
        word += line.front();
      }
    }
    if (quoted) throw Failure("a closing quote is missing");
  }
}

std::string Words::text() {
  if (empty()) throw Failure("a word is missing");
  std::string word = std::move(words_.front());
  words_.pop_front();
  return word;
}

double Words::number() {
  const std::string word = text();
  if (const auto value = parse_real(word)) return *value;
  throw Failure(word + " is no number");
}

int Words::whole() {
  const std::string word = text();
  if (const auto value = parse_int(word)) return *value;
  throw Failure(word + " is no whole number");
}

bool Words::compare(double value) {
  const std::string side = text();
  if (side != "<" && side != ">") throw Failure(side + " is neither < nor >");
  return side == "<" ? value < number() : value > number();
}

void Words::finish() const {
  if (!empty()) throw Failure(words_.front() + " is one word too many");
}

// The exchange leaves `line` empty, so the check for surplus words passes later. The condition is
// looked up only when the function is called, so an unknown one fails then and not here. Each call
// evaluates a fresh copy of the words.
std::function<bool()> early_end(Words& line) {
  if (line.empty()) return [] { return false; };
  if (line.text() != "until") throw Failure("only \"until\" and a condition may follow");
  return [condition = std::exchange(line, Words(""))] { return evaluate(condition); };
}

bool evaluate(Words condition) {
  const std::string first = condition.text();
  // `not` hands on the remaining words, so it can be repeated; the innermost call checks that none
  // are left.
  if (first == "not") return !evaluate(condition);
  const auto test = vocabulary().conditions.find(first);
  if (test == vocabulary().conditions.end()) throw Failure("there is no condition " + first);
  const bool holds = test->second(condition);
  condition.finish();
  return holds;
}

bool Driver::holds(std::string_view condition) { return evaluate(Words(condition)); }

void Driver::run(std::string_view script, int first_line) {
  int number = first_line;
  for (const std::string& line : split(script, "\n")) {
    try {
      if (const Words words(line); !words.empty()) run_line(*this, words);
    } catch (const std::exception& failure) {
      throw Failure(fmt::format("line {}: {}\n{}\n{}\n{}", number, trimmed(line), failure.what(), state(), controls()));
    }
    // Blank lines and comments count too, so the number matches the script.
    ++number;
  }
}

}  // namespace playtest
