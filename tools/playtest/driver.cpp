/*
 * Turns what a script asks for into input events and frames of the game. A target is found on the
 * screen, scrolled into view and given a touch point; the pointer events go there, and frame()
 * lets the game react. The waits are loops around frame() as well. fingers_ remembers the touches
 * that last beyond one call, and pacer_, when set, ties the frames to the wall clock instead of
 * the fixed one.
 */
#include "playtest/driver.h"

#include <fmt/ranges.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/window.h"
#include "engine/media/task.h"
#include "engine/net/session.h"
#include "engine/render/capture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/screens.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/settings.h"
#include "game/foundation/tools.h"
#include "playtest/conditions/body.h"

namespace playtest {
namespace {

constexpr int kDragFrames = 12;

// "@Save" looks for an object named Save, "Save" for a control with that label.
Object* reveal(std::string_view target) {
  return target.starts_with('@') ? ui::reveal_named(target.substr(1)) : ui::reveal_labelled(target);
}

/// `laid_out`: the screens were laid out just now, as by finding the control.
Vec2 touch_point_of(Object& control, bool laid_out = false) {
  // Scrolling makes an earlier layout stale, so the shortcut for laid_out holds only if nothing
  // moved.
  const bool moved = ui::scroll_into_view(control);
  const std::optional<Vec2> point =
      laid_out && !moved ? system<ui::Screens>().touch_point(control) : ui::touch_point(control);
  if (!point) throw Failure(control.name() + " is hidden, covered or off the screen");
  return *point;
}

}  // namespace

// session_ is built from the temporary profile, so temporary_profile_ must stay declared before
// it. That order also makes the folder outlive the session.
Driver::Driver(const Options& options)
    : session_(Profile::inside(options.profile.empty() ? temporary_profile_.emplace().path() : options.profile)) {
  set_log_level(LogLevel::kWarning);
  rng() = Random(options.seed);
  window::set_size(options.width, options.height);
  // The reservation is stored in port_, which keeps it as long as the driver lives.
  app::use_port(options.port ? options.port : port_.emplace().number());
  net::settings().loopback_only = true;
  if (!options.content_server.empty()) settings().content_server = options.content_server;
  if (options.real_time || options.sound) pacer_.emplace();
  if (options.sound) system<Audio>().open_device();
}

// Asked anew each time, because the target rate can change during play.
double Driver::frame_period() const { return 1.0 / game_clock.target_frame_rate; }

void Driver::start() {
  if (scene_index() < 0) enter_scene(kStartScene);
}

void Driver::enter_scene(int index) {
  load_scene(index);
  frame();
  frame();
}

void Driver::frame() {
  if (watchdog) watchdog();
  // On the fixed clock, downloads, decoding and writing the store take no time, however busy the machine is.
  if (!pacer_) {
    wait_for_tasks();
    prefs::wait_until_written();
  }
  // Frames are played but not drawn; whoever needs a picture draws it separately.
  run_frame(pacer_ ? pacer_->next_frame() : frame_period(), Draw::kNo);
}

void Driver::wait(double duration) {
  // Stopping half a frame early absorbs rounding in the clock. At 30 Hz, wait(1) ends at 0.983 s:
  // after 29 frames the time is 0.967, so a 30th runs, and no 31st.
  for (const double end = real_now() + duration - frame_period() / 2; real_now() < end;) frame();
}

bool Driver::wait_for(double limit, const std::function<bool()>& condition) {
  // The condition is tested before the time, so it still counts if it comes true just at the
  // limit, and a limit of 0 tests it once without playing a frame.
  for (const double end = real_now() + limit; !condition(); frame()) {
    if (real_now() >= end) return false;
  }
  return true;
}

void Driver::until(double limit, std::string_view awaited, const std::function<bool()>& condition) {
  if (!wait_for(limit, condition)) throw Failure(fmt::format("waited {} s in vain for {}", limit, awaited));
}

Object* Driver::reachable(std::string_view target) {
  // Finding it has just laid the screens out.
  Object* control = reveal(target);
  return control && system<ui::Screens>().touch_point(*control) ? control : nullptr;
}

Object& Driver::require(std::string_view target) {
  Object* control = reveal(target);
  if (!control) throw Failure(fmt::format("no control {} is shown", target));
  return *control;
}

void Driver::tap(std::string_view target) { tap(require(target)); }

void Driver::tap(Object& control) {
  // Both in one frame, so that a control that is still sliding or growing is hit all the same.
  const Vec2 point = touch_point_of(control);
  input::send_pointer_down(next_finger_, point);
  // The id goes up only after the second event, so down and up belong to one finger and the next
  // touch gets a new id.
  input::send_pointer_up(next_finger_++, point);
  frame();
  frame();
}

void Driver::tap_when_shown(std::string_view target, double limit) {
  until(limit, target, [&] { return reachable(target) != nullptr; });
  // No frame passes between the successful check and this tap.
  tap(target);
}

// Only the first call looks for the control; later ones move the finger already down, even if the
// control has moved or gone. Offsets count from the landing point and do not add up: landed at x
// 100, offsets of 30 and then 50 end at 150.
void Driver::hold(std::string_view target, Vec2 offset) {
  auto finger = fingers_.find(target);
  if (finger == fingers_.end()) {
    // If the control cannot be touched, this throws before anything is stored or sent.
    finger = fingers_.emplace(target, Finger{next_finger_++, touch_point_of(require(target), true)}).first;
    input::send_pointer_down(finger->second.id, finger->second.landed);
  }
  input::send_pointer_move(finger->second.id, finger->second.landed + offset);
}

void Driver::release(std::string_view target) {
  const auto finger = fingers_.find(target);
  if (finger == fingers_.end()) return;
  const std::vector<input::Touch>& touches = input::touches();
  const auto touch = std::ranges::find(touches, finger->second.id, &input::Touch::id);
  // Lifts the finger where it is now, so that release does not drag it back; the landing point
  // serves when the input no longer lists the touch.
  input::send_pointer_up(finger->second.id, touch == touches.end() ? finger->second.landed : touch->position);
  fingers_.erase(finger);
}

// Each release erases its entry, which ends the loop. The name is copied because that entry owns
// it.
void Driver::release_all() {
  while (!fingers_.empty()) release(std::string(fingers_.begin()->first));
}

void Driver::drag(std::string_view target, Vec2 by) {
  // Step 0 puts the finger down without moving it, and the last step reaches the full distance. A
  // drag of 120 pixels moves 10 a frame, over 13 frames in all.
  for (int step = 0; step <= kDragFrames; ++step) {
    hold(target, by * step / kDragFrames);
    frame();
  }
  release(target);
  frame();
}

void Driver::key(std::string_view name, bool down) {
  // A misspelt name fails here instead of passing as a key that does nothing.
  if (!input::is_key_name(name)) throw Failure(fmt::format("there is no key {}", name));
  input::send_key(name, down);
  frame();
}

// Each call plays a frame, so the game sees the key down for one frame before it goes up.
void Driver::press(std::string_view key_name) {
  key(key_name, true);
  key(key_name, false);
}

void Driver::type(std::string_view text) {
  input::send_text(text);
  frame();
}

void Driver::shot(const std::filesystem::path& file) {
  // A bare file name has no parent path, and there is then no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!capture_frame().save(file)) throw Failure("cannot write " + file.string());
}

std::string Driver::controls() const {
  std::string lines = "controls:\n";
  for (const ui::SeenControl& control : ui::visible_controls()) {
    lines += fmt::format("  @{} \"{}\" at {:.0f},{:.0f}{}\n", control.object->name(), control.label,
                         control.rect.center().x, control.rect.center().y, control.covered ? " (covered)" : "");
  }
  return lines + fmt::format("texts: {}", fmt::join(ui::visible_texts(), " | "));
}

std::string Driver::state() const {
  std::string line = fmt::format("scene {} mode {}", scene_index(), static_cast<int>(controlled_mode()));
  // Without a body the line ends after the mode.
  if (const Object* body = controlled_body()) {
    const Vec3 place = body->position();
    line += fmt::format(" x {:.1f} y {:.1f} z {:.1f} yaw {:.0f} speed {:.1f}", place.x, place.y, place.z,
                        body->euler().y, speed_of(*body));
  }
  return line;
}

void Driver::check_log() {
  for (const std::string& line : take_logged(LogLevel::kError)) {
    const auto is_in_line = [&](const std::string& fragment) { return line.find(fragment) != line.npos; };
    // One allowed fragment anywhere in the line is enough to excuse it.
    if (std::ranges::none_of(allowed_errors_, is_in_line)) throw Failure("an error was logged: " + line);
  }
  if (!unshared_keys_read().empty()) {
    throw Failure(fmt::format("read for a car's creator without share_key: {}", fmt::join(unshared_keys_read(), ", ")));
  }
}

}  // namespace playtest
