#pragma once

#include <string_view>

#include "engine/device/input.h"
#include "game/game.h"

namespace game {

/// The keys, pad buttons and axes that work a car and its camera directly. One without a name is unbound.
struct KeyBindings {
  struct Key {
    bool held() const { return !name.empty() && input::key_held(name); }
    bool pressed() const { return !name.empty() && input::key_pressed(name); }
    bool released() const { return !name.empty() && input::key_released(name); }
    std::string_view name;
  };
  struct Axis {
    double value() const { return name.empty() ? 0 : input::axis(name) * factor; }
    std::string_view name;
    double factor = 1;
  };

  Axis gas, brake, horizontalInput;
  Key handbrakeKB, boostKB, startEngineKB, lowBeamHeadlightsKB, highBeamHeadlightsKB, shiftGearUp, shiftGearDown, NGear;
  Key rightIndicatorKB, leftIndicatorKB, hazardIndicatorKB;
  Axis Xbox_indicatorKB, Xbox_hazardIndicatorKB;
  Key changeCameraKB, lookBackKB, trailerAttachDetach;
  Axis mouseXInput, mouseYInput;
};

/// Those of the controller type in force. With on-screen controls only the camera has a key of its own.
const KeyBindings& key_bindings();

}  // namespace game
