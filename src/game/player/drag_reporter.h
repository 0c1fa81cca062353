#pragma once

#include "engine/ui/pointer.h"
#include "game/player/player_type.h"

namespace game {

/// A camera that a drag on the screen turns.
class DragTurned {
 public:
  /// Canvas units, right and up.
  virtual void OnDrag(Vec2 moved) = 0;

 protected:
  ~DragTurned() = default;
};

/// A touch area that hands its drags to the camera of that mode, if that has a `DragTurned` component.
class Ui_Drag_Reporter final : public ui::PointerHandler {
 public:
  explicit Ui_Drag_Reporter(PlayerTypeSelected mode) : Worked_type_DragReporter(mode) {}

  PlayerTypeSelected Worked_type_DragReporter;

 private:
  void on_drag(const ui::Pointer& pointer) override;
  bool keeps_drag() const override { return true; }
};

}  // namespace game
