/*
 * Gives the script language its basic lines: input, waiting, checks, stored values and printing. A
 * handler takes its arguments from the words in order and passes them to the driver; what cannot
 * be understood throws Failure. add_basic_lines enters the handlers under the word that calls
 * them, with "set" among the seeds and the rest among the lines.
 */
#include <cstdio>
#include <utility>

#include "engine/device/preferences.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

// Flushed at once, so that a reader at the other end of a pipe does not wait for a full buffer.
void print(std::string_view text) {
  fmt::print("{}\n", text);
  std::fflush(stdout);
}

void set(Driver&, Words& words) {
  const std::string key = words.text(), type = words.text();
  if (type == "int") {
    prefs::set_int(key, words.whole());
  } else if (type == "float") {
    prefs::set_float(key, words.number());
  } else if (type == "text") {
    prefs::set_string(key, words.text());
  } else {
    throw Failure(type + " is not int, float or text");
  }
}

void hold(Driver& player, Words& words) {
  const std::string target = words.text();
  // Without numbers the finger stays where it landed. The braces guarantee that x is read before
  // y, which call parentheses would not.
  player.hold(target, words.empty() ? Vec2{} : Vec2{words.number(), words.number()});
  player.frame();
}

void release(Driver& player, Words& words) {
  player.release(words.text());
  player.frame();
}

void drag(Driver& player, Words& words) {
  const std::string target = words.text();
  player.drag(target, Vec2{words.number(), words.number()});
}

void key(Driver& player, Words& words) {
  const std::string name = words.text();
  // A name alone means down and then up, as in "key" with one word; a second word sends just that
  // half.
  if (words.empty()) return player.press(name);
  const std::string way = words.text();
  if (way != "down" && way != "up") throw Failure(way + " is neither down nor up");
  player.key(name, way == "down");
}

void expect(Driver&, Words& words) {
  // Takes all the remaining words as the condition and leaves the line empty.
  if (!evaluate(std::exchange(words, Words("")))) throw Failure("it does not hold");
}

void until(Driver& player, Words& words) {
  const double limit = words.number();
  // Kept const, so that each evaluation starts from the same words, however many frames the wait
  // lasts.
  const Words condition = std::exchange(words, Words(""));
  player.until(limit, "it to hold", [&] { return evaluate(condition); });
}

}  // namespace

void add_basic_lines(Vocabulary& words) {
  words.seeds["set"] = set;
  words.lines.insert({
      {"wait", [](Driver& player, Words& line) { player.wait(line.number()); }},
      {"tap", [](Driver& player, Words& line) { player.tap(line.text()); }},
      {"hold", hold},
      {"release", release},
      {"drag", drag},
      {"key", key},
      {"type", [](Driver& player, Words& line) { player.type(line.text()); }},
      {"expect", expect},
      {"until", until},
      {"allow_error", [](Driver& player, Words& line) { player.allow_error(line.text()); }},
      {"shot", [](Driver& player, Words& line) { player.shot(line.text()); }},
      {"controls", [](Driver& player, Words&) { print(player.controls()); }},
      {"state", [](Driver& player, Words&) { print(player.state()); }},
      {"echo", [](Driver&, Words& line) { print(line.text()); }},
  });
}

}  // namespace playtest
