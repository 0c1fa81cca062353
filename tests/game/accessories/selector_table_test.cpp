/*
 * Holds the selector table to what is known of its items: which slots an item shows, how buttons
 * and slots are named, and which rows share a key. Two maps list the exceptions, one for items
 * that show nothing and one for items that show other slots than just their own, and the first
 * test walks the table with both. Further down, compile-time checks fix which rule texts are well
 * formed, and the last test puts the real rows and a made-up one through faults_in().
 */
#include "game/accessories/selector_table.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using namespace game;
using Numbers = std::vector<int>;

/// The items that take a selector's part off the car.
const std::map<std::string_view, Numbers> kEmptyItems{{"Hoodvagons", {1}},
                                                      {"Gelback", {59}},
                                                      {"Frontsepars", {44}},
                                                      {"Flagfendrss", {1, 19}},
                                                      {"Biglights", {12}},
                                                      {"Downlightfront", {1}},
                                                      {"Gardlightfront", {1}},
                                                      {"Frontsotonlight", {30, 31}},
                                                      {"Uplightss", {7}},
                                                      {"Garddoor", {18}},
                                                      {"Lightdorrs", {7}},
                                                      {"Revolvinglight", {1}},
                                                      {"Winkbrakeback", {1}},
                                                      {"Fogfrontlightsf", {1}},
                                                      {"Fedralllight", {1}},
                                                      {"Chirgh", {55}},
                                                      {"Lightbacktruck", {55}},
                                                      {"Lightfrontwind", {102, 104}},
                                                      {"Lightbardoor", {35, 36, 37}},
                                                      {"Lightfrontwindoss", {1}},
                                                      {"Sartablo", {75}},
                                                      {"Dashbordcolor", {1}},
                                                      {"Balloonbad", {9}},
                                                      {"Flowerpot", {9}},
                                                      {"Textlogotruck", {1}},
                                                      {"Rokshishe", {39}},
                                                      {"mugs", {15}},
                                                      {"Curtainaside", {23, 24}},
                                                      {"Tcurtainafront", {14}},
                                                      {"Rustyyy", {1}},
                                                      {"Baraaz", {1}},
                                                      {"Caposd", {5, 6, 7, 8, 9, 10}},
                                                      {"Decoratio", {1}},
                                                      {"SCeiling", {1}},
                                                      {"Sybilyu", {6, 7, 8}},
                                                      {"Diffuserin", {7}},
                                                      {"Carj", {2}},
                                                      {"Tiretrilrme", {77, 78, 79, 80}},
                                                      {"BackSep", {2}},
                                                      {"Jacktruck", {1}},
                                                      {"Doorbarchasbs", {37}},
                                                      {"Wheeldouons", {1}},
                                                      {"Abrks", {1}},
                                                      {"Frontbarl", {31}},
                                                      {"Frontbarrrr", {31}},
                                                      {"Rekabzanm", {11, 12}},
                                                      {"Flopgir", {4}},
                                                      {"Fenderme", {2}},
                                                      {"Backbarchasbs", {13, 14}},
                                                      {"Hornspikers", {17}},
                                                      {"Logoart", {12}},
                                                      {"Lightdashbord", {8}},
                                                      {"TruckCode", {11}},
                                                      {"McQueen", {1}},
                                                      {"Homecars", {1}},
                                                      {"BrakeDown", {1}},
                                                      {"Aircarss", {1}},
                                                      {"Soton", {5}},
                                                      {"Zarb", {1}},
                                                      {"Bikesandogh", {1}},
                                                      {"Jet", {1}},
                                                      {"Launchtank", {1}},
                                                      {"EquipmentSandoq", {1}},
                                                      {"Itemsincar", {1}},
                                                      {"DorTire", {1, 6}},
                                                      {"FenderIndicator", {7}},
                                                      {"FlagHood", {1}},
                                                      {"FlagRoof", {1}},
                                                      {"Backcat", {1}},
                                                      {"Windo", {61}},
                                                      {"Spoiler_Car", {15}},
                                                      {"Roofitemffs", {7}},
                                                      {"Lightsandoqs", {1}},
                                                      {"Labelglasss", {1}},
                                                      {"Driveamozsh", {1}},
                                                      {"Rx", {1}},
                                                      {"Monitorcamera", {1}},
                                                      {"Frc", {1}},
                                                      {"Armmnue", {4}}};

