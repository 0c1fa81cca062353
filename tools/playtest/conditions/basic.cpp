/*
 * Adds the conditions that scripts can test on the scene, the visible texts, the stored values,
 * the sound, the layout and a request to quit. Each reads its arguments from the line and answers
 * true or false.
 */
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr double kSavedTolerance = 1e-4;

// Compares as numbers when both sides parse, so "1.0" matches "1"; otherwise the texts must be
// equal. Both words are read before the early return, so a missing value still uses up its
// arguments.
bool saved(Words& words) {
  const std::optional<std::string> stored = prefs::printed(words.text());
  const std::string wanted = words.text();
  if (!stored) return false;
  const auto a = parse_real(*stored), b = parse_real(wanted);
  return a && b ? std::abs(*a - *b) < kSavedTolerance : *stored == wanted;
}

bool hears(Words& words) {
  const std::string fragment = words.text();
  return std::ranges::any_of(system<Audio>().audible_clips(),
                             [&](const std::string& clip) { return clip.find(fragment) != clip.npos; });
}

bool tidy(Words&) {
  const std::vector<std::string> faults = ui::layout_faults();
  // The answer is only yes or no, so the log tells which faults there were.
  for (const std::string& fault : faults) log_warning("{}", fault);
  return faults.empty();
}

}  // namespace

void add_basic_conditions(Vocabulary& words) {
  words.conditions.insert({
      {"scene", [](Words& line) { return scene_index() == line.whole(); }},
      {"text", [](Words& line) { return ui::is_text_visible(line.text()); }},
      {"saved", saved},
      {"hears", hears},
      {"tidy", tidy},
      {"quit", [](Words&) { return quit_requested(); }},
  });
}

}  // namespace playtest
