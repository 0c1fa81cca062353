#pragma once

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The way from shut to open, in the axes of the part as it was built.
struct Swing {
  Vec3 axis = kRight;
  double angle = 0;  ///< degrees
  Vec3 pivot;
  Vec3 slide;
  Vec3 squash{1};       ///< factors, about the pivot: how a pane sinks into its door
  double duration = 1;  ///< seconds
  bool eased = true;
};

/// Moves its object between shut and open, from wherever it is: a door, a lid, a window, a pop-up lamp.
class Opening final : public Component {
 public:
  explicit Opening(const Swing& swing = {}) : swing(swing) {}

  Swing swing;
  /// With whether it is open now.
  Signal<bool> arrived;

  void move(bool open) { direction_ = open ? 1 : -1; }
  void halt() { direction_ = 0; }
  /// At once, and without a word.
  void put(bool open);

  /// 0 shut, 1 open.
  double amount() const { return amount_; }
  bool moving() const { return direction_ != 0; }
  /// Or on its way there.
  bool is_open() const { return moving() ? direction_ > 0 : amount_ > 0; }

 private:
  void on_frame() override;
  void show();

  std::optional<Pose> shut_;
  double amount_ = 0;
  int direction_ = 0;
};

}  // namespace game
