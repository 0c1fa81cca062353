#include "game/multiplayer/message_notes.h"

#include <gtest/gtest.h>

using game::MessageNotes;

namespace {

std::string sent(std::string_view message) { return "پیام ارسال شد. «\u2068" + std::string(message) + "\u2069»"; }

// One note tells of the last few messages that went out, two alike apart, and then of those that wait their turn.
TEST(MessageNotes, OneNoteTellsOfTheLastFewAndOfThoseThatWait) {
  MessageNotes notes;
  notes.sent("a");
  notes.sent("a");
  notes.held("b");
  EXPECT_EQ(notes.text(), sent("a") + "\n" + sent("a") + " (۲)\nپیام در نوبت ارسال است. «\u2068b\u2069»");
  notes.held("c");
  notes.held("d");
  notes.sent("b");
  notes.sent("c");
  EXPECT_EQ(notes.text(),
            sent("a") + " (۲)\n" + sent("b") + "\n" + sent("c") + "\nپیام در نوبت ارسال است. «\u2068d\u2069»")
      << "the oldest went";
  notes.held("e");
  notes.gone();
  notes.refused(std::string(60, 'x'));
  EXPECT_TRUE(notes.text().starts_with("پیام ارسال نشد:"));
  EXPECT_TRUE(notes.text().find(std::string(40, 'x') + "…\u2069»\n۲ پیام") != std::string::npos) << notes.text();
  EXPECT_EQ(notes.unsent(), 2);
  EXPECT_FALSE(notes.any_waiting());
}

}  // namespace
