#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace engine {
class TextMesh;
}

namespace game {

/// Writes the time of day into the `TextMesh` beside it.
class Clock_car final : public Component {
  void on_enable() override { call_every("Ref_Clock", 5, 60, &Clock_car::Ref_Clock); }
  void on_disable() override { cancel_calls(); }
  void Ref_Clock();
};

/// Its car's speed in miles an hour, and its revolutions in thousands.
class Digital_Dashbored final : public Component {
 public:
  Ref<TextMesh> _Speed, _Rpm;

 private:
  void on_enable() override { call_every("refresh", 0.4, 0.4, &Digital_Dashbored::refresh); }
  void on_disable() override { cancel_calls(); }
  void refresh();
};

}  // namespace game