/// For the selectors whose items show more than their own slot: the edges of each run of items.
const std::map<std::string_view, std::map<int, Numbers>> kIrregular{
    {"BacklightChenchers",
     {{1, {1, 2}},
      {10, {19, 20}},
      {11, {6, 21}},
      {12, {6, 22}},
      {13, {2, 23}},
      {14, {24, 25}},
      {15, {26, 27}},
      {16, {2, 28}},
      {17, {2}},
      {25, {2}}}},
    {"Barhighe",
     {{1, {1, 144, 145, 152, 160}},
      {17, {17, 144, 145, 152, 160}},
      {18, {18, 144, 152, 160}},
      {81, {81, 144, 152, 160}},
      {82, {82, 146, 147, 160}},
      {87, {87, 146, 147, 160}},
      {88, {88, 148, 160}},
      {102, {102, 148, 160}},
      {103, {103, 149, 152, 160}},
      {107, {107, 149, 152, 160}},
      {108, {108, 150, 152, 160}},
      {136, {136, 150, 152, 160}},
      {137, {137, 144, 152, 160}},
      {138, {138, 144, 145, 152, 160}},
      {143, {143, 144, 145, 152, 160}},
      {144, {144, 152, 160}},
      {150, {150, 152, 160}},
      {151, {144, 145, 151, 152, 160}},
      {152, {152, 160}},
      {153, {149, 152, 153, 160}},
      {154, {144, 152, 154, 160}},
      {157, {144, 152, 157, 160}},
      {158, {152, 158, 160}},
      {160, {152}}}},
    {"Caposd", {{1, {9}}, {2, {2, 5, 6, 10}}, {3, {3, 5, 7, 10}}, {4, {4, 5, 8, 10}}}},
    {"Chirgh", {{1, {1, 55}}, {54, {54, 55}}, {56, {55, 56}}, {59, {55, 59}}, {60, {60}}}},
    {"DorTire", {{2, {3, 4}}, {3, {5, 6}}, {4, {1, 2, 3, 4}}, {5, {1, 2, 5, 6}}}},
    {"Dovrelrool", {{1, {1, 2}}, {2, {3, 4}}}},
    {"Fenders", {{1, {2, 3, 5}}, {2, {3, 5}}, {3, {2, 4, 5}}, {4, {1}}, {5, {5}}, {6, {6}}}},
    {"FlagHood", {{2, {1}}}},
    {"FlagRoof", {{2, {1}}, {3, {2}}}},
    {"Flagfendrss", {{14, {14}}, {15, {1, 15}}, {18, {1, 18}}, {20, {20}}}},
    {"FrontlightChenchers",
     {{1, {1, 21, 22, 23, 24}},
      {12, {12, 21, 22, 23, 24}},
      {13, {13, 20, 24}},
      {19, {19, 20, 24}},
      {20, {20, 24}},
      {23, {23, 24}},
      {24, {24}},
      {25, {25}},
      {26, {25, 26}},
      {27, {25, 27}},
      {28, {28}}}},
    {"Garddoor", {{1, {1, 12, 18}}, {11, {11, 12, 18}}, {12, {12, 18}}, {16, {16, 18}}, {17, {18}}}},
    {"Gs", {{6, {6}}, {7, {3, 5}}}},
    {"Jet", {{2, {1}}, {3, {2}}}},
    {"Music", {{1, {1, 2, 4, 5}}, {2, {3, 6}}, {3, {1, 2, 4, 5}}}},
    {"Policesa", {{2, {2}}, {3, {2, 3}}, {4, {4}}}},
    {"Rimnewer",
     {{1, {1, 12}},
      {2, {2, 12}},
      {4, {2, 4, 12}},
      {5, {2, 5}},
      {6, {2, 6, 12}},
      {9, {2, 9, 12}},
      {10, {2, 10}},
      {11, {2, 11}},
      {12, {2, 6}},
      {13, {2}}}},
    {"Sandrof", {{1, {1, 2, 8}}, {2, {1, 3}}, {3, {3, 7, 9}}, {4, {3, 4, 7, 9}}, {5, {3, 4, 7, 9}}}},
    {"Screems", {{1, {1}}, {2, {2, 3}}, {3, {3}}}},
    {"Tiretrilrme",
     {{35, {35, 76}},
      {36, {36, 77}},
      {37, {37, 78}},
      {43, {43, 78}},
      {44, {44, 79}},
      {47, {47, 80}},
      {57, {57, 78}},
      {63, {63, 77}},
      {75, {75, 76}},
      {76, {76}},
      {82, {76, 82}}}},
    {"TruckCode",
     {{1, {1, 12, 13}},
      {10, {1, 10, 12, 13}},
      {12, {12, 13}},
      {13, {1, 12}},
      {14, {1, 12, 13, 14}},
      {29, {1, 12, 13, 14, 29}}}},
    {"Wiper", {{2, {2}}, {3, {2, 3}}}},
    {"dorlasticswtting", {{1, {}}, {12, {}}}}};

