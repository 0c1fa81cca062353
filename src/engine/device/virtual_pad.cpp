/*
 * Attaches a software joystick to SDL and feeds it button and axis values by name. `index_` tells
 * whether it is plugged in, and `joystick_` is the open handle that the setters write through.
 * Unplugging resets both, so the pad can be plugged in again.
 */
#include "engine/device/virtual_pad.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine::input {
namespace {

constexpr Uint16 kVendor = 0x045e, kProduct = 0x028e;  ///< a common wired pad, which SDL's layouts know

SDL_Joystick* joystick_of(void* joystick) { return static_cast<SDL_Joystick*>(joystick); }

}  // namespace

VirtualPad::VirtualPad() { plug_in(); }

VirtualPad::~VirtualPad() { unplug(); }

void VirtualPad::plug_in() {
  if (plugged_in()) return;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  // Buttons count from 0, so the number of them is one more than the last that is wanted.
  pad.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
  pad.vendor_id = kVendor;
  pad.product_id = kProduct;
  pad.name = "Virtual pad";
  index_ = SDL_JoystickAttachVirtualEx(&pad);
  if (index_ < 0) return log_error("Cannot make a virtual pad: {}", SDL_GetError());
  joystick_ = SDL_JoystickOpen(index_);
}

void VirtualPad::unplug() {
  if (!plugged_in()) return;
  if (joystick_) SDL_JoystickClose(joystick_of(joystick_));
  joystick_ = nullptr;
  // The handle is closed before its device goes. −1 makes `plugged_in` false, so a second `unplug`
  // does nothing.
  SDL_JoystickDetachVirtual(std::exchange(index_, -1));
}

void VirtualPad::set_button(std::string_view button, bool down) {
  // A `string_view` need not end in a null character, so SDL gets a copy that does.
  const SDL_GameControllerButton which = SDL_GameControllerGetButtonFromString(std::string(button).c_str());
  if (joystick_ && which != SDL_CONTROLLER_BUTTON_INVALID)
    SDL_JoystickSetVirtualButton(joystick_of(joystick_), which, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::set_axis(std::string_view axis, double value) {
  const SDL_GameControllerAxis which = SDL_GameControllerGetAxisFromString(std::string(axis).c_str());
  // SDL wants whole steps up to 32767: 0.5 gives 16383, −1 gives −32767.
  const double throw_share = std::clamp(value, -1.0, 1.0) * SDL_JOYSTICK_AXIS_MAX;
  if (joystick_ && which != SDL_CONTROLLER_AXIS_INVALID)
    SDL_JoystickSetVirtualAxis(joystick_of(joystick_), which, static_cast<Sint16>(throw_share));
}

}  // namespace engine::input
