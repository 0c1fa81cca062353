/*
 * Checks how saved values are written, read back and guarded against bad content, mostly on the
 * bare engine and once through a full drive. Values go into the preference store through typed
 * setters or as raw text, and the readers must return them, an empty result or the given default.
 * In a multiplayer game the readers choose their source by the creator's id: the own store or the
 * table another player shares. The date and counter tests repeat calls on one key, so their order
 * is part of what they check.
 */
#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "engine/net/room_player.h"
#include "engine/scene/stage.h"
#include "game/foundation/saved/day_gates.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "support/engine_test.h"
#include "support/fake_transport.h"
#include "support/game_test.h"

using namespace game;
using namespace Mavik_TypedPrefs;
using namespace SaveRuntTime;
using namespace Tools_projects;
using testing::ElementsAre;

namespace {

using SavedValues = EngineTest;

TEST_F(SavedValues, TypedValuesKeepTheirStoredForms) {
  SetColor("color", {1, 0, 0, 1});
  SetBoolArray("flags", {true, false, true});
  SetStringArray("words", {"ab", "c"});
  // The exact text is compared, not just the round trip, because a changed format would make
  // values that are already stored unreadable.
  EXPECT_EQ(prefs::get_string("color"), "AAAAgD8AAAAAAAAAAAAAgD8=");
  EXPECT_EQ(prefs::get_string("flags"), "AgMAAAAF");
  EXPECT_EQ(prefs::get_string("words"), "AwIB|abc");
  // A stored colour can be read as a vector and gives its first three numbers.
  EXPECT_EQ(GetVector3("color"), Vec3(1, 0, 0));
  EXPECT_THAT(GetBoolArray("flags"), ElementsAre(true, false, true));

  SetStringArray("words", {"سلام", "", "a|😀"});
  // Covers an empty string, letters of several bytes, and the "|" that separates the lengths from
  // the text in the stored form.
  EXPECT_THAT(GetStringArray("words"), ElementsAre("سلام", "", "a|😀"));
  // Not of unit length, so normalising on the way in or out would show.
  SetQuaternionArray("turns", {Quat(4, 1, 2, 3)});
  EXPECT_THAT(GetQuaternionArray("turns"), ElementsAre(Quat(4, 1, 2, 3)));
  // Too large for 32 bits, and negative, so both a cut and a lost sign would show.
  SetLong("long", -(1ll << 32) - 5);
  EXPECT_EQ(GetLong("long"), -(1ll << 32) - 5);
  SetVector2("short", {1, 2});
  // Two stored numbers are too few for a colour. The result is kClear and not the default passed
  // in.
  EXPECT_EQ(GetColor("short", kWhite), kClear);
  // An absent key gives the default 7 repeated to the requested size of 2.
  EXPECT_THAT(GetIntArray("absent", 7, 2), ElementsAre(7, 7));
}

TEST_F(SavedValues, DamagedArraysReadAsEmpty) {
  for (const char* text : {"not base64!", "", "Av///38F", "Av////8F", "AwIB|a"}) {
    prefs::set_string("k", text);
    // Each of the three reads has to warn, hence three messages below. The && stops at the first
    // array that is not empty, and the count then falls short as well.
    EXPECT_TRUE(GetFloatArray("k").empty() && GetBoolArray("k").empty() && GetStringArray("k").empty()) << text;
    // What the store holds came from outside the program.
    EXPECT_THAT(take_logged(LogLevel::kWarning),
                testing::AllOf(testing::SizeIs(3), testing::Each("Corrupt preference file for k")));
  }
  // Intact data of another type also reads as empty, but with a warning that names the expected
  // type.
  SetFloatArray("k", {1});
  EXPECT_TRUE(GetIntArray("k").empty());
  EXPECT_THAT(take_logged(LogLevel::kWarning), ElementsAre("k is not a Int32 array"));
  // One character over the limit of 255: the setter returns false and logs an error.
  EXPECT_FALSE(SetStringArray("k", {std::string(256, 'x')}));
  EXPECT_THAT(take_logged(LogLevel::kError), ElementsAre(testing::HasSubstr("255")));
}

using GarbageInTheStore = GameTest;

TEST_F(GarbageInTheStore, IsWarnedOfAndThePlayerDrivesTheCarAsUsual) {
  // Paired with the garbage below by index, so both lists need the same length and order.
  const char* keys[] = {"colorecars",  "Locate_Eqzoze_save_idsdd5rhe", "Locate_Eqzoze_save_idsdd5rhe_rotate",
                        "dodza_color", "change_aslicolor_lights",      "GlaassMainChangeColor"};
  const char* garbage[] = {"not base64!", "AAAA", "Av///38F", "AwIB|a", "", "AQAAAA=="};
  std::string script;
  // The quotes are needed because one of the values contains a space and another is empty.
  for (std::size_t i = 0; i < std::size(keys); ++i) script += fmt::format("set {} text \"{}\"\n", keys[i], garbage[i]);
  player.run(script + "garage\npanel Paint\ntap @Home\nride\nboard\nhold \"گاز\"\nuntil 10 speed > 20");
  const std::vector<std::string> warned = take_logged(LogLevel::kWarning);
  for (const char* key : {"colorecars", "Locate_Eqzoze_save_idsdd5rhe", "GlaassMainChangeColor"}) {
    // Comparing the end of the line keeps the position key apart from the "_rotate" key that
    // begins with the same text.
    EXPECT_TRUE(std::ranges::any_of(warned, [&](const std::string& line) { return line.ends_with(key); })) << key;
  }
}

TEST_F(SavedValues, ReadersAnswerForTheCreator) {
  prefs::set_int("item", 3);
  // Outside multiplayer the creator's id plays no part: "2" still reads the own store.
  EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_INT("item", 0, "2"), 3);
  MultiPlayer_Is = true;
  EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_INT("item", 9, "1"), 9) << "no local player yet";

  // Registered before hosting, because the host names this template as its room player.
  register_template("me", [](Object& me) {
    me.add<net::RoomPlayer>();
    me.add<Local_Player_Scene>();
  });
  FakeTransport::host({.room_player = "me"});
  run_frame(0.1, Draw::kNo);
  create_object("Other").add<Local_Player_Scene>().PlayerPrefes_LocalPlayer_RunTime = {"2",
                                                                                       {{"item", " 7 "},
                                                                                        {"half", "2٫5"},
                                                                                        {"nan", "nan"},
                                                                                        {"huge", "1e300"},
                                                                                        {"empty", ""},
                                                                                        {"unset", "set_defult -1"},
                                                                                        {"color", "#FF000080"},
                                                                                        {"flag", " tRUE"},
                                                                                        {"place", "(1.5, 2, 3)"},
                                                                                        {"lost", "(inf, 2, 3)"}}};

  // Id "1" is now the local player and reads the own store, giving 3, while "2" reads the shared
  // table below, giving 7 from " 7 ".
  EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_INT("item", 0, "1"), 3);
  EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_INT("item", 0, "2"), 7);
  EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_FLOAT("half", 0, "2"), 2.5);
  // The last pair of hex digits is the opacity: 80 is 128 of 255.
  EXPECT_EQ(Get_TypedPrefs_Multi_And_Single_COLOR("color", kWhite, "2"), (Color{1, 0, 0, 128 / 255.0}));
  EXPECT_TRUE(Get_TypedPrefs_Multi_And_Single_BOLL("flag", false, "2"));
  EXPECT_EQ(Get_TypedPrefs_Multi_And_Single_Vector3("place", {}, "2"), Vec3(1.5, 2, 3));
  // For a string, empty is a value of its own; the number, colour and vector readers below take it
  // as missing and give their default.
  EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_STRING("empty", "x", "2"), "");
  for (const char* key : {"nan", "huge", "empty", "unset", "lost", "missing"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_INT(key, 9, "2"), 9);
    EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_FLOAT(key, 9, "2"), 9);
    EXPECT_EQ(Get_TypedPrefs_Multi_And_Single_COLOR(key, kBlack, "2"), kBlack);
    EXPECT_EQ(Get_TypedPrefs_Multi_And_Single_Vector3(key, kUp, "2"), kUp);
  }
  EXPECT_EQ(Get_PlayerPrefs_Multi_And_Single_INT("item", 9, "-1"), 9);
  // Counts the errors of all the reads above together: falling back to a default for unreadable
  // text must not log one each time.
  EXPECT_EQ(take_logged(LogLevel::kError).size(), 1);
  EXPECT_TRUE(unshared_keys_read().contains("item"));
}

