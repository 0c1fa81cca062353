#pragma once

#include <string_view>

/// A pad that exists in software only, under the ids of a common pad, so that its buttons and sticks take the same way
/// into the game as a real pad's: for tests, on machines where no pad can be plugged in.
namespace engine::input {

class VirtualPad {
 public:
  /// Plugged in.
  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void plug_in();
  void unplug();
  bool plugged_in() const { return index_ >= 0; }

  /// By the names of the pad's own layout: "a", "b", "x", "y", "back", "start", "leftshoulder", "dpup" …
  void set_button(std::string_view button, bool down);
  /// "leftx", "lefty", "rightx", "righty" (−1..1, down and right positive), "lefttrigger", "righttrigger" (0..1).
  void set_axis(std::string_view axis, double value);

 private:
  int index_ = -1;  ///< among the machine's joysticks
  void* joystick_ = nullptr;
};

}  // namespace engine::input
