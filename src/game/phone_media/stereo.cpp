/*
 * Plays a music file of the player's choice on the audio source beside the stereo. A fresh choice
 * and a remembered file take the same path: store the address, stop the load in progress, decode
 * in a background task, then hand the clip to the source. The panel holds no playing state; its
 * buttons look the stereo up at each call, and it reads the source again every frame. A stereo
 * therefore has to be in the scene while the panel is open.
 */
#include "game/phone_media/stereo.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/media/decoding.h"
#include "engine/media/files.h"
#include "engine/media/task.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui.h"
#include "game/foundation/dialogs/pickers.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr std::string_view kTrackKey = "selectedusertrack", kVolumeKey = "volumemuzicksp25";
constexpr std::string_view kFileScheme = "file://";
constexpr std::size_t kLargestFile = 256 << 20;  // bytes

picekMuzik& stereo() { return *Ref(find<picekMuzik>()); }
AudioSource& speaker() { return stereo().object().require<AudioSource>(); }

}  // namespace

void picekMuzik::ShowPrefab_Panelzabt_Click() {
  if (!find<Prefab_Panelzabt>()) instantiate(Prefab_Panelzabt::kTemplate);
}

void picekMuzik::PlayAudio() {
  AudioSource& source = speaker();
  const std::string remembered = prefs::get_string(kTrackKey);
  // The order matters: a clip that is already loaded is resumed or restarted, so the remembered
  // file is decoded only while the source has none.
  if (source.playing()) {
    source.pause();
  } else if (source.clip) {
    source.paused() ? source.resume() : source.play();
  } else if (remembered.starts_with(kFileScheme)) {
    // A remembered file may have been moved or deleted since, so a failure here leads on to the
    // picker.
    Setaudioclip(remembered, true);
  } else {
    Picksound_Click();
  }
}

void picekMuzik::Picksound_Click() {
  if (is_picker_busy()) return;
  Tools_projects::Show_ToastMessage("موسیقی را انتخاب کنید...", kLongToast);
  pick_file(*this, FileKind::kMusic, [this](const std::optional<std::filesystem::path>& file) {
    // No new picker follows a failure here, or an unreadable choice would open it again at once. A
    // cancelled pick changes nothing.
    if (file) Setaudioclip(std::string(kFileScheme) + file->string(), false);
  });
}

void picekMuzik::Setaudioclip(const std::string& address, bool pick_on_failure) {
  prefs::set_string(kTrackKey, address);
  // Ends an earlier load, which could otherwise finish late and replace the newer choice.
  stop_routines();
  start(load(address.substr(kFileScheme.size()), pick_on_failure));
}

Routine picekMuzik::load(std::string path, bool pick_on_failure) {
  Task<Samples> decoding(
      [path](const std::stop_token& stop) { return decode_sound(read_media_file(path, kLargestFile), stop); });
  co_await decoding.finished();
  if (std::optional<Samples> sound = decoding.take()) {
    // The source is touched only after decoding has succeeded, so the former clip plays on
    // meanwhile and also survives a failure.
    speaker().clip = std::make_shared<AudioClip>(std::filesystem::path(path).stem(), std::move(*sound));
    speaker().play();
    co_return;
  }
  log_warning("cannot play {}: {}", path, decoding.error);
  Tools_projects::Show_ToastMessage("این فایل پخش نشد.");
  if (pick_on_failure) Picksound_Click();
}

void Prefab_Panelzabt::Play_Click() { stereo().PlayAudio(); }

void Prefab_Panelzabt::Pic_Click() { stereo().Picksound_Click(); }

void Prefab_Panelzabt::OnchangeSlider(double volume) {
  speaker().volume = volume;
  prefs::set_float(kVolumeKey, volume);
}

void Prefab_Panelzabt::on_enable() { VolomeSlider->set_value(prefs::get_float(kVolumeKey, 1)); }

void Prefab_Panelzabt::on_frame() {
  const std::string_view sign = speaker().playing() ? "pause" : "play";
  if (btnplay->name() != sign) btnplay->set_name(sign);
  if (speaker().clip) track_name->text = speaker().clip->name();
}

}  // namespace game