TEST_F(SavedValues, DayGatesRoundHalfToEven) {
  const DateTime first = DateTime::from({2025, 3, 20, 23, 30});
  struct Moment {
    double days;
    bool lasting, once, all_day;
  };
  // Days elapsed are rounded before the comparison with 2: 1.45 becomes 1, 1.5 becomes 2. The
  // first gate stays open even when the clock goes back to 0. The "once" gate starts over when it
  // opens at 1.5, so at 2 it is shut and at 3.1, 1.6 days later, it opens again. The "all day"
  // gate is open at 1.5 and 2, both on 22 March, but not at 3.1.
  for (const auto [days, lasting, once, all_day] : {Moment{0, false, false, false},
                                                    {1.45, false, false, false},
                                                    {1.5, true, true, true},
                                                    {2, true, false, true},
                                                    {3.1, true, true, false},
                                                    {0, true, false, false}}) {
    SCOPED_TRACE(days);
    set_wall_time(first.plus_days(days));
    EXPECT_EQ(Is_Day_allowd("gate", 2, false), lasting);
    EXPECT_EQ(Is_Day_allowd_Repeted("once", 2, true, false), once);
    EXPECT_EQ(Is_Day_allowd_Repeted("all day", 2, false, false), all_day);
  }
  // The clock is back at the first moment here. A stored date that cannot be read keeps the gate
  // shut and is replaced by a new due date, now plus 2 days.
  Is_Day_allowd("gate", 2, true);
  prefs::set_string("gate_datetime_saved_g54hda", "1404/01/01 ق.ظ");
  EXPECT_FALSE(Is_Day_allowd("gate", 2, false));
  EXPECT_EQ(Get_Save_DateTime("gate", {}), first.plus_days(2));
}

TEST_F(SavedValues, CountersNumbersAndProtectedText) {
  // With 3 the answer is true on the third call, and the count then begins again.
  for (const bool due : {false, false, true, false}) EXPECT_EQ(adad_use_mazrab("uses", 3, true), due);
  // Zero has to give false rather than end in a division by zero.
  EXPECT_FALSE(adad_use_mazrab("uses", 0, false));
  for (const char* text : {"3٫75", "3/75", "3،75", " +375e-2 "}) EXPECT_EQ(Convert_STD_StringToFloat(text), 3.75);
  // -1 is the answer for text without a number.
  EXPECT_EQ(Convert_STD_StringToFloat(""), -1);
  // The encryption keeps ASCII alone: the two Persian letters come back as two question marks, one
  // per letter and not per byte.
  EXPECT_EQ(AESDecryption(AESEncryption("4.1 آب")), "4.1 ??");
  EXPECT_EQ(AESDecryption(AESEncryption("")), "");
  // Empty text can be encrypted and read back, but an empty cipher text counts as damaged and
  // throws.
  for (const char* damaged : {"!", "QUJD", ""}) EXPECT_THROW(AESDecryption(damaged), std::runtime_error);
}

}  // namespace
