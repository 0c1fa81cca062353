#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Sound as numbers; the channels are interleaved.
struct Samples {
  std::vector<std::int16_t> values;
  int rate = 22050;  ///< frames a second
  int channels = 1;

  double length() const { return static_cast<double>(values.size()) / channels / rate; }  ///< seconds
};

/// A named sound, made when it is first needed.
class AudioClip {
 public:
  AudioClip(std::string name, std::function<Samples()> make) : name_(std::move(name)), make_(std::move(make)) {}
  AudioClip(std::string name, Samples samples) : name_(std::move(name)), samples_(std::move(samples)) {}

  const std::string& name() const { return name_; }
  const Samples& samples() const {
    if (!samples_) samples_ = make_();
    return *samples_;
  }
  double length() const { return samples().length(); }  ///< seconds
  /// The loudest sample, as a share of full scale.
  double peak() const {
    if (!peak_) {
      int loudest = 0;
      for (const std::int16_t value : samples().values) loudest = std::max(loudest, std::abs(int{value}));
      peak_ = loudest / 32768.0;
    }
    return *peak_;
  }

 private:
  std::string name_;
  std::function<Samples()> make_;
  mutable std::optional<Samples> samples_;
  mutable std::optional<double> peak_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
