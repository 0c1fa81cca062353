#pragma once

#include "engine/core/signal.h"
#include "engine/scene/system.h"

namespace engine::ui {

/// Tells of a tap on any button or switch, before it acts. Buttons that are only held, such as pedals, are left out.
struct Taps final : System {
  Signal<> tapped;
};

}  // namespace engine::ui
