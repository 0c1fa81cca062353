/*
 * Shows a smoothed frame rate with its extremes, sets the target rate, and logs the enabled sound
 * sources. The extremes are reset a moment after the start and after each rate change, so that the
 * slow frames of settling in do not stay in them.
 */
#include "game/foundation/debug/frame_rate_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/net/session.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/foundation/saved/run_time.h"

namespace game {
namespace {

constexpr double kSmoothEnough = 29;  // frames a second

}  // namespace

void testbtn::on_start() {
  call_after("Reset_Max_Fps_Click", 2, &testbtn::Reset_Max_Fps_Click);
  if (Is_Set_FristFps_30) Setframerate(30);
  if (Is_hide_frist) call_after("timers_deactive", 3, [this] { set_active(object().parent(), false); });
}

void testbtn::Setframerate(int rate) {
  log_info("Set rate: {} and Reset_MaxMin_Fps_Click", rate);
  game_clock.target_frame_rate = rate;
  call_after("Reset_Max_Fps_Click", 1.5, &testbtn::Reset_Max_Fps_Click);
}

void testbtn::on_frame() {
  // Moves a tenth of the way to the last frame's time. From the initial 1, a 0.02 s frame gives
  // 0.902, shown as 2, so the readout climbs over the first frames.
  deltaTime += (real_frame_time() - deltaTime) * 0.1;
  const double fps = std::ceil(1 / deltaTime);
  maxfps = std::max(maxfps, fps);
  minfps = std::min(minfps, fps);
  fpsText->text = fmt::to_string(fps);
  Max_fpsText->text = fmt::format("Max Fps: {}", maxfps);
  min_fpsText->text = fmt::format("Min Fps: {}", minfps);
  _image_show_FpsWarning->color = fps >= kSmoothEnough ? Color{0, 1, 0} : Color{1, 0, 0};
  if (!network_text->object().active()) return;
  const net::Traffic traffic = net::traffic();
  network_text->text =
      fmt::format("Ping {} ms, in {} kB, out {} kB", traffic.round_trip, traffic.received / 1000, traffic.sent / 1000);
}

void testbtn::Reset_Max_Fps_Click() {
  // Both values lie outside the usual readings, so the next frame's rate replaces them both.
  maxfps = -1;
  minfps = 10000;
  log_info("Reset_MaxMin_Fps_Click");
}

void testbtn::onoff_Multiplayer_ping() {
  // The object's own flag is flipped, so the toggle works the same while a parent is hidden.
  if (SaveRuntTime::MultiPlayer_Is) network_text->object().set_active(!network_text->object().active_self());
}

void Audio_test::on_start() {
  for (const AudioSource* source : find_all<AudioSource>()) {
    const Object* parent = source->object().parent();
    if (source->enabled())
      log_info("audio is: True obj: {} (parent): {}", source->object().name(), parent ? parent->name() : "");
  }
}

}  // namespace game