// The order of the cases matters, for a row can stand in both maps. Caposd does: its items 5 to 10
// must show nothing, while 1 to 4 have lists of their own, so the empty items are sorted out
// first. An item of an irregular row that has no list, such as Barhighe 5 between the edges 1 and
// 17, is held only to the range of slots.
TEST(SelectorTable, EachItemShowsItsOwnSlotUnlessItIsKnownNotTo) {
  // Adding or removing a selector means changing this count as well. It also keeps the loops below
  // from passing on an empty table.
  ASSERT_EQ(selector_table().size(), 127u);
  for (const SelectorRow& row : selector_table()) {
    for (int item = 1; item <= row.items; ++item) {
      SCOPED_TRACE(testing::Message() << row.name << " " << item);
      const Numbers shown = row.slots_of(item);
      // Slots count from 1. An empty list passes here, so items that show nothing need their own
      // check below.
      EXPECT_THAT(shown, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(row.slots))));
      if (kEmptyItems.contains(row.name) && std::ranges::count(kEmptyItems.at(row.name), item) > 0) {
        EXPECT_EQ(shown, Numbers{});
      } else if (!kIrregular.contains(row.name)) {
        // Item 7 of a regular row gives {7}, so together with the range check such a row needs at
        // least that many slots.
        EXPECT_EQ(shown, Numbers{item});
      } else if (kIrregular.at(row.name).contains(item)) {
        // Compares order as well as content, so slots_of() has to give the slots as listed:
        // Barhighe 81 gives {81, 144, 152, 160}. A list may also be empty, as for dorlasticswtting
        // 1 and 12.
        EXPECT_EQ(shown, kIrregular.at(row.name).at(item));
      }
    }
  }
}

TEST(SelectorTable, OnlyTheTwoPairsShareAKey) {
  std::map<std::string_view, std::string_view> first_with_key;
  std::map<std::string_view, std::string_view> sharing;
  for (const SelectorRow& row : selector_table()) {
    // emplace() leaves an existing entry alone and returns it, so on a repeated key `first` points
    // at the earlier row's name and is_new is false.
    const auto [first, is_new] = first_with_key.emplace(row.key, row.name);
    // Rows without a key would collide on the empty one, so they don't count as sharing.
    if (!is_new && !row.key.empty()) sharing[first->second] = row.name;
  }
  // The row that comes first in the table stands on the left, so the test also depends on the
  // order of the rows: Doorbarchasbs has to come before Lip.
  EXPECT_EQ(sharing, (decltype(sharing){{"Doorbarchasbs", "Lip"}, {"Spoiler_Car", "Music"}}));
}

