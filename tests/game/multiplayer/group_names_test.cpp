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
  };
  for (const auto& [one, other] : alike) EXPECT_TRUE(same_name(one, other)) << one << " | " << other;
  EXPECT_FALSE(same_name("Sara", "Sarah"));
  EXPECT_FALSE(same_name("علی", "على رضا"));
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
