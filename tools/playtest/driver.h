#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "engine/scene/object.h"
#include "game/game.h"
#include "playtest/reserved_port.h"

/// Plays the real game as a player would, on a fixed clock that ticks at the rate the game asks of the screen (30 Hz
/// until the player turns smooth mode on), with no window and no sound device.
namespace playtest {
using namespace game;

/// Something did not hold, or could not be done.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path profile;  ///< empty: a new temporary one
  std::uint64_t seed = 1;
  int width = 1280, height = 720;  ///< pixels
  bool real_time = false;          ///< keeps pace with the wall clock, as processes that play together must
  int port = 0;                    ///< 0: a free one
  std::string content_server;
  bool sound = false;  ///< plays through the sound device, which keeps to the wall clock too
};

/// The player's hands and eyes. A target is a control's visible label, or "@" and its object's name. Whatever cannot be
/// done throws `Failure`. Times are seconds of real (unscaled) game time.
class Driver {
 public:
  explicit Driver(const Options& options = {});

  /// Opens the start scene, unless a scene is open. Until then the stage is empty and the store may be seeded.
  void start();
  /// Straight into a scene, for tests of what is in it.
  void enter_scene(int index);
  /// Plays script lines, and checks the log after each.
  void run(std::string_view script, int first_line = 1);
  /// A condition of the script language: `holds("not scene 2")`.
  bool holds(std::string_view condition);

  /// Called before every frame. It may throw `Failure`, to end a wait that can no longer succeed.
  std::function<void()> watchdog;

  void frame();
  void wait(double duration);
  /// Waits at most that long; false if the condition never came true.
  [[nodiscard]] bool wait_for(double limit, const std::function<bool()>& condition);
  /// The same, but fails, saying what was `awaited`.
  void until(double limit, std::string_view awaited, const std::function<bool()>& condition);

  /// Scrolled into view; null when it is hidden, off the screen or covered.
  Object* reachable(std::string_view target);
  void tap(std::string_view target);
  void tap(Object& control);
  /// Waits until the control can be reached, then taps it.
  void tap_when_shown(std::string_view target, double limit = 10);
  /// Puts a finger on it, or leaves it there, and moves that finger to `offset` pixels (y down) from where it landed.
  /// These two let no time pass, so that several fingers can act in one frame.
  void hold(std::string_view target, Vec2 offset = {});
  /// Does nothing if no finger is on it.
  void release(std::string_view target);
  void release_all();
  void drag(std::string_view target, Vec2 by);
  void key(std::string_view name, bool down);
  /// Down, then up.
  void press(std::string_view key_name);
  void type(std::string_view text);

  void shot(const std::filesystem::path& file);
  /// The controls and texts on the screen.
  std::string controls() const;
  /// Scene, mode, place and speed.
  std::string state() const;

  /// From now on an error line with that fragment is expected.
  void allow_error(std::string_view fragment) { allowed_errors_.emplace_back(fragment); }
  /// Fails on an unexpected error line, and on a key that was read for a car's creator but is not shared.
  void check_log();

 private:
  struct Finger {
    int id;
    Vec2 landed;  ///< pixels
  };

  Object& require(std::string_view target);
  double frame_period() const;  ///< seconds of the fixed clock

  std::optional<TemporaryFolder> temporary_profile_;
  std::optional<ReservedPort> port_;
  app::Session session_;
  std::optional<app::FramePacer> pacer_;
  std::map<std::string, Finger, std::less<>> fingers_;
  int next_finger_ = 1;
  std::vector<std::string> allowed_errors_;
};

}  // namespace playtest
