/*
 * Drives two light effects: a rear light that cycles its hue in a routine, and a timer that
 * switches another object on and off in fixed steps. The first decides only once, two seconds
 * after it is enabled, whether it runs or removes itself.
 */
#include "game/accessories/light_effects.h"

#include "engine/device/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"

namespace game {

void Back_Light_Rgb::Start_Chek_run() {
  const int item = prefs::get_int(Name_Save, 0);
  // With nothing saved the item reads as 0, so the effect removes itself.
  if (SaveRuntTime::MultiPlayer_Is || item < 6 || item > 14) return Tools_projects::Destroy_ScriptsAfterWork(*this, 2);
  material = object().require<MeshRenderer>().material();
  // Stopping first keeps a second call from leaving two routines that advance the same hue.
  stop_routines();
  start(ChangeEmissionColor());
}

Routine Back_Light_Rgb::ChangeEmissionColor() {
  co_await seconds(2);
  for (;;) {
    // Scaled by frame time, so at 0.07 a full turn takes about 14 seconds at any frame rate.
    currentHue += hueSpeed * frame_time();
    if (currentHue > 1) currentHue = 0;
    material->emission = hsv(currentHue, 1, 1);
    co_await next_frame();
  }
}

void LightOffOnTimer::on_step() {
  if (!targetObject) return;
  // Counts fixed steps; with an interval of 1 the target is on for about a second, then off for
  // about a second.
  timer += kStepTime;
  if (timer < toggleInterval) return;
  targetObject->set_active(!targetObject->active_self());
  timer = 0;
}

}  // namespace game
