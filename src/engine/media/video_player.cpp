/*
 * Fetches a film, then shows its pictures by a clock of its own and keeps the sound near that
 * clock. `play` starts the routine `run`, which loads the film in a `Task` and goes through `show`
 * once for each pass. `on_frame` moves `time_` on, and `show` holds each picture back until that
 * reaches the picture's time.
 */
#include "engine/media/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/media/decoding.h"
#include "engine/media/http.h"
#include "engine/media/task.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr double kLargestSoundSlip = 0.25;  // seconds

struct Film {
  std::shared_ptr<FilmReader> pictures;
  AudioClipPtr sound;
};

Film prepare(const std::string& bytes, const std::stop_token& stop) {
  Film film{std::make_shared<FilmReader>(bytes)};
  try {
    film.sound = std::make_shared<AudioClip>("film", decode_sound(bytes, stop));
  } catch (const MediaError&) {
    // A silent film is a film all the same.
  }
  return film;
}

Image black() { return {2, 2, kBlack}; }

}  // namespace

VideoPlayer::VideoPlayer() : texture_(make_texture(black(), {.mipmaps = false})) {}

void VideoPlayer::play() {
  stop();
  if (running()) start(run());
}

void VideoPlayer::stop() {
  stop_routines();
  playing_ = false;
  time_ = 0;
  texture_->set_image(black());
  if (auto* sound = object().get<AudioSource>()) sound->stop();
}

Routine VideoPlayer::run() {
  // The work gets copies of `url` and `clip`, as it must not touch the component from its thread.
  Task<Film> loading([url = url, clip = clip](const std::stop_token& stop) {
    return prepare(clip ? clip() : http_get(url, kFilmLimits, stop), stop);
  });
  co_await loading.finished();
  if (const std::optional<Film> film = loading.take()) {
    AudioSource* sound = object().get<AudioSource>();
    if (sound) sound->clip = film->sound;
    playing_ = true;
    prepared();
    bool again = false;
    do {
      time_ = 0;
      if (sound) sound->play();
      // The first pass is at the beginning already, so only later ones rewind. A decoding error
      // lands in `loading.error`, which ends the loop and is reported below like a failed load.
      co_await show(film->pictures, std::exchange(again, true), loading.error);
      if (loading.error.empty()) ended();
    } while (loop && loading.error.empty());
    if (sound) sound->stop();
    playing_ = false;
  }
  if (loading.error.empty()) co_return;
  log_warning("cannot play the film {}: {}", url, loading.error);
  failed(loading.error);
}

Routine VideoPlayer::show(std::shared_ptr<FilmReader> film, bool rewind, std::string& error) {
  using Next = std::optional<FilmReader::Frame>;
  for (;; rewind = false) {
    // Shares ownership of the film, so a decoding that outlives this routine still has its reader.
    Task<Next> decoding([film, rewind, due = time_](const std::stop_token& stop) {
      if (rewind) film->rewind();
      return film->next(due, stop);
    });
    co_await decoding.finished();
    // The film's end and a failure both leave no frame; only `error` tells them apart.
    Next frame = decoding.take().value_or(std::nullopt);
    error = decoding.error;
    if (!frame) co_return;
    while (time_ < frame->time) co_await next_frame();
    texture_->set_image(std::move(frame->picture));
  }
}

void VideoPlayer::on_frame() {
  if (!playing_) return;
  time_ += real_frame_time() * speed;
  AudioSource* sound = object().get<AudioSource>();
  if (!sound || !sound->clip) return;
  sound->mute = speed != 1;
  // With the clock at 3.3 s, sound at 3.0 s is moved, but sound at 3.1 s is left alone. A film may
  // outlast its sound, and past the sound's end there is nothing to move to.
  if (speed == 1 && std::abs(sound->time() - time_) > kLargestSoundSlip && time_ < sound->clip->length())
    sound->set_time(time_);
}

}  // namespace engine
