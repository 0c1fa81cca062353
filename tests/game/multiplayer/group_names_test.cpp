#include "game/multiplayer/group_names.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/ui/text/unicode.h"
#include "game/multiplayer/lobby/player_name.h"
#include "game/multiplayer/message_board.h"
#include "game/multiplayer/message_wire.h"

namespace game {
namespace {

TEST(GroupNamesTest, NamesThatReadAlikeAreOneName) {
  const std::pair<const char*, const char*> alike[] = {
      {"Sara", "sara"},
      {"Sara", " Sara  "},
      {"Sara", "Sa\u200cra"},
      {"Sara", "Sa\u200dra"},
      {"Sara", "\u202eSara\u202c"},
      {"Sara", "S\u200ba\u2066ra\u2069"},
      {"علی", "علي"},
      {"کیان", "كيان"},
      {"Sara ۲", "Sara2"},
      {"Player 3", "Player ٣"},
      {"مهـسا", "مهسا"},
      // Blanks and signs that draw nothing or nearly, after a name.
      {"Sara", "Sara\u2800"},
      {"Sara", "Sara\u180b"},
      {"Sara", "Sara\u180f"},
      {"Sara", "Sara\ufffc"},
      {"Sara", "Sara\u3164"},
      {"Sara", "Sa\u115fra"},
      {"Sara", "Sara\U000e0041"},
      {"Sara", "Sara\u00ad"},
      {"Sara", "Sara\U0010fffd"},
      {"Sara", "Sara."},
      // Letters of other scripts and styles that are drawn alike.
      {"Sara", "Sаrа"},
      {"Oskar", "Οskаr"},
      {"Sara", "Ｓａｒａ"},
      {"Sara", "Sɑra"},
      {"Sara", "𝐒ara"},
      {"Sara", "ꓢara"},
      {"Sara", "Sαra"},
      {"Ali", "A1i"},
      {"Ali", "AIi"},
      {"ۀ", "هٔ"},
      {"خانۀ", "خانه"},
      // Marks that change little or nothing that shows.
      {"Sara", "Sára"},
      {"سارا", "ساراً"},
      {"Sara", "Sar️a"},
      {"Sara", "Sa͏ra"},
      // The joined forms of Persian letters, which are drawn as the letters are.
      {"سارا", "ﺳﺎﺭﺎ"},
      {"کیان", "ﮐﻴﺎﻦ"},
      {"لاله", "ﻻﻟﻪ"},
  };
  for (const auto& [one, other] : alike) EXPECT_TRUE(same_name(one, other)) << one << " | " << other;
  const std::pair<const char*, const char*> apart[] = {
      {"Sara", "Sarah"}, {"علی", "على رضا"}, {"Sara", "Saрa"}, {"Sara", "Sana"}, {"★", "♥"}, {"سارا", "سارو"},
  };
  for (const auto& [one, other] : apart) EXPECT_FALSE(same_name(one, other)) << one << " | " << other;
}

TEST(GroupNamesTest, AShownNameHoldsNothingThatDrawsNothingNorTheMessageSeparator) {
  const std::pair<const char*, const char*> cleaned[] = {
      {"Sar️a͏󠁁", "Sara"},
      {"Sa\u200dra", "Sara"},
      {"Sara\u180b\u180f", "Sara"},
      {"Sara/-s4f/-", "Sara"},
      {"Sara/-s4f/-s4f/-/-", "Saras4f/-/-"},
      {"/-s4/-s4f/-f/-Sara", "Sara"},
      {"Sara/-s\u200b4f/-", "Sara"},
      // Ends that make a separator with the one that the wire puts after the name.
      {"Sara/-s4f", "Sara"},
      {"Sara/-s4\u00adf", "Sara"},
      {"Sara/-s4f  \u2003", "Sara"},
      {"Sara/-s\u200b4f", "Sara"},
      {"Sara/-s4f\u200d", "Sara"},
      {"Sara /-s4f", "Sara"},
      {"Sara/-/-s4f", "Sara/-"},
      {"Sara/-", "Sara/-"},
      {"ABCDEFGHIJKLMNOPQ/-s4fXYZ", "ABCDEFGHIJKLMNOPQ"},
      {"Sara\t\u2003 Rezaei\n", "Sara Rezaei"},
      // Persian keeps its joiners where they part or join two letters, and only there.
      {"علی\u200cرضا", "علی\u200cرضا"},
      {"\u200cعلی\u200c", "علی"},
      {"نامِ\u200cمن", "نامِ\u200cمن"},
      {"★", "★"},
  };
  for (const auto& [given, shown] : cleaned) EXPECT_EQ(clean_name(given), shown) << given;
  // Whatever is typed, the receivers' split at the first separator finds the name's end.
  for (const auto& [given, shown] : cleaned) EXPECT_EQ(clean_name(given).find("/-s4f/-"), std::string::npos) << given;
}

TEST(GroupNamesTest, ATakenNameGetsTheFirstFreeNumberAndNoMarkThatTurnsTheText) {
  std::vector<std::string> taken = {"Sara", "Sara2", "Player 4"};
  const auto is_taken = [&](std::string_view name) {
    return std::ranges::any_of(taken, [&](const std::string& other) { return same_name(other, name); });
  };
  EXPECT_EQ(unique_name("Ali", is_taken), "Ali");
  EXPECT_EQ(unique_name(" SARA\u200f ", is_taken), "SARA ۳");
  EXPECT_EQ(unique_name("\u202eکیوان\u202c", is_taken), "کیوان");
  EXPECT_EQ(unique_name("Player 4", is_taken), "Player 4 ۲");
  // Within the longest name, and never cut inside a letter.
  const std::string longest = "نامنامنامنامنامنامنامن";
  taken.push_back(longest);
  EXPECT_EQ(unique_name(longest, is_taken), "نامنامنامنامنامنامنا ۲");
  EXPECT_EQ(clean_name("\u200c\u202e \u2067"), "");
}

// Names and texts made of the separator's pieces, what draws nothing and spaces, through the sender's wire text, the
// host's relay under the name that the player goes by, and each receiver's split into the box: the name shown is the
// host's, and the text is the one sent.
TEST(GroupNamesTest, EveryNameAndTextComesThroughTheHostsRelayAsSent) {
  const std::vector<std::string> pieces = {
      "/",       "-",      "s",      "4",      "f",      "/-",     "/-s",    "/-s4",   "/-s4f",  "s4f/-",
      "/-s4f/-", " ",      "  ",     "\t",     "\u00a0", "\u2003", "\u00ad", "\u200b", "\u200c", "\u200d",
      "\ufeff",  "\u2060", "\u202e", "\u2069", "\u034f", "\u064e", "Sara",   "س",      "علی",    "\U000e0041"};
  std::mt19937 random(46);
  const auto made_of_pieces = [&](int most) {
    std::string made;
    for (int count = std::uniform_int_distribution(1, most)(random); count > 0; --count)
      made += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    return made;
  };
  for (int round = 0; round < 5000; ++round) {
    const std::string given = made_of_pieces(8), text = made_of_pieces(6);
    const std::string sender_name = clean_name(given);
    SCOPED_TRACE(given + " | " + text);
    ASSERT_EQ(clean_name(sender_name), sender_name) << "the host cleans the name that the sender cleaned";
    // The host's own name is taken, so that a look-alike of it is numbered.
    const std::string known = unique_name(sender_name.empty() ? "Player 2" : sender_name,
                                          [](std::string_view name) { return same_name(name, "Sara"); });

    const std::string sent = message_on_wire(sender_name, text);
    const auto at_host = split_message(sent);
    ASSERT_TRUE(at_host);
    EXPECT_EQ(at_host->text, text);
    const std::string relayed = message_on_wire(known, at_host->text);
    const auto received = split_message(relayed);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->name, known);
    EXPECT_EQ(received->text, text);

    MessageBoard board;
    board.receive("2", utf16_prefix(received->name, kLongestName), received->text);
    ASSERT_TRUE(board.update(0));
    EXPECT_EQ(board.title(), one_line(known) + " میگه:");
  }
}

}  // namespace
}  // namespace game
