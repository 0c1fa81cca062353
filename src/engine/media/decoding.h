#pragma once

#include <memory>
#include <stop_token>

#include "engine/audio/audio_clip.h"
#include "engine/render/image.h"

// Decoders of files in memory. They take only plain formats, and open nothing that a file may name. All of them are
// slow, so call them in a `Task`; all throw `MediaError`.
namespace engine {

/// MP3 and the other common formats, or a film's sound. What lasts over a quarter of an hour is cut off there.
Samples decode_sound(std::string bytes, const std::stop_token& stop = {});

/// JPEG or PNG, scaled down to a size that a texture can have.
Image decode_picture(std::string bytes);

/// A film's pictures, in their order.
class FilmReader {
 public:
  explicit FilmReader(std::string bytes);
  ~FilmReader();

  struct Frame {
    Image picture;
    double time;  ///< seconds from the film's start
  };

  /// The next picture that is not due before that time; nothing at the film's end.
  std::optional<Frame> next(double not_before, const std::stop_token& stop = {});
  void rewind();

 private:
  class Track;
  friend Samples decode_sound(std::string bytes, const std::stop_token& stop);
  friend Image decode_picture(std::string bytes);

  std::unique_ptr<Track> track_;
};

}  // namespace engine