TEST(SelectorTable, NamesFollowTheirRules) {
  EXPECT_EQ(selector_row("Barhighe").button_name(11), "t11");
  EXPECT_EQ(selector_row("Barhighe").slot_name(152), "SX152");
  // The spelling changes between these neighbours, 58 with one and 59 with the other, so a single
  // pattern can't name the whole row. Both have to stay exactly as they are here.
  EXPECT_EQ(selector_row("Chirgh").button_name(58), "spoeil_58");
  EXPECT_EQ(selector_row("Chirgh").button_name(59), "spoiel_59");
  // An item can be without a button name; the answer is then an empty string.
  EXPECT_EQ(selector_row("Caposd").button_name(5), "");
  // A slot may have a name of its own, with no number in it.
  EXPECT_EQ(selector_row("Sandrof").slot_name(8), "Glass_tower");
}

}  // namespace

namespace {

using game::rule_text::is_well_formed;

// A malformed text stops the build at its row; these are what the compiler lets through and what it stops.
static_assert(is_well_formed("", true) && is_well_formed("1,3:1,2,4,5;2:3,6", true) && is_well_formed("7:-", true));
// The flag tells which kind of text is meant: lists of slots with true, names with false. Both
// kinds may have ranges, a number after a slash and, as the last rule, one without items.
static_assert(is_well_formed("1-17,151:k,144;18-81/2:k;-", true) && is_well_formed("2-10/2:spoeil_#;spoiel_#", false));
// Refused here are an x among the slots, an empty place between two commas and a range that runs
// backwards.
static_assert(!is_well_formed("3:2,x", true) && !is_well_formed("3:2,,3", true) && !is_well_formed("9-3:1", true));
// Refused too are a zero after the slash, a k where the items belong and a rule with nothing after
// its colon.
static_assert(!is_well_formed("1-9/0:1", true) && !is_well_formed("k:1", true) && !is_well_formed("3:", false));
// T# has no items and stands before another rule, which is refused, though the same kind of rule
// is fine at the end. So are a second colon and a k that opens a range.
static_assert(!is_well_formed("T#;3:L#", false) && !is_well_formed("3:4:L#", false) && !is_well_formed("3:k-4", true));

TEST(SelectorTable, EveryRowIsSoundAndAFaultNamesItsSelectorAndText) {
  // is_well_formed() sees only a text, whereas faults_in() gets the row with its counts of items
  // and slots, so it can tell that a well-formed rule reaches beyond them.
  for (const SelectorRow& row : selector_table()) EXPECT_THAT(faults_in(row), testing::IsEmpty()) << row.name;

  // With 3 items and 4 slots, both texts are well formed but go too far: one names a button for
  // item 5, the other gives item 3 slot 9.
  const SelectorRow beyond{.name = "Tester", .items = 3, .slots = 4, .shows = "2:1;3:2,9", .buttons = "5:B#;T#"};
  // Demands exactly these two faults, the one about buttons first; the rest of each message is
  // left free.
  EXPECT_THAT(faults_in(beyond),
              testing::ElementsAre(testing::HasSubstr("Tester: buttons \"5:B#\" names item 5"),
                                   testing::HasSubstr("Tester: shows \"3:2,9\" gives item 3 slot 9")));
  // Of slots 2 and 9 the row has only 2, so the list shrinks instead of failing.
  EXPECT_EQ(beyond.slots_of(3), Numbers{2}) << "what it lacks is left out";
  // The rule for item 5 doesn't fit item 2, so the last one, without items, applies, and # becomes
  // the item's number.
  EXPECT_EQ(beyond.button_name(2), "T2");
}

}  // namespace
