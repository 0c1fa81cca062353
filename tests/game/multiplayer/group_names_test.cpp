#include "game/multiplayer/group_names.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace game
