#include "game/multiplayer/group_names.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GroupNamesTest, NamesThatReadAlikeAreOneName) {
  const std::pair<const char*, const char*> alike[] = {
      {"Sara", "sara"},
      {"Sara", " Sara  "},
      {"Sara", "Sa\u200cra"},
      {"Sara", "\u202eSara\u202c"},
      {"Sara", "S\u200ba\u2066ra\u2069"},
      {"علی", "علي"},
      {"کیان", "كيان"},
      {"Sara ۲", "Sara2"},
      {"Player 3", "Player ٣"},
      {"مهـسا", "مهسا"},
      // Letters of other scripts that are drawn alike.
      {"Sara", "Sаrа"},
      {"Oskar", "Οskаr"},
      {"Sara", "Ｓａｒａ"},
      // Marks that change little or nothing that shows.
      {"Sara", "Sára"},
      {"سارا", "ساراً"},
      {"Sara", "Sar️a"},
      {"Sara", "Sa͏ra"},
      // The joined forms of Persian letters, which are drawn as the letters are.
      {"سارا", "ﺳﺎﺭﺎ"},
      {"کیان", "ﮐﻴﺎﻦ"},
      {"لاله", "ﻻﻟﻪ"},
  };
  for (const auto& [one, other] : alike) EXPECT_TRUE(same_name(one, other)) << one << " | " << other;
  EXPECT_FALSE(same_name("Sara", "Sarah"));
  EXPECT_FALSE(same_name("علی", "على رضا"));
  EXPECT_FALSE(same_name("Sara", "Saрa"));
  // A mark that draws nothing is no part of the name shown.
  EXPECT_EQ(clean_name("Sar️a͏󠁁"), "Sara");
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
