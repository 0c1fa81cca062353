#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

/// What the player does. Places are pixels from the screen's top left corner.
///
/// Keys go by SDL's names, in any case ("W", "Space", "Left Shift", "Escape"), and by their place on the keyboard,
/// whatever its language. Pad buttons are the keys "Pad 0" to "Pad 9", or "Xbox_A", "Xbox_B", "Xbox_X", "Xbox_Y",
/// "Xbox_LB", "Xbox_RB", "Xbox_Back", "Xbox_Start", "Xbox_ClickLeft" and "Xbox_ClickRight". "Jump" is Space or pad Y.
/// The mouse's other buttons are the keys "Mouse Middle" and "Mouse Right".
namespace engine::input {

inline constexpr int kMouse = 0;  ///< the mouse's pointer id; fingers count from 1

inline constexpr double kPixelsPerMouseUnit = 10;

/// A finger on the screen, or the mouse with its button down.
struct Touch {
  int id = kMouse;
  Vec2 position;
  Vec2 moved;          ///< in this frame
  bool began = false;  ///< in this frame
  bool ended = false;  ///< in this frame, its last
};

struct PointerEvent {
  enum class Kind { kDown, kMove, kUp, kCancel };

  Kind kind;
  int id;
  Vec2 position;
};

/// Something typed: a piece of text, or else an editing key by its lower-case name.
struct Keystroke {
  std::string text;
  std::string key;
};

/// While a text field is being edited, or a box is up, the keyboard reads as untouched.
bool key_held(std::string_view key);
/// For one frame.
bool key_pressed(std::string_view key);
bool key_released(std::string_view key);
bool any_key_pressed();
/// Hides this frame's press from later readers.
void consume_key(std::string_view key);

/// For the game, the keys held go up as a box comes or a text field takes the keyboard, and those still held are held
/// again once it has gone; neither reads as a new press. The sticks and the keys' eased axes read 0 meanwhile.
void hold_back_keys(bool held_back);
bool keys_held_back();

/// The keys as they are, box or none: for the screens, which hand them to what lies on top, and for the device's own.
namespace over_boxes {
bool key_held(std::string_view key);
bool key_pressed(std::string_view key);
bool key_released(std::string_view key);
}  // namespace over_boxes
bool is_key_name(std::string_view key);

/// −1..1, right and up positive. "Horizontal" and "Vertical" are the arrows and WASD, eased, or the left stick;
/// "Mouse X" and "Mouse Y" are this frame's motion in tens of pixels; the pad alone gives "Xbox_Horizontal",
/// "Xbox_Vertical", "Xbox_MouseX", "Xbox_MouseY", "Xbox_TriggerLeft", "Xbox_TriggerRight", "Xbox_DPadHorizontal" and
/// "Xbox_DPadVertical". Any other name reads what `set_axis` last gave it, or 0. While the keys are held back, the
/// pad's axes and those that keys ease read 0.
double axis(std::string_view name);
/// At once. On-screen joysticks and the pad write their axes with this.
void set_axis(std::string_view name, double value);
/// How far the device leans to the right, −1..1: the pad's left stick.
double tilt();

const std::vector<Touch>& touches();
Vec2 mouse_position();
/// Notches in this frame, positive away from the player.
double wheel();
/// The factor by which two fingers spread in this frame; a notch of the wheel counts as a tenth. 1 is none.
double pinch();
Vec2 screen_size();

/// This frame's events, in their order, for the screens.
const std::vector<PointerEvent>& pointer_events();
const std::vector<Keystroke>& keystrokes();
/// While a text field is being edited, keys are its keystrokes, and the game's keys and pad are held back as by a box.
void set_typing(bool typing);

/// Fires when the window gains or loses the player's attention. Losing it lets go of every key and pointer.
Signal<bool>& focus_changed();

// The way in, for real devices and for scripts alike. What is sent takes effect at the start of the next frame.
void send_pointer_down(int id, Vec2 position);
void send_pointer_move(int id, Vec2 position);
void send_pointer_up(int id, Vec2 position);
void send_wheel(double notches);
/// Down again while it is held is the keyboard's repeat.
void send_key(std::string_view key, bool down);
void send_text(std::string_view text);
void send_focus(bool focused);

/// Sends on what the window, the keyboard and the pads have to tell; closing the window requests a quit. Call it before
/// each frame of a game that has a window.
void poll_devices();

}  // namespace engine::input
