#include "app/session.h"

#include <malloc.h>

#include <thread>
#include <utility>

#include "app/profile_in_use.h"
#include "app/settings_file.h"
#include "content/catalogue.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/window.h"
#include "engine/net/session.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toast.h"
#include "game/foundation/tools.h"

namespace app {

void use_port(int port) {
  engine::net::settings().port = port;
  engine::net::settings().discovery_port = port + 1;
}

namespace {

constexpr std::size_t kLoggedFaults = 20;

/// A player who starts the game from a menu sees no terminal, so a fault in the settings is shown on the screen too.
void tell_of_settings_faults(const std::vector<SettingsFault>& faults) {
  if (faults.empty()) return;
  for (std::size_t i = 0; i < std::min(faults.size(), kLoggedFaults); ++i) engine::log_warning("{}", faults[i].logged);
  if (faults.size() > kLoggedFaults) {
    engine::log_warning("and {} more faults in the settings file", faults.size() - kLoggedFaults);
  }
  engine::ui::show_toast_to_read(shown_faults(faults));
}

}  // namespace

Session::Session(const engine::Profile& profile, const std::function<void()>& before_saving) {
  // Large blocks come and go all through play: pictures being painted, and the software renderer's textures and
  // buffers. Mapped on their own, they go back to the system when freed, and leave no holes among the small things that
  // stay. The renderer's working blocks of 64 KB, taken and given back in every frame, stay below the line.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  // The software renderer takes some 20 MB in small blocks for each frame that it draws, and gives them back when the
  // frame is done. Handed back to the system, every page of them would fault in again in the next frame, which costs
  // up to a third of a busy frame; kept, they are simply used again.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  const std::vector<SettingsFault> faults = read_settings(profile.config / "settings.toml", game::settings());
  if (before_saving) before_saving();
  const bool ours = engine::open_profile(profile);
  if (ours) game::warn_when_saving_fails();
  use_port(game::settings().port);
  content::register_content();
  if (ours)
    tell_of_settings_faults(faults);
  else
    show_profile_in_use(profile);
}

void open_start_scene() {
  using namespace engine;
  const auto began = std::chrono::steady_clock::now();
  load_scene(game::kStartScene);
  for (const Draw draw : {Draw::kNo, Draw::kYes}) run_frame(0, draw);
  window::present();
  warm_up_renderer();
  // The title has been on show for all that time.
  run_for(std::min(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 0.25));
}

double FramePacer::next_frame() {
  // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / engine::game_clock.target_frame_rate;
  due_ = std::max(due_ + period, Clock::now());
  std::this_thread::sleep_until(due_);
  const Clock::time_point before = std::exchange(last_, Clock::now());
  return std::chrono::duration<double>(last_ - before).count();
}

}  // namespace app
