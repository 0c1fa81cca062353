#include "game/multiplayer/message_notes.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/ui/text/unicode.h"

namespace game {
namespace {

constexpr std::string_view kSentNote = "پیام ارسال شد.", kHeldNote = "پیام در نوبت ارسال است.";
constexpr std::string_view kHeldCount = "پیام در نوبت ارسال است.";  ///< after how many
constexpr std::string_view kRefusedNote =
    "پیام ارسال نشد: پیام‌های زیادی پشت هم فرستادید. چند ثانیه صبر کنید و دوباره بفرستید.";
constexpr int kQuotedLength = 40;  ///< UTF-16 units of a message that its line quotes

/// A line about one of the player's own messages, which says which: several can be on their way at once.
std::string note_on(std::string_view note, std::string_view message) {
  const std::string quoted = engine::utf16_prefix(message, kQuotedLength);
  // Isolated, so that a message in either script reads in its own direction and leaves the note's alone.
  return fmt::format("{} «\u2068{}{}\u2069»", note, quoted, quoted.size() < message.size() ? "…" : "");
}

}  // namespace

void MessageNotes::sent(std::string_view message) {
  if (!waiting_.empty() && waiting_.front() == message) waiting_.pop_front();
  const std::string line = note_on(kSentNote, message);
  std::string counted = line;
  for (int count = 2; std::ranges::count(told_, counted) > 0; ++count)
    counted = fmt::format("{} ({})", line, engine::persian_digits(count));
  add(counted);
}

void MessageNotes::refused(std::string_view message) { add(note_on(kRefusedNote, message)); }

int MessageNotes::unsent() { return static_cast<int>(std::exchange(waiting_, {}).size()); }

std::string MessageNotes::text() const {
  std::vector<std::string> lines = told_;
  if (waiting_.size() == 1) lines.push_back(note_on(kHeldNote, waiting_.front()));
  if (waiting_.size() > 1)
    lines.push_back(fmt::format("{} {}", engine::persian_digits(static_cast<int>(waiting_.size())), kHeldCount));
  return fmt::format("{}", fmt::join(lines, "\n"));
}

void MessageNotes::add(std::string line) {
  told_.push_back(std::move(line));
  if (told_.size() > kMostLines) told_.erase(told_.begin(), told_.end() - kMostLines);
}

}  // namespace game
