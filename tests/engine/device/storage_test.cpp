/*
 * Tests the preference store, the cipher and Base64 helpers, the address opener and the rumble
 * pattern, with one fixture for them all. The store is reached through free functions and stays
 * open between calls, so tests close or reopen it to see what came to rest on disk. A file in the
 * fixture's own folder keeps each test's store apart.
 */
#include <fstream>
#include <functional>

#include "engine/device/cipher.h"
#include "engine/device/desktop.h"
#include "engine/device/preferences.h"
#include "engine/device/profile.h"
#include "engine/device/rumble.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Device : public EngineTest {
 protected:
  // The body runs before the members are destroyed, so the store lets go of its file while the
  // folder still exists.
  ~Device() override { prefs::close(); }

  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "store.db";
};

TEST_F(Device, StoreKeepsValuesAndTheirTypes) {
  const std::string odd_key = "a'; DROP TABLE preferences; --";
  prefs::open(file);
  prefs::set_int(odd_key, -7);
  // A float without a fraction must stay a float: read as an int it counts as absent and gives the
  // fallback 9.
  prefs::set_float("whole float", 2);
  prefs::set_string("digits", "12");
  prefs::set_string("empty", "");
  prefs::set_int("gone", 1);
  prefs::erase("gone");
  prefs::open(file);

  EXPECT_EQ(prefs::get_int(odd_key), -7);
  EXPECT_EQ(prefs::get_float("whole float"), 2);
  EXPECT_EQ(prefs::get_int("whole float", 9), 9);
  EXPECT_EQ(prefs::get_string("digits"), "12");
  EXPECT_EQ(prefs::get_string("empty", "fallback"), "");
  EXPECT_FALSE(prefs::has("gone"));
}

TEST_F(Device, EachDamagedStoreIsSetAside) {
  std::ofstream(file) << "this is no database, but it is somebody's file";
  prefs::open(file);
  for (int i = 0; i < 500; ++i) prefs::set_string(std::to_string(i), std::string(100, 'x'));
  prefs::close();
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  prefs::open(file);

  EXPECT_FALSE(prefs::has("0"));
  EXPECT_TRUE(prefs::set_int("fresh", 1));
  // The 46 bytes are the whole text written at the start. The second damaged file gets the next
  // number, so it does not overwrite the first.
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-1"), 46);
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-2"));
}

TEST_F(Device, AStoreWhoseFileCannotBeMadeLivesInMemoryUntilItCanBe) {
  const std::filesystem::path plain = folder.path() / "plain";
  struct Obstacle {
    std::filesystem::path store;
    prefs::Trouble trouble;
    std::function<void()> make, clear;
  };
  for (const Obstacle& obstacle : std::initializer_list<Obstacle>{
           {file, prefs::Trouble::kUnusable, [&] { std::filesystem::create_directory(file); },
            [&] { std::filesystem::remove(file); }},
           {plain / "store.db", prefs::Trouble::kUnusable, [&] { std::ofstream(plain) << "a file"; },
            [&] { std::filesystem::remove(plain); }}}) {
    SCOPED_TRACE(obstacle.store);
    obstacle.make();
    EXPECT_FALSE(prefs::open(obstacle.store));
    EXPECT_EQ(prefs::trouble(), obstacle.trouble);
    prefs::keep_trying_to_save();
    EXPECT_FALSE(prefs::set_int("kept", 3));
    EXPECT_FALSE(prefs::set_string("gone", "x"));
    prefs::erase("gone");
    run_for(2.5);
    EXPECT_EQ(prefs::get_int("kept"), 3);
    EXPECT_FALSE(prefs::all_saved());

    // Removing the second obstacle leaves no folder at plain either, so the store has to make the
    // folder as well as the file.
    obstacle.clear();
    run_for(2.5);
    prefs::wait_until_written();
    EXPECT_TRUE(prefs::all_saved());
    EXPECT_EQ(prefs::trouble(), prefs::Trouble::kNone);
    EXPECT_TRUE(prefs::open(obstacle.store));
    EXPECT_EQ(prefs::get_int("kept"), 3);
    EXPECT_FALSE(prefs::has("gone"));
    prefs::close();
    std::filesystem::remove(obstacle.store);
  }
}

TEST_F(Device, CipherMatchesThePublishedVectorAndBase64IsStrict) {
  const std::string key = *from_base64("YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=");
  const std::string vector = *from_base64("AAECAwQFBgcICQoLDA0ODw==");
  const std::string cipher = aes_encrypt(*from_base64("a8G+4i5An5bpPX4Rc5MXKg=="), key, vector);
  EXPECT_EQ(to_base64(cipher.substr(0, 16)), "9YxMBNbl8bp3nqv7X3v71g==");
  // In turn: a lone character, nothing but padding, data after padding, a leading space, padding
  // left off, and a character outside the alphabet.
  for (const char* bad : {"A", "====", "QQ=Q", " QQ==", "QQ", "Q!Q="}) EXPECT_FALSE(from_base64(bad)) << bad;
}

TEST_F(Device, OpenerTakesOnlyRemoteAddresses) {
  for (const char* bad : {"", "--help", "/etc/passwd", "file:///etc/passwd"}) EXPECT_FALSE(desktop::open_address(bad));
  EXPECT_TRUE(desktop::open_address("https://example.org/a b;c"));
  EXPECT_EQ(desktop::opened_addresses(), std::vector<std::string>{"https://example.org/a b;c"});
}

TEST_F(Device, RumbleFollowsItsPattern) {
  // The pattern starts with a pause: still until 0.2 s, shaking until 0.4 s, then over again. The
  // checks fall at 0.1, 0.3, 0.5 and 0.7 s, in the middle of each stretch.
  rumble({0.2, 0.2}, 0);
  for (const bool shaking : {false, true, false, true}) {
    run_for(0.1);
    EXPECT_EQ(is_rumbling(), shaking);
    run_for(0.1);
  }
  stop_rumble();
  EXPECT_FALSE(is_rumbling());
}

}  // namespace
