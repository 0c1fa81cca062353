#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "playtest/driver.h"

/// What a listener would hear of the mix, and judge of it. The recorder must be open.
namespace listening {

/// What the player hears over the next frame, in both ears.
inline engine::Samples one_frame(playtest::Driver& player) {
  const double before = engine::real_now();
  player.frame();
  return engine::system<engine::Audio>().record(engine::real_now() - before);
}

/// The same for a while.
inline engine::Samples listen(playtest::Driver& player, double duration) {
  engine::Samples heard{.channels = 2};
  for (const double end = engine::real_now() + duration; engine::real_now() < end;) {
    const engine::Samples stretch = one_frame(player);
    heard.rate = stretch.rate;
    heard.values.insert(heard.values.end(), stretch.values.begin(), stretch.values.end());
  }
  return heard;
}

/// Both ears together, as −1..1.
inline std::vector<double> middle(const engine::Samples& mix) {
  std::vector<double> values;
  for (std::size_t i = 0; i + mix.channels <= mix.values.size(); i += mix.channels) {
    double sum = 0;
    for (int channel = 0; channel < mix.channels; ++channel) sum += mix.values[i + channel];
    values.push_back(sum / mix.channels / 32768);
  }
  return values;
}

inline double mean_square(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value * value;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// dB of full scale.
inline double loudness(const engine::Samples& mix) { return 10 * std::log10(mean_square(middle(mix)) + 1e-12); }

/// What passes a second-order filter of that cut-off: above it, or below it.
inline std::vector<double> filtered(std::vector<double> values, int rate, double cut_off, bool high) {
  const double w = 2 * engine::kPi * cut_off / rate, alpha = std::sin(w) / (2 * std::sqrt(0.5)), c = std::cos(w);
  const double b1 = high ? -(1 + c) : 1 - c, b0 = high ? (1 + c) / 2 : (1 - c) / 2, a0 = 1 + alpha;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (double& value : values) {
    const double y = (b0 * value + b1 * x1 + b0 * x2 - (-2 * c) * y1 - (1 - alpha) * y2) / a0;
    x2 = std::exchange(x1, value);
    y2 = std::exchange(y1, y);
    value = y;
  }
  return values;
}

/// The share of the energy that lies above that frequency.
inline double share_above(const engine::Samples& mix, double frequency) {
  const std::vector<double> values = middle(mix);
  return mean_square(filtered(values, mix.rate, frequency, true)) / (mean_square(values) + 1e-18);
}

/// How alike the two ears are: 1 the same, 0 unrelated.
inline double ear_likeness(const engine::Samples& mix) {
  double left = 0, right = 0, both = 0;
  for (std::size_t i = 0; i + 1 < mix.values.size(); i += 2) {
    left += std::pow(mix.values[i], 2);
    right += std::pow(mix.values[i + 1], 2);
    both += double(mix.values[i]) * mix.values[i + 1];
  }
  return both / std::sqrt(left * right + 1e-18);
}

/// How much of the stretch comes back later: the best likeness of its loudness, in three bands and twenty steps a
/// second, with itself that many seconds later, over the given range of delays.
inline double comes_back(const engine::Samples& mix, double shortest, double longest) {
  constexpr int kSteps = 20;  // a second
  const std::vector<double> values = middle(mix);
  const std::size_t step = mix.rate / kSteps, count = values.size() / step;
  const std::array bands{filtered(values, mix.rate, 500, false),
                         filtered(filtered(values, mix.rate, 500, true), mix.rate, 2000, false),
                         filtered(values, mix.rate, 2000, true)};
  std::vector<std::array<double, 3>> envelope(count);
  std::array<double, 3> mean{};
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t band = 0; band < 3; ++band) {
      double sum = 0;
      for (std::size_t i = k * step; i < (k + 1) * step; ++i) sum += bands[band][i] * bands[band][i];
      envelope[k][band] = std::log(sum / static_cast<double>(step) + 1e-12);
      mean[band] += envelope[k][band] / static_cast<double>(count);
    }
  }
  for (auto& frame : envelope) {
    for (std::size_t band = 0; band < 3; ++band) frame[band] -= mean[band];
  }
  double best = -1;
  for (auto lag = static_cast<std::size_t>(shortest * kSteps); lag <= longest * kSteps && lag < count / 2; ++lag) {
    double both = 0, early = 0, late = 0;
    for (std::size_t k = 0; k + lag < count; ++k) {
      for (std::size_t band = 0; band < 3; ++band) {
        both += envelope[k][band] * envelope[k + lag][band];
        early += envelope[k][band] * envelope[k][band];
        late += envelope[k + lag][band] * envelope[k + lag][band];
      }
    }
    best = std::max(best, both / std::sqrt(early * late + 1e-18));
  }
  return best;
}

}  // namespace listening
