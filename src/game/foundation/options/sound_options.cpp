/*
 * Silence is the audio system's own `paused` flag, which `Sound_Car` reads when enabled and sets
 * on a click. A choice in `Mudsic` clears that flag and has the switches it finds redraw
 * themselves; it reaches the preferences only through `Save`.
 */
#include "game/foundation/options/sound_options.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/find.h"

namespace game {
namespace {

constexpr std::string_view kMusicKey = "Spoijbcfgxdgfhjfvgytdcrgfer";

}  // namespace

void Sound_Car::on_enable() { Status_Icon_Sound(system<Audio>().paused); }

void Sound_Car::Status_Icon_Sound(bool silent) {
  On->set_active(silent);
  Off->set_active(!silent);
  system<Audio>().paused = silent;
  log_info("Statuse Audio: {}", silent ? "True" : "False");
}

void Mudsic::on_start() {
  Spoilernuber = prefs::get_int(kMusicKey);
  // The number is the enum value plus one, so 2 gives `Spoiler2`. Any other number leaves both
  // objects and the silence alone.
  if (Spoilernuber == 1 || Spoilernuber == 2) CallRefreshState(static_cast<Menu>(Spoilernuber - 1));
}

void Mudsic::CallRefreshState(Menu choice) {
  CurrentMenuState = choice;
  Spoiler1_Obj->set_active(choice == Menu::Spoiler1);
  Spoiler2_Obj->set_active(choice == Menu::Spoiler2);
  Spoilernuber = static_cast<int>(choice) + 1;
  system<Audio>().paused = false;
  for (Sound_Car* sound : find_all<Sound_Car>()) sound->Status_Icon_Sound(false);
}

void Mudsic::Save() { prefs::set_int(kMusicKey, Spoilernuber); }

}  // namespace game
