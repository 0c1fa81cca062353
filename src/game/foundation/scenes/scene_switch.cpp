/*
 * Hands a scene number to a loading screen through the preference store. `LoadSceneWithNumber`
 * stores the number and creates the screen, which reads it back 0.2 seconds after it is enabled
 * and starts the load. `LoadingUi` is independent of this: it only counts seconds and loads
 * nothing.
 */
#include "game/foundation/scenes/scene_switch.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "game/foundation/tools.h"

namespace game {
namespace {

constexpr std::string_view kTargetKey = "scenemaigerdbestsf";
constexpr int kNoTarget = -1;
constexpr int kPatience = 50;  // seconds

std::string please_wait(int dots) { return "لطفا صبر کنید" + std::string(dots, '.'); }

}  // namespace

void scenemanigerbest::LoadSceneWithNumber(int index) {
  try {
    // The loading screen gets no argument, so the target must be stored before the screen is
    // created.
    prefs::set_int(kTargetKey, index);
    set_time_scale(1);
    offallobj();
    instantiate(PNLCHANGESCENE_Canovas);
  } catch (const std::exception& failure) {
    Tools_projects::Show_ToastMessage(fmt::format("Error: {}", failure.what()));
    log_error("Erorr script {0} :{0}", object().name());
  }
}

void scenemanigerbest::offallobj() {
  for (const Ref<Object>& shown : OffObj) set_active(shown, false);
}

void PNLCHANGESCENE::on_enable() {
  rng().pick(pnlallimg->children())->set_active(true);
  call_every("StartAniTextLoading", 0.1, 0.5, &PNLCHANGESCENE::StartAniTextLoading);
  call_after("DalyStart", 0.2, &PNLCHANGESCENE::DalyStart);
}

void PNLCHANGESCENE::DalyStart() {
  const int target = prefs::get_int(kTargetKey, kNoTarget);
  // `loading_` stays false on this path, so the bar does not follow a load that something else
  // started.
  if (target == kOnlyShowLoading) return log_info("Just Show Loading Dont Load Scene");
  load_scene_in_background(target == kNoTarget ? kStartScene : target);
  loading_ = true;
}

void PNLCHANGESCENE::on_frame() {
  const std::optional<double> progress = scene_load_progress();
  // The bar starts at a fifth and is full at a progress of 0.9: 0.1 shows 0.2, 0.45 shows 0.5, and
  // anything above 0.9 is clamped to 1.
  if (loading_ && progress) progressBar->fill_amount = *progress < 0.2 ? 0.2 : clamp01(*progress / 0.9);
}

void PNLCHANGESCENE::StartAniTextLoading() {
  dots_ = (dots_ + 1) % 4;
  TextLoading->text = please_wait(dots_);
}

void LoadingUi::on_enable() {
  Spiner_Loading->fill_amount = 0;
  dot_step_ = seconds_waited_ = 0;
  call_every("startanitext", 0.5, 0.5, &LoadingUi::startanitext);
  call_every("Spinerloading", 1, 1, &LoadingUi::Spinerloading);
}

void LoadingUi::on_frame() { Image_Loading->rotate({0, 0, -250 * frame_time()}); }

// `on_enable` registers the repeating calls again, so without this a panel shown twice would count
// twice as fast.
void LoadingUi::on_disable() { cancel_calls(); }

void LoadingUi::startanitext() {
  dot_step_ = (dot_step_ + 1) % 4;
  // Step 0 keeps the old text, so three dots stay for two ticks: 1, 2, 3, 3, 1.
  if (dot_step_ > 0) Text_Loading->text = please_wait(dot_step_);
}

void LoadingUi::Spinerloading() {
  // The cast avoids integer division, which would keep the ring empty until the end; 25 seconds
  // give 0.5.
  Spiner_Loading->fill_amount = static_cast<double>(++seconds_waited_) / kPatience;
  if (seconds_waited_ >= kPatience) Disable();
}

}  // namespace game
