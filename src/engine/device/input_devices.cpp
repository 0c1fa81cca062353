/*
 * Drains SDL's events and turns them into the engine's own input calls. `poll_devices` starts the
 * pads on its first call, then hands each event to a handler chosen by its type. Keys, text,
 * pointers, the wheel and focus go through the `send_` functions and wait for the next frame,
 * while pad axes and the cross are written at once with `set_axis`. The tables are read by
 * position, so their order carries meaning.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/device/input.h"
#include "engine/scene/stage.h"

namespace engine::input {
namespace {

constexpr double kDeadZone = 0.18;

/// In the order of "Pad 0" to "Pad 9".
constexpr std::array kPadButtons{SDL_CONTROLLER_BUTTON_A,
                                 SDL_CONTROLLER_BUTTON_B,
                                 SDL_CONTROLLER_BUTTON_X,
                                 SDL_CONTROLLER_BUTTON_Y,
                                 SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                 SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                 SDL_CONTROLLER_BUTTON_BACK,
                                 SDL_CONTROLLER_BUTTON_START,
                                 SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                 SDL_CONTROLLER_BUTTON_RIGHTSTICK};

// A `direction` of −1 turns SDL's downward-growing sticks upwards, and marks the cross's down and
// left arms.
struct PadAxis {
  std::string_view name;
  double direction = 1;
};

/// In SDL's order.
constexpr std::array<PadAxis, 6> kPadAxes{{{"Xbox_Horizontal"},
                                           {"Xbox_Vertical", -1},
                                           {"Xbox_MouseX"},
                                           {"Xbox_MouseY", -1},
                                           {"Xbox_TriggerLeft"},
                                           {"Xbox_TriggerRight"}}};
/// Up, down, left and right.
constexpr std::array<PadAxis, 4> kCross{
    {{"Xbox_DPadVertical"}, {"Xbox_DPadVertical", -1}, {"Xbox_DPadHorizontal", -1}, {"Xbox_DPadHorizontal"}}};

void on_pad_button(int button, bool down) {
  // SDL numbers the buttons differently, hence the search: its left shoulder is 9 but becomes "Pad
  // 4".
  const auto found = std::ranges::find(kPadButtons, button);
  if (found != kPadButtons.end()) return send_key("Pad " + std::to_string(found - kPadButtons.begin()), down);
  // Unsigned, so a button numbered below the cross, such as the guide button, wraps to a huge
  // value and fails the test.
  const std::size_t arm = button - SDL_CONTROLLER_BUTTON_DPAD_UP;
  if (arm < kCross.size()) set_axis(kCross[arm].name, down ? kCross[arm].direction : 0);
}

void on_pad_axis(const SDL_ControllerAxisEvent& event) {
  if (event.axis >= kPadAxes.size()) return;
  // Stretches what lies beyond the dead zone to the full range, so a stick at 0.59 gives (0.59 −
  // 0.18) / 0.82 = 0.5 and does not leap at the zone's edge.
  const double throw_share = inverse_lerp(kDeadZone, 1, std::abs(event.value) / double{SDL_JOYSTICK_AXIS_MAX});
  set_axis(kPadAxes[event.axis].name, throw_share * sign(event.value) * kPadAxes[event.axis].direction);
}

void on_key(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Pasting takes the place of the V press. The release of V is still sent, and does nothing
  // unless V was held already.
  if (down && event.keysym.scancode == SDL_SCANCODE_V && event.keysym.mod & KMOD_CTRL) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    return send_text(pasted.get());
  }
  send_key(SDL_GetScancodeName(event.keysym.scancode), down);
}

void on_mouse_button(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) (down ? send_pointer_down : send_pointer_up)(kMouse, {event.x, event.y});
  if (event.button == SDL_BUTTON_MIDDLE) send_key("Mouse Middle", down);
  if (event.button == SDL_BUTTON_RIGHT) send_key("Mouse Right", down);
}

void on_finger(const SDL_TouchFingerEvent& event) {
  // A trackpad reports fingers too, but it already moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto send = event.type == SDL_FINGERDOWN ? send_pointer_down
                    : event.type == SDL_FINGERUP ? send_pointer_up
                                                 : send_pointer_move;
  // Adding 1 keeps finger 0 off the mouse's id. SDL gives places as shares of the window: (0.5,
  // 0.25) at 1280 by 720 is (640, 180).
  send(1 + static_cast<int>(event.fingerId & 0xffff), Vec2(event.x, event.y) * screen_size());
}

void on_event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return request_quit();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) send_focus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) send_focus(false);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return on_key(event.key);
    case SDL_TEXTINPUT: return send_text(event.text.text);
    case SDL_MOUSEMOTION: return send_pointer_move(kMouse, {event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return on_mouse_button(event.button);
    // Fractions of a notch count, as a smooth wheel sends them.
    case SDL_MOUSEWHEEL: return send_wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return on_finger(event.tfinger);
    // A pad sends no events until it is opened. `which` is a device index here but an instance id
    // upon removal, hence the lookup there.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return on_pad_button(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    case SDL_CONTROLLERAXISMOTION: return on_pad_axis(event.caxis);
  }
}

void start_devices() {
  // A finger is a pointer of its own, and the click that gives the window the focus counts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Pads that are plugged in already are then reported as added, so they are opened by the same
  // path as later ones.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace

void poll_devices() {
  static bool started = false;
  // `exchange` sets the flag and returns its old value, so the devices start once.
  if (!std::exchange(started, true)) start_devices();
  for (SDL_Event event; SDL_PollEvent(&event);) on_event(event);
}

}  // namespace engine::input
