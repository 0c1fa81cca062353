/*
 * Downloads a sound, decodes it and plays it on the object's own AudioSource. Both slow steps run
 * as tasks that the routine awaits, and the clip is replaced after both have succeeded, so a
 * failure leaves the old clip in place.
 */
#include "game/phone_media/online_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/media/decoding.h"
#include "engine/media/http.h"
#include "engine/media/task.h"

namespace game {

void Play_Audio_Online::Play_Audio_With_Link(std::string_view Url, bool Loop, double volome) {
  // Without this an earlier, slower download could finish last and replace the newer sound.
  stop_routines();
  start(LoadAndPlayAudio(std::string(Url), Loop, volome));
}

AudioSource& Play_Audio_Online::Get_Audio_S() const { return object().get_or_add<AudioSource>(); }

Routine Play_Audio_Online::LoadAndPlayAudio(std::string url, bool loop, double volume) {
  co_await seconds(0.2);
  AudioSource& audioSource = Get_Audio_S();
  // Loop and volume are set before the download, so they already apply to a clip that is still
  // playing.
  audioSource.loop = loop;
  audioSource.volume = volume;

  Task<std::string> download([url](const std::stop_token& stop) { return http_get(url, kMusicLimits, stop); });
  co_await download.finished();
  std::optional<std::string> bytes = download.take();
  if (!bytes) co_return log_warning("Failed to load audio: {}", download.error);

  Task<Samples> decoding(
      [bytes = std::move(*bytes)](const std::stop_token& stop) { return decode_sound(bytes, stop); });
  co_await decoding.finished();
  std::optional<Samples> sound = decoding.take();
  if (!sound) co_return log_warning("Failed to load audio clip");
  // The clip is named after the last part of the address: ".../Music/2.mp3" gives "2.mp3". Without
  // a slash, npos + 1 is 0 and the whole address is the name.
  audioSource.clip = std::make_shared<AudioClip>(url.substr(url.rfind('/') + 1), std::move(*sound));
  audioSource.play();
}

}  // namespace game
