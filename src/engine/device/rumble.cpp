/*
 * Turns a list of alternating pauses and shakes into rumble commands for the open game
 * controllers. `rumble` hands the pattern to the `Rumble` system, whose `end_frame` moves to the
 * next entry once the current one's real time is up. Entering a shake starts the motors for its
 * whole length, and entering a pause stops them.
 */
#include "engine/device/rumble.h"

#include <SDL.h>

#include "engine/core/clock.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

constexpr Uint16 kStrength = 0xB000;

void shake_pads(double seconds) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  const Uint16 strength = seconds > 0 ? kStrength : 0;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
      SDL_GameControllerRumble(pad, strength, strength, static_cast<Uint32>(seconds * 1000));
    }
  }
}

/// Walks through the running pattern.
class Rumble final : public System {
 public:
  void play(std::vector<double> pattern, int repeat_from) {
    pattern_ = std::move(pattern);
    // −1 becomes the largest `size_t`, which is no index, so the jump at the pattern's end
    // finishes it.
    repeat_from_ = static_cast<std::size_t>(repeat_from);
    enter(0);
    // Skips a first pause of 0 now, so {0, 0.5} shakes without waiting for a frame.
    end_frame();
  }
  bool shaking() const { return index_ < pattern_.size() && index_ % 2 == 1; }

 private:
  void end_frame() override {
    if (index_ >= pattern_.size() || real_now() < until_) return;
    enter(index_ + 1 < pattern_.size() ? index_ + 1 : repeat_from_);
  }

  void enter(std::size_t index) {
    index_ = index;
    if (index_ < pattern_.size()) until_ = real_now() + pattern_[index_];
    shake_pads(shaking() ? pattern_[index_] : 0);
  }

  std::vector<double> pattern_;
  std::size_t repeat_from_ = 0;
  std::size_t index_ = 0;
  double until_ = 0;  ///< seconds of real time
};

}  // namespace

void rumble(std::vector<double> pattern, int repeat_from) { system<Rumble>().play(std::move(pattern), repeat_from); }

void stop_rumble() { rumble({}); }

bool is_rumbling() { return system<Rumble>().shaking(); }

}  // namespace engine
