/*
 * Changes a colour in timed steps, each a jump or a fade, from settings kept in this device's
 * preferences. Refresh_Statuse leads to restart_steps, whose repeating call picks the two colours
 * and ends in the virtual put, so a subclass decides what is painted. Buttons store their choice
 * first and refresh after, as the restart sees only what is stored.
 */
#include "game/vehicle_features/paint/color_show.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/foundation/tools.h"

namespace game {

std::string ShowSettings::Get_Statuse_DanceColor() const { return prefs::get_string(state, TYPE_DANCECOLOR_OFF); }
void ShowSettings::Save_Statuse_DanceColor(std::string_view s) const { prefs::set_string(state, s); }
// Both the time between steps and, halved, the length of a fade, so a stored value under kStepTime
// is raised to it.
double ShowSettings::Get_Speed_dancecolor() const { return std::max(prefs::get_float(speed, 1), kStepTime); }
bool ShowSettings::Get_softchange_dancecolor() const { return Mavik_TypedPrefs::GetBool(soft, true); }
Color ShowSettings::Get_Az_Color() const { return Mavik_TypedPrefs::GetColor(first, kWhite); }
Color ShowSettings::Get_To_Color() const { return Mavik_TypedPrefs::GetColor(second, kBlack); }

// Restarts nothing: a back-and-forth show takes up the new colours at its next step, but a show in
// another state needs a restart from the caller.
void ShowSettings::choose_pair(Color az, Color to) const {
  Mavik_TypedPrefs::SetColor(first, az);
  Mavik_TypedPrefs::SetColor(second, to);
  Save_Statuse_DanceColor(TYPE_DANCECOLOR_AZCOLORTOCOLOR);
}

Color ColorShow::random_color() {
  // Named locals fix the order of the draws, which C++ leaves open between the arguments of one
  // call.
  const double hue = rng().value(), saturation = rng().value();
  return hsv(hue, saturation, rng().value());
}

void ColorShow::restart_steps(double delay) {
  stop_steps();
  const std::string state = settings.Get_Statuse_DanceColor();
  const bool random = state == TYPE_DANCECOLOR_RANDOM_COLOR;
  if (!random && state != TYPE_DANCECOLOR_AZCOLORTOCOLOR) return;
  call_every(kStepCall, delay, settings.Get_Speed_dancecolor(), [this, random] {
    if (!can_be_seen()) stop_steps();
    if (!random) return Start_AzColor_ToColor();
    const Color from = random_start();
    Change_Color(from, random_color());
  });
}

void ColorShow::Start_AzColor_ToColor() {
  const Color first = settings.Get_Az_Color(), second = settings.Get_To_Color();
  changedcolorazto ? Change_Color(first, second) : Change_Color(second, first);
  changedcolorazto = !changedcolorazto;
}

void ColorShow::Change_Color(Color AZ, Color To) {
  if (!settings.Get_softchange_dancecolor()) return put(To);
  // A speed of 2 gives a step every 2 seconds, with a 1 second fade and then a 1 second hold. A
  // step that finds a fade still running is dropped.
  if (!is_running(fade_)) fade_ = start(lerpColor(AZ, To, settings.Get_Speed_dancecolor() / 2));
}

Routine ColorShow::lerpColor(Color azcolor, Color toColor, double duration) {
  for (double elapsed = 0; elapsed < duration && can_be_seen(); co_await next_frame()) {
    // Time is added before painting, so a full fade ends on a ratio of 1 or more: 0.5 seconds at
    // 0.2 a frame paints 0.4, 0.8 and 1.2.
    elapsed += frame_time();
    put(lerp(azcolor, toColor, elapsed / duration));
  }
}

void Light_DanceColor::Refresh_Statuse() {
  restart_steps(first_step_delay);
  if (settings.Get_Statuse_DanceColor() == TYPE_DANCECOLOR_OFF) Tools_projects::Destroy_ScriptsAfterWork(*this, -1);
}

void Light_DanceColor::Active_Dance_color_rnd_Click() {
  settings.Save_Statuse_DanceColor(TYPE_DANCECOLOR_RANDOM_COLOR);
  Refresh_Statuse();
}

void Light_DanceColor::OFF_DanceColor_Click() {
  settings.Save_Statuse_DanceColor(TYPE_DANCECOLOR_OFF);
  // A fade that ran on would paint over the colour that is chosen next.
  stop_fade();
  Refresh_Statuse();
}

void DanceColor::on_enable() {
  SaveRuntTime::MultiPlayer_Is ? log_info("Turn off dance color in Multi player") : Refresh_Statuse();
}

// Jumps and fades both arrive here through the virtual call, which keeps the followers in step
// with the body.
void DanceColor::put(Color color) {
  Light_DanceColor::put(color);
  for (const Ref<MeshRenderer>& mesh : followers) {
    if (mesh) mesh->own_material().color = color;
  }
}

}  // namespace game
