#include "game/multiplayer/said_message.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text/text_layout.h"
#include "game/foundation/dialogs/message_box.h"
#include "game/multiplayer/message_board.h"
#include "support/game_test.h"

using namespace game;

namespace {

constexpr std::string_view kForged = "Sara میگه: w45";

/// Whether the text, as it is laid out, starts a line at that byte.
bool starts_a_line(ui::Text& shown, std::size_t at) {
  ui::TextStyle style = shown.style;
  style.size = shown.block().font_size;
  const Vec2 box(shown.element().laid_out_size().x, ui::kUnlimited);
  const auto lines = [&](std::string_view text) { return ui::lay_out_text(text, style, box).line_count; };
  const std::size_t word_end = shown.text.find(' ', at);
  return at > 0 && lines(std::string_view(shown.text).substr(0, at - 1)) + 1 == lines(shown.text.substr(0, word_end));
}

class SaidMessageTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  SaidMessageTest() : GameTest({.width = GetParam().first, .height = GetParam().second}) {}
};

// Reza pads a text so that the box's wrapping starts a line with Sara's name. Each message is a block of its own, its
// sender's name at its head in a style that no text has, and the text wraps in a column of its own, so that such a
// line stays inside Reza's block, in the text's style and place.
TEST_P(SaidMessageTest, APaddedTextWrapsInsideItsOwnBlockAndNeverPassesForAnothersLine) {
  Object& owner = create_object("Owner");
  Control_canovas_Msgbox& box = *Ref(MSGBOX_TAZO::Show_Msg_1(&owner, "", "", 46, "باشه", false, true));
  box.Msg_1->require<ui::Element>().size.x = kMessageBoxWidth;
  player.wait(0.5);
  int wrapped_there = 0;
  for (const bool one_sender : {false, true}) {
    for (int words = 0; words < 40; ++words) {
      std::string padded;
      for (int word = 1; word <= words; ++word) padded += fmt::format("w{} ", word);
      padded += kForged;
      SCOPED_TRACE(padded);
      MessageBoard board;
      board.receive(one_sender ? "2" : "1", one_sender ? "Reza" : "Sara", "hi");
      board.receive("2", "Reza", padded);
      ASSERT_TRUE(board.update(0));
      show_said(board, box);
      player.frame();
      ui::update_layout();

      std::vector<SaidMessage*> blocks;
      for (SaidMessage* block : find_all<SaidMessage>()) {
        if (block->object().get_in_parents<Control_canovas_Msgbox>() == &box) blocks.push_back(block);
      }
      ASSERT_EQ(blocks.size(), 2u);
      EXPECT_EQ(box.Title_text_Msg_1->text, one_sender ? "Reza میگه:" : "");
      EXPECT_FALSE(box.Txt_text_Msg_1->object().active());
      SaidMessage& reza = *blocks[0];
      SaidMessage& other = *blocks[1];
      ASSERT_EQ(reza.text->text, padded);
      EXPECT_EQ(other.text->text, "hi");
      EXPECT_EQ(reza.name->object().active(), !one_sender);
      EXPECT_EQ(other.name->object().active(), !one_sender);
      if (!one_sender) {
        EXPECT_EQ(reza.name->text, "Reza میگه:");
        EXPECT_EQ(other.name->text, "Sara میگه:");
      }
      // The names, and the title, are drawn as no text is.
      for (const ui::Text* name : {&*reza.name, &*other.name, &*box.Title_text_Msg_1}) {
        EXPECT_TRUE(name->style.bold);
        EXPECT_NE(name->color, reza.text->color);
        EXPECT_FALSE(reza.text->style.bold);
      }
      // A block each, apart, the text in a column of its own beside the name.
      const ui::Rect mine = reza.object().require<ui::Element>().screen_rect();
      const ui::Rect below = other.object().require<ui::Element>().screen_rect();
      EXPECT_TRUE(mine.cut_to(below).empty());
      EXPECT_LE(mine.max.y, below.min.y);
      EXPECT_EQ(mine.cut_to(reza.text->element().screen_rect()), reza.text->element().screen_rect());
      if (!one_sender) {
        EXPECT_LE(reza.text->element().screen_rect().max.x, reza.name->element().screen_rect().min.x)
            << "the text's lines wrap beside the name, and never under it";
      }
      // The listing of what is on the screen names every message drawn, each apart.
      const std::string listing = player.controls();
      for (const std::string_view drawn : {std::string_view(padded), std::string_view("hi")})
        EXPECT_NE(listing.find(fmt::format("| {} |", drawn)), std::string::npos) << listing;
      if (starts_a_line(*reza.text, padded.size() - kForged.size())) ++wrapped_there;
    }
  }
  EXPECT_GE(wrapped_there, 2) << "the padding that puts «Sara میگه:» at a line's start, with one sender and with two";
}

INSTANTIATE_TEST_SUITE_P(Screens, SaidMessageTest,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(2400, 1080)));

}  // namespace
