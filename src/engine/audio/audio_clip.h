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

/// A named sound, made when it is first needed. Whoever plays it may hold its own copy of the samples and let go of
/// the clip's: a clip with a recipe makes them again if they are asked for after that, and knows its length and peak
/// without them.
class AudioClip {
 public:
  AudioClip(std::string name, std::function<Samples()> make) : name_(std::move(name)), make_(std::move(make)) {}
  AudioClip(std::string name, Samples samples) : name_(std::move(name)) { keep(std::move(samples)); }

  const std::string& name() const { return name_; }
  const Samples& samples() const {
    if (!samples_) keep(make_());
    return *samples_;
  }
  double length() const {  ///< seconds
    if (!length_) samples();
    return *length_;
  }
  /// The loudest sample, as a share of full scale.
  double peak() const {
    if (!peak_) samples();
    return *peak_;
  }
  /// For when the samples are held elsewhere, or are not needed: a clip that was handed them, with no recipe to make
  /// them again, keeps them.
  void let_go() const {
    if (make_) samples_.reset();
  }

 private:
  void keep(Samples samples) const {
    int loudest = 0;
    for (const std::int16_t value : samples.values) loudest = std::max(loudest, std::abs(int{value}));
    peak_ = loudest / 32768.0;
    length_ = samples.length();
    samples.values.shrink_to_fit();  // what was reserved while it was made
    samples_ = std::move(samples);
  }

  std::string name_;
  std::function<Samples()> make_;
  mutable std::optional<Samples> samples_;
  mutable std::optional<double> length_, peak_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
