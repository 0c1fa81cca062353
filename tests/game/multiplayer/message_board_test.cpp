#include "game/multiplayer/message_board.h"

#include <gtest/gtest.h>

using game::MessageBoard;

namespace {

constexpr double kQuiet = MessageBoard::kQuietAfterClosing;

TEST(MessageBoard, ClosingQuietsThoseInTheBoxAndWhatTheySendMeanwhileWaitsItsTurn) {
  MessageBoard board;
  board.receive("1", "Ali", "one");
  board.receive("2", "Sara", "two");
  ASSERT_TRUE(board.update(0));
  EXPECT_EQ(board.title(), "");
  EXPECT_EQ(board.text(), "Sara میگه: two\nAli میگه: one") << "the newest first, each under its name";

  // Sara's next one comes in the frame that the box is closed, before the box could show it.
  board.receive("2", "Sara", "three");
  board.closed(1);
  board.receive("3", "Reza", "four");
  board.receive("1", "Ali", "five");
  ASSERT_TRUE(board.update(2));
  EXPECT_EQ(board.title(), "Reza میگه:") << "one sender alone is named in the title";
  EXPECT_EQ(board.text(), "four");

  EXPECT_FALSE(board.update(1 + kQuiet - 0.1));
  ASSERT_TRUE(board.update(1 + kQuiet));
  EXPECT_EQ(board.text(), "Ali میگه: five\nSara میگه: three\nReza میگه: four");

  // A newer message joins those shown, one sender's too, however fast they come, and the oldest go past the most.
  board.receive("3", "Reza", "six");
  ASSERT_TRUE(board.update(40));
  board.receive("3", "Reza", "seven");
  ASSERT_TRUE(board.update(40.1));
  EXPECT_EQ(board.text(), "Reza میگه: seven\nReza میگه: six\nAli میگه: five\nSara میگه: three\nReza میگه: four");
  EXPECT_FALSE(board.update(41));
  board.closed(41);
  for (std::size_t i = 0; i <= MessageBoard::kMostInBox; ++i) {
    board.receive("4", "Mina", std::to_string(i));
    ASSERT_TRUE(board.update(42 + i * 0.1));
  }
  EXPECT_EQ(board.title(), "Mina میگه:");
  EXPECT_TRUE(board.text().starts_with(std::to_string(MessageBoard::kMostInBox) + "\n"));
  EXPECT_TRUE(board.text().ends_with("\n1"));
}

}  // namespace
