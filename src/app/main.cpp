/*
 * Parses the command line, plays the game on the chosen profile and turns the way it ended into an
 * exit code. The window is opened from inside Session's constructor, once the settings that give
 * its size are read. After the start scene is up, each turn of the loop waits for the frame's
 * time, polls the devices, runs the frame and presents it.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/session.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/desktop.h"
#include "engine/device/input.h"
#include "engine/device/profile.h"
#include "engine/device/window.h"
#include "game/foundation/settings.h"

namespace {

using namespace engine;

// Lets a script tell a mistyped option from a game that started and failed, which gives
// EXIT_FAILURE.
constexpr int kBadUsage = 2;

void play(const Profile& profile) {
  // Without a display the game ends before it has made any folder.
  const app::Session session(profile, [] {
    const game::Settings& settings = game::settings();
    window::open(
        {.title = "Velmora", .width = settings.width, .height = settings.height, .fullscreen = settings.fullscreen});
  });
  desktop::connect();
  system<Audio>().open_device();
  rng() = Random(std::random_device{}());
  app::open_start_scene();
  for (app::FramePacer pacer; !quit_requested();) {
    const double elapsed = pacer.next_frame();
    input::poll_devices();
    run_frame(elapsed, Draw::kYes);
    window::present();
  }
  // What still waits for the disk is written before the game goes.
  close_profile();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Velmora: tune a car, then walk, drive and fly through the city.", "velmora");
  std::string folder;
  bool verbose = false;
  command.add_option("--profile", folder, "Keep the settings and the saved game in this folder")->type_name("DIR");
  command.add_flag("--verbose", verbose, "Print the whole log");
  command.set_version_flag("--version", fmt::format("Velmora {}", game::game_version()));
  try {
    command.parse(argc, argv);
    set_log_level(verbose ? LogLevel::kInfo : LogLevel::kWarning);
    play(folder.empty() ? Profile::standard("velmora") : Profile::inside(folder));
    window::close();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& asked) {
    // Both --help and --version arrive as exceptions. CLI::Success derives from CLI::ParseError,
    // so this handler has to come first, or asking for help would count as bad usage.
    return command.exit(asked);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "velmora: {} (see --help)\n", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
