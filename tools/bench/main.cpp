/*
 * Runs the benchmark sections on one shared player and prints their figures. The table of sections
 * serves both the check of the names on the command line and the run itself. The machine's load is
 * printed before and after, and an exception ends the run with a message and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "bench/figures.h"
#include "engine/device/preferences.h"
#include "game/foundation/options/traffic_option.h"

namespace bench {
namespace {

constexpr struct {
  const char* name;
  void (*measure)(playtest::Driver&);
} kSections[] = {
    {"garage", measure_garage},           {"city", measure_city},       {"traffic", measure_traffic},
    {"drive", measure_long_drive},        {"flight", measure_flight},   {"scenes", measure_scene_changes},
    {"accessories", measure_accessories}, {"network", measure_network},
};

/// Loading the libraries is all that the process has done so far.
const auto kLaunched =
    std::chrono::steady_clock::now() - std::chrono::microseconds(std::clock() * 1'000'000 / CLOCKS_PER_SEC);

void report_load(std::string_view name) {
  double load = 0;
  if (getloadavg(&load, 1) == 1) report(name, load);
}

// Follows the order of the table, not that of the arguments; an empty list runs them all.
void run(const std::vector<std::string>& wanted, bool shown) {
  report_load("machine_load_before");
  if (shown) show_frames();
  playtest::Driver player;
  // As for a player who has accepted the terms, and has the traffic on.
  engine::prefs::set_int("accept_roles", 1);
  game::Setting_qulity_Game::Set_Statuse_Traffic(true);
  for (const auto& [name, measure] : kSections) {
    if (!wanted.empty() && std::ranges::count(wanted, name) == 0) continue;
    measure(player);
    // The peak never falls, so a section's figure includes whatever the sections before it needed.
    report(fmt::format("peak_after_{}_mb", name), peak_megabytes());
  }
  report_load("machine_load_after");
}

}  // namespace

// kLaunched lies before static initialisation by the processor time already spent: 0.05 s of it
// adds 50 ms here.
double milliseconds_running() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunched).count();
}

}  // namespace bench

int main(int argc, char** argv) {
  CLI::App command("Plays the game and prints how fast and how large it is.", "bench");
  std::vector<std::string> names, wanted;
  for (const auto& section : bench::kSections) names.emplace_back(section.name);
  bool shown = false;
  command.add_option("sections", wanted, "Measure only these")->check(CLI::IsMember(names));
  command.add_flag("--shown", shown,
                   "Draws in a window on the display and shows every drawn frame, which the renderer's own counters "
                   "need: they count at each frame shown");
  // The macro returns from main by itself on a bad argument or on --help.
  CLI11_PARSE(command, argc, argv);
  try {
    bench::run(wanted, shown);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
  }
}
