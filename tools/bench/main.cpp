#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace bench {

void report(std::string_view name, double value) { fmt::print("{} {:.1f}\n", name, value); }

double milliseconds_of(const std::function<void()>& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

double drawn_frame() {
  return milliseconds_of([] {
    engine::run_frame(1.0 / 60, engine::Draw::kYes);
    engine::finish_drawing();
  });
}

}  // namespace bench

int main() {
  try {
    std::optional<playtest::Driver> player;
    // Loading the libraries is all that the process has done so far.
    const double loading = 1000.0 * std::clock() / CLOCKS_PER_SEC;
    const double launch = loading + bench::milliseconds_of([&] { player.emplace(); });
    bench::measure_garage(*player, launch);
    bench::measure_city(*player);
    bench::measure_traffic(*player);
    bench::measure_accessories(*player);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
  }
}
