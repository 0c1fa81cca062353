#pragma once

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {

class FilmReader;
class Texture;

/// Plays a film into a texture, in real time, with its sound on the `AudioSource` beside it. The film is fetched whole
/// and decoded on other threads. Disabling it stops it.
class VideoPlayer final : public Component {
 public:
  VideoPlayer();

  std::string url;                    ///< a web address
  std::function<std::string()> clip;  ///< in its place: makes the film's file, on another thread
  bool loop = false;
  double speed = 1;  ///< at any other speed it is silent
  Signal<> prepared, ended;
  Signal<const std::string&> failed;

  /// Black while nothing plays.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  /// From the start. Does nothing unless it is running.
  void play();
  void stop();
  /// From when it is prepared to its end.
  bool playing() const { return playing_; }
  double time() const { return time_; }  ///< seconds

 private:
  void on_frame() override;
  void on_disable() override { stop(); }
  Routine run();
  /// To the film's end, or to an `error`.
  Routine show(std::shared_ptr<FilmReader> film, bool rewind, std::string& error);

  std::shared_ptr<Texture> texture_;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace engine
