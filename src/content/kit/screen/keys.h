#pragma once

#include "content/kit/screen/node.h"
#include "game/foundation/controls/key_controls.h"

namespace content::screen {

/// Lets that role's keys hold a vehicle's button down, for as long as they are held themselves.
inline Node held_by_keys(KeyRole role, Node button) {
  return button.with<KeyedButton>([&](KeyedButton& keyed) { keyed.role = role; });
}

/// Lets that role's keys click it.
inline Node clicked_by_keys(KeyRole role, Node button) {
  return held_by_keys(role, button).with<KeyedButton>([](KeyedButton& keyed) { keyed.clicks = true; });
}

}  // namespace content::screen
