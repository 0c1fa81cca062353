/*
 * Reads a script, splits it at its restart lines and plays the parts in turn on one profile. Each
 * part but the last runs in a forked child that ends without closing anything, which is how a
 * restart after a sudden end is played. The last part runs in this process and closes normally.
 * The first part that fails ends the whole with a failure.
 */
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "engine/core/text.h"
#include "playtest/driver.h"

namespace {

using namespace playtest;

/// The lines between two restarts.
struct Run {
  std::string script;
  // Counted in the whole script, so that the driver can number lines as the author sees them.
  int first_line = 1;
};

std::vector<Run> read_runs(std::istream& input) {
  std::vector<Run> runs(1);
  int number = 0;
  for (std::string line; std::getline(input, line);) {
    ++number;
    // Compared without its comment and blanks, so "restart # again" counts too.
    if (trimmed(split(line, "#").front()) == "restart") {
      runs.push_back({.first_line = number + 1});
    } else {
      runs.back().script += line + "\n";
    }
  }
  return runs;
}

/// With `vanish` a run that held ends its process at once: nothing is closed or saved.
bool play(const Options& options, const Run& run, bool vanish) {
  try {
    Driver player(options);
    player.run(run.script, run.first_line);
    if (vanish) _exit(EXIT_SUCCESS);
    return true;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return false;
  }
}

bool play_in_child(const Options& options, const Run& run) {
  // No driver exists in this process yet, as it makes its own for the last run, so the child
  // starts with a fresh one.
  const pid_t child = fork();
  if (child == 0) {
    // The child dies with its parent, so an interrupted test leaves no game running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    play(options, run, true);
    // Reached after a failure, because a run that held has already left the process inside play.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  // A status of 0 means a normal exit with success; a crash or a signal gives another value, and a
  // failed fork counts as a failure too.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Plays Velmora from a script. docs/playtest.md lists the lines.", "playtest");
  Options options;
  std::string script;
  std::string profile;
  std::string size = "1280x720";
  command.add_option("--profile", profile, "The profile's folder; without it, a temporary one");
  command.add_option("--seed", options.seed, "For the game's random numbers");
  command.add_option("--size", size, "The screen, as WxH");
  command.add_flag("--real-time", options.real_time, "Keep pace with the wall clock");
  command.add_flag("--sound", options.sound, "Play through the sound device, keeping pace with the wall clock");
  command.add_option("--port", options.port, "For playing together; without it, a free one");
  command.add_option("--content-server", options.content_server, "Its address");
  command.add_option("script", script, "A file, or - for the standard input")->required();
  CLI11_PARSE(command, argc, argv);
  // At most four digits a side: 12800x720 fails, because an x has to follow the first four.
  if (std::sscanf(size.c_str(), "%4dx%4d", &options.width, &options.height) != 2 || options.width < 1 ||
      options.height < 1) {
    return command.exit(CLI::ValidationError("--size", "must be like 1280x720"));
  }

  std::ifstream file(script);
  if (script != "-" && !file) {
    fmt::print(stderr, "playtest: cannot read {}\n", script);
    return EXIT_FAILURE;
  }
  const std::vector<Run> runs = read_runs(script == "-" ? std::cin : file);

  // Declared outside the loop, so that the folder lasts for all runs and a later one finds what an
  // earlier one saved.
  std::optional<TemporaryFolder> temporary;
  options.profile = profile.empty() ? temporary.emplace().path().string() : profile;
  for (const Run& run : runs) {
    if (!(&run == &runs.back() ? play(options, run, false) : play_in_child(options, run))) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
