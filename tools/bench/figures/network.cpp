/*
 * Reads the network traffic that one guest prints while a host and five guests, itself included,
 * play scripts at the same board.
 */
#include "bench/figures.h"
#include "playtest/program.h"

namespace bench {

void measure_network(playtest::Driver&) {
  playtest::ScriptedPlayers<> group;
  group.add("host 6\n board\n weave 200");
  for (int guest = 0; guest < 4; ++guest) group.add("join\n board\n weave 200");
  playtest::Program& measured = group.add("join\n board\n until 200 drivers 6\n traffic 3");
  if (measured.exit_code() != 0) throw playtest::Failure(measured.output());
  const std::string output = measured.output();
  // Parses the figure from the start of the line that holds the first " KB/s".
  report("net_kb_per_s", std::stod(output.substr(output.rfind('\n', output.find(" KB/s")) + 1)));
}

}  // namespace bench
