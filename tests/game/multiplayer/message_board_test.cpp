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
  EXPECT_EQ(board.text(), "Ali میگه: five\nReza میگه: four\nSara میگه: three");

  // A newer message takes the place of the one shown; those that came together show together.
  board.receive("3", "Reza", "six");
  board.receive("3", "Reza", "seven");
  ASSERT_TRUE(board.update(40));
  EXPECT_EQ(board.text(), "Reza میگه: six\nReza میگه: seven\nAli میگه: five\nSara میگه: three");
  EXPECT_FALSE(board.update(41));
}

}  // namespace
