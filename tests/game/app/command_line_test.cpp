#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

#include "app/settings_file.h"
#include "playtest/driver.h"
#include "support/process.h"

using testing::HasSubstr;

namespace {

class CommandLine : public testing::Test {
 protected:
  void write_settings(std::string_view text) { std::ofstream(settings_file) << text; }

  static void expect_one_line(std::vector<std::string> arguments, const std::string& cause,
                              std::vector<std::string> environment = {}) {
    Process game("velmora", arguments, "", environment);
    EXPECT_GT(game.exit_code(), 0);
    EXPECT_THAT(game.output(), HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
  }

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
  expect_one_line({"--profile", "/dev/null/profile"}, "/dev/null/profile");
  expect_one_line({"--profile", profile}, "OpenGL", {"SDL_VIDEODRIVER=dummy"});
}

TEST_F(CommandLine, AWrongSettingKeepsItsDefaultAndIsShownInTheGame) {
  for (const auto& [text, cause] : {std::pair{"[window]\nwidth = 1\nheight = 600", "line 2: window.width must be"},
                                    {"[window]\nheight = 600\nwidth = = 3", "settings.toml, line 3"},
                                    {"[cipher]\nkey = 'short'\n[window]\nheight = 600", "32 characters"},
                                    {"colour = 3\n[window]\nheight = 600", "no setting colour"}}) {
    SCOPED_TRACE(text);
    write_settings(text);
    playtest::Driver player({.profile = profile});
    player.run(fmt::format("until 1 text \"{}\"\ngarage", cause));
    EXPECT_EQ(game::settings().width, 1280);
    EXPECT_EQ(game::settings().height, 600);
    EXPECT_EQ(game::settings().cipher_key.size(), 32u);
  }
  // A pipe in its place would hold the start up for good.
  std::filesystem::remove(settings_file);
  ASSERT_EQ(mkfifo(settings_file.c_str(), 0600), 0);
  playtest::Driver player({.profile = profile});
  player.run("until 1 text \"not a plain file\"\ngarage");
}

TEST_F(CommandLine, SettingsFileOverridesOnlyWhatItNames) {
  write_settings("[window]\nwidth = 800\nfullscreen = true\n[content]\nserver = 'http://example.org'");
  game::Settings settings;
  EXPECT_TRUE(app::read_settings(settings_file, settings).empty());
  EXPECT_EQ(settings.width, 800);
  EXPECT_EQ(settings.height, 720);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_EQ(settings.content_server, "http://example.org");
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
