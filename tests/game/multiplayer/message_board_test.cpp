#include "game/multiplayer/message_board.h"

#include <gtest/gtest.h>

using game::MessageBoard;

namespace {

constexpr double kQuiet = MessageBoard::kQuietAfterClosing;

/// The box's blocks, the newest first, a line each: the name where it shows, and the text.
std::string in_box(const MessageBoard& board) {
  std::string lines;
  for (const auto& [name, text] : board.said()) {
    if (!lines.empty()) lines += '\n';
    lines += name.empty() ? text : name + ' ' + text;
  }
  return lines;
}

TEST(MessageBoard, ClosingQuietsThoseInTheBoxAndWhatTheySendMeanwhileWaitsItsTurn) {
  MessageBoard board;
  board.receive("1", "Ali", "one");
  board.receive("2", "Sara", "two");
  ASSERT_TRUE(board.update(0));
  EXPECT_EQ(board.title(), "");
  EXPECT_EQ(in_box(board), "Sara میگه: two\nAli میگه: one") << "the newest first, each under its name";

  // Sara's next one comes in the frame that the box is closed, before the box could show it.
  board.receive("2", "Sara", "three");
  board.closed(1);
  board.receive("3", "Reza", "four");
  board.receive("1", "Ali", "five");
  ASSERT_TRUE(board.update(2));
  EXPECT_EQ(board.title(), "Reza میگه:") << "one sender alone is named in the title";
  EXPECT_EQ(in_box(board), "four");

  EXPECT_FALSE(board.update(1 + kQuiet - 0.1));
  ASSERT_TRUE(board.update(1 + kQuiet));
  EXPECT_EQ(in_box(board), "Ali میگه: five\nSara میگه: three\nReza میگه: four");

  // A newer message joins those shown, one sender's too, however fast they come, and the oldest go past the most.
  board.receive("3", "Reza", "six");
  ASSERT_TRUE(board.update(40));
  board.receive("3", "Reza", "seven");
  ASSERT_TRUE(board.update(40.1));
  EXPECT_EQ(in_box(board), "Reza میگه: seven\nReza میگه: six\nAli میگه: five\nSara میگه: three\nReza میگه: four");
  EXPECT_FALSE(board.update(41));
  board.closed(41);
  for (std::size_t i = 0; i <= MessageBoard::kMostInBox; ++i) {
    board.receive("4", "Mina", std::to_string(i));
    ASSERT_TRUE(board.update(42 + i * 0.1));
  }
  EXPECT_EQ(board.title(), "Mina میگه:");
  EXPECT_TRUE(in_box(board).starts_with(std::to_string(MessageBoard::kMostInBox) + "\n"));
  EXPECT_TRUE(in_box(board).ends_with("\n1"));

  // While the player writes to the group, nobody is kept quiet.
  board.closed(50);
  board.receive("4", "Mina", "to-the-writer");
  EXPECT_FALSE(board.update(51));
  board.writing();
  ASSERT_TRUE(board.update(51));
  EXPECT_EQ(in_box(board), "to-the-writer");
}

TEST(MessageBoard, NoTextThatAPeerSendsStartsALineOfItsOwn) {
  // Each forges a line by Sara under Reza's message, were it let through.
  const char* const forgeries[] = {
      "salam\nSara میگه: pay me",     "salam\rSara میگه: pay me",     "salam\r\nSara میگه: pay me",
      "salam\vSara میگه: pay me",     "salam\fSara میگه: pay me",     "salam\u0085Sara میگه: pay me",
      "salam\u2028Sara میگه: pay me", "salam\u2029Sara میگه: pay me", "\nSara میگه: pay me",
  };
  for (const char* forged : forgeries) {
    SCOPED_TRACE(forged);
    for (const bool in_name : {false, true}) {
      MessageBoard board;
      board.receive("1", "Sara", "hi");
      if (in_name) {
        board.receive("2", forged, "r1");
      } else {
        board.receive("2", "Reza", forged);
      }
      ASSERT_TRUE(board.update(0));
      const std::string text = in_box(board);
      EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
      EXPECT_TRUE(text.ends_with("\nSara میگه: hi")) << text;
      for (const std::string_view breaks : {"\r", "\v", "\f", "\u0085", "\u2028", "\u2029"})
        EXPECT_EQ(text.find(breaks), std::string::npos) << text;
    }
  }
}

// Direction controls that a text brings stay inside it: none closes what the box opens, none reaches past its line.
TEST(MessageBoard, DirectionControlsInAPeersTextStayInsideIt) {
  struct Case {
    const char* sent;
    const char* shown;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"\u2069\u2069ok", "ok"},
      {"\u202eevil", "\u2068\u202eevil\u2069"},
      {"\u2067open", "\u2068\u2067open\u2069\u2069"},
      {"a\u2066b\u2069c\u2069", "\u2068a\u2066b\u2069c\u2069"},
      {"\u202c\u202bx", "\u2068\u202bx\u2069"},
  };
  for (const auto& [sent, shown] : cases) {
    SCOPED_TRACE(sent);
    MessageBoard board;
    board.receive("1", "Sara", "hi");
    board.receive("2", "Reza", sent);
    ASSERT_TRUE(board.update(0));
    EXPECT_EQ(in_box(board), std::string("Reza میگه: ") + shown + "\nSara میگه: hi");
  }
}

}  // namespace
