/*
 * Runs the game with odd arguments and settings files, and checks that each fault is told clearly
 * while play goes on where it can. Bad arguments are tried on a real process and judged by its
 * exit code and output. Settings are mostly checked twice: once by calling the reader directly,
 * which gives the faults in detail, and once by starting the game on the same profile folder,
 * which shows what the player sees.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "app/settings_file.h"
#include "playtest/driver.h"
#include "support/process.h"

using testing::HasSubstr;

namespace {

class CommandLine : public testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be read at once.
  void write_settings(std::string_view text) { std::ofstream(settings_file) << text; }

  static void expect_one_line(std::vector<std::string> arguments, const std::string& cause,
                              std::vector<std::string> environment = {}) {
    Process game("velmora", arguments, "", environment);
    EXPECT_GT(game.exit_code(), 0);
    EXPECT_THAT(game.output(), HasSubstr(cause));
    // Exactly one line break, so a usage text or a second message after the cause would fail here.
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
  }

  // The order of these members matters: each later one is built from the one before it.
  engine::TemporaryFolder folder;
  std::string profile = folder.path();
  std::string settings_file = profile + "/settings.toml";
};

TEST_F(CommandLine, HelpAndVersion) {
  EXPECT_TRUE(Process("velmora", {"--help"}).prints("--profile"));
  EXPECT_TRUE(Process("velmora", {"--version"}).prints(game::game_version()));
}

TEST_F(CommandLine, BadInputGivesOneLineThatNamesTheCause) {
  expect_one_line({"--fly"}, "--fly");
  // Nothing is made on the disk before the game knows that it can show itself.
  const std::string unmade = profile + "/new/player";
  // SDL's dummy video driver gives no OpenGL, so the start fails at the display. Checking the
  // parent folder afterwards catches a path made only halfway.
  expect_one_line({"--profile", unmade}, "OpenGL", {"SDL_VIDEODRIVER=dummy"});
  EXPECT_FALSE(std::filesystem::exists(profile + "/new"));
}

TEST_F(CommandLine, EachWrongSettingIsShownInPersianInTheOrderOfTheFile) {
  write_settings(R"([window]
width = 1
height = 600
width = = 3
colour = 3
[cipher]
key = 'short'
[window]
fullscreen = "yes"
[links
site = 'x')");
  game::Settings settings;
  const std::vector<app::SettingsFault> faults = app::read_settings(settings_file, settings);
  EXPECT_EQ(settings.width, 1280);
  EXPECT_EQ(settings.height, 600);
  EXPECT_EQ(settings.cipher_key.size(), 32u);
  ASSERT_EQ(faults.size(), 7u);
  EXPECT_THAT(faults[0].logged, HasSubstr("settings.toml, line 2: window.width must be a whole number"));
  EXPECT_EQ(faults[0].shown, "تنظیم window.width در خط ۲ درست نبود؛ به جای آن ۱۲۸۰ به کار رفت.");
  EXPECT_THAT(faults[1].logged, HasSubstr("line 4: Error while parsing"));
  EXPECT_EQ(faults[1].shown, "تنظیم window.width در خط ۴ خوانده نشد؛ به جای آن ۱۲۸۰ به کار رفت.");
  EXPECT_EQ(faults[2].shown, "در خط ۵ تنظیمی به نام window.colour نیست و این خط به کار نرفت.");
  EXPECT_EQ(
      faults[3].shown,
      "تنظیم cipher.key در خط ۷ درست نبود؛ به جای آن مقدار پیش‌فرض به کار رفت.");
  EXPECT_EQ(faults[4].shown, "تنظیم window.fullscreen در خط ۹ درست نبود؛ به جای آن «خاموش» به کار رفت.");
  EXPECT_EQ(faults[5].shown, "خط ۱۰ خوانده نشد و به کار نرفت.");
  // A setting below a heading that could not be read has no known section, so it is reported and
  // dropped rather than counted to the section before.
  EXPECT_EQ(faults[6].shown, "خط ۱۱ زیر سرعنوان خط ۱۰ است که خوانده نشد، و به کار نرفت.");
  EXPECT_EQ(settings.site, "");

  playtest::Driver player({.profile = profile});
  // The notice spells out three faults and counts the others: 7 - 3 = 4. The English wording of
  // the log must not appear in it.
  player.run(R"(until 1 text "فایل تنظیمات settings.toml ایراد داشت:"
                expect text "به جای آن ۱۲۸۰ به کار رفت."
                expect text "و ۴ ایراد دیگر."
                expect not text "could not"
                wait 8
                expect text "ایراد داشت"
                garage)");
}

TEST_F(CommandLine, ManyBadLinesAreEachToldOnceAndTheRestCounted) {
  // 20,000 lines of two bytes and 22 bytes of good text make about 40 KB, which stays under the 64
  // KB limit, so the file is parsed. The good lines come first, hence fault i lies on line i + 3.
  std::string text = "[window]\nheight = 600\n";
  for (int line = 0; line < 20'000; ++line) text += line % 2 ? "x\n" : "]\n";
  write_settings(text);
  game::Settings settings;
  const std::vector<app::SettingsFault> faults = app::read_settings(settings_file, settings);
  ASSERT_EQ(faults.size(), 20'000u);
  for (std::uint32_t i = 0; i < faults.size(); ++i) ASSERT_EQ(faults[i].line, i + 3);
  EXPECT_EQ(settings.height, 600);
  const std::string shown = app::shown_faults(faults);
  // Four breaks part five lines: the heading, three faults and the count of the other 19,997.
  EXPECT_EQ(std::ranges::count(shown, '\n'), 4) << shown;
  EXPECT_THAT(shown, HasSubstr("و ۱۹۹۹۷ ایراد دیگر."));

  playtest::Driver player({.profile = profile});
  player.run("until 1 text \"و ۱۹۹۹۷ ایراد دیگر.\"\ngarage");
  EXPECT_EQ(game::settings().height, 600);
}

/// None of these is parsed: each leaves every setting at its default, and says why.
TEST_F(CommandLine, AFileThatIsNoSensibleSettingsFileIsNotParsed) {
  // nested("{b=", "}", 2) gives "{b={b=1}}" and a line break.
  const auto nested = [](std::string_view open, std::string_view close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text + "\n";
  };
  const auto dotted = [](int parts) {
    std::string name = "a";
    for (int i = 1; i < parts; ++i) name += ".a";
    return name;
  };
  std::string too_large = "[window]\nheight = 600\n";
  while (too_large.size() <= 64 * 1024) too_large += "# a long comment, such as no settings file holds\n";

  struct Case {
    std::string text;
    const char* logged;
    const char* shown;
  };
  // A valid height leads each text, so finding the default 720 afterwards shows that the whole
  // file was dropped and not just its bad line.
  const std::string start = "[window]\nheight = 600\n";
  // The lengths choose which limit is met: dotted(50'000) is 99,999 characters and too large,
  // while dotted(5'000) is 9,999 and fails for its depth. In [a.b] with c.d.e.f neither part is
  // long, but together they make six levels.
  for (const auto& [text, logged, shown] : std::initializer_list<Case>{
           {start + "[" + dotted(50'000) + "]\n", "larger than 64 KB", "بزرگ‌تر از ۶۴ کیلوبایت"},
           {start + "[" + dotted(5'000) + "]\n", "line 3 is nested deeper", "خط ۳ بیش از حد تو در تو"},
           {start + dotted(5'000) + " = 1\n", "line 3 is nested deeper", "تو در تو"},
           {start + "[a.b]\nc.d.e.f = 1\n", "line 4 is nested deeper", "تو در تو"},
           {start + "a = " + nested("{b=", "}", 30'000), "larger than 64 KB", "بزرگ‌تر"},
           {start + "a = " + nested("{b=", "}", 10), "line 3 is nested deeper", "تو در تو"},
           {start + "a = " + nested("[", "]", 10'000), "line 3 is nested deeper", "تو در تو"},
           // A text over lines may end in quotes of its own: what follows its last three is no text.
           {start + "a = {b = '''x'''', " + dotted(5'000) + " = 1}\n", "line 3 is nested deeper", "تو در تو"},
           {start + R"(a = {b = """x""""", )" + dotted(5'000) + " = 1}\n", "line 3 is nested deeper", "تو در تو"},
           {too_large, "larger than 64 KB", "بزرگ‌تر"}}) {
    SCOPED_TRACE(logged);
    write_settings(text);
    game::Settings settings;
    const std::vector<app::SettingsFault> faults = app::read_settings(settings_file, settings);
    EXPECT_EQ(settings.height, 720);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, 0u);
    EXPECT_THAT(faults[0].logged, HasSubstr(logged));
    EXPECT_THAT(faults[0].shown, HasSubstr(shown));
  }

  // What stands in the file's place is not read as a file, and the game starts all the same.
  const std::filesystem::path place = settings_file;
  // Reading /dev/zero would not come to an end, and opening a pipe without a writer would block,
  // so the kind of file has to be told before it is read.
  const std::initializer_list<std::pair<std::function<void()>, const char*>> places{
      {[&] { std::filesystem::create_symlink(place, place); }, "پیوندهایش دور خود می‌چرخند"},
      {[&] { std::filesystem::create_symlink(profile + "/gone", place); }, "پیوندی به جایی است که نیست"},
      {[&] { std::filesystem::create_symlink("/dev/zero", place); }, "یک فایل معمولی نیست"},
      {[&] { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, "یک فایل معمولی نیست"},
      {[&] { std::filesystem::create_directory(place); }, "یک فایل معمولی نیست"}};
  for (const auto& [make, shown] : places) {
    SCOPED_TRACE(shown);
    // Clears what the case before left, taking away a link itself and not its target.
    std::filesystem::remove(place);
    make();
    playtest::Driver player({.profile = profile});
    player.run(fmt::format("until 1 text \"{}\"\ngarage", shown));
  }
}

TEST_F(CommandLine, SettingsFileOverridesOnlyWhatItNames) {
  // Gathers forms that must be accepted: a byte order mark, mixed line ends, a quoted heading, and
  // # inside quotes. The line break right after opening triple quotes is dropped, and of the four
  // quotes that end the shop's name the first belongs to the name.
  write_settings(
      "\xef\xbb\xbf[window]  # the window\r\nwidth = 800\r\n\n  fullscreen = true\n[content]\nserver = '''http://"
      "example.org'''\n[\"links\"]\nsite = \"\"\"\nhttps://example.org/#a\"\"\"\nwhatsapp = 'a # b' # c\n"
      "store_name = '''the 'Shop''''\nsupport_phone = \"+98\"\n");
  game::Settings settings;
  EXPECT_THAT(app::read_settings(settings_file, settings), testing::IsEmpty());
  EXPECT_EQ(settings.width, 800);
  EXPECT_EQ(settings.height, 720);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_EQ(settings.content_server, "http://example.org");
  EXPECT_EQ(settings.site, "https://example.org/#a");
  EXPECT_EQ(settings.whatsapp, "a # b");
  EXPECT_EQ(settings.store_name, "the 'Shop'");
  EXPECT_EQ(settings.support_phone, "+98");
}

TEST(Playtest, FailsOnTheFirstLineThatDoesNotHold) {
  Party party;
  for (const char* script : {"wait 0\nexpect scene 3", "wait 0\ntap @Nothing\nrestart", "wait 0\nset late int 1"}) {
    Process& player = party.add(script);
    EXPECT_EQ(player.exit_code(), 1);
    EXPECT_THAT(player.output(), HasSubstr("line 2"));
  }
}

}  // namespace
