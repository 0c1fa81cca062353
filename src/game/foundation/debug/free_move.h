#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Button;
}

namespace game {

/// Added to the body that the player controls, it flies that body through the world by buttons of its own.
class FreeMoveController final : public Component {
 public:
  Vec2 buttonOffset{150, 100};  ///< canvas units
  double moveSpeed = 1200;      ///< units/s
  double rotationSpeed = 100;   ///< degrees a second
  double verticalSpeed = 60;    ///< units/s

 private:
  void on_enable() override { set_walker_control(false); }
  void on_start() override;
  void on_frame() override;
  void on_disable() override;

  /// `place` counts in `buttonOffset` from the middle of the pad, y up.
  ui::Button& AddButton(Object& canvas, std::string_view label, Vec2 place, Color color, double size = 100);
  bool is_held_still() const;
  void set_isKinematic(bool isKinematic);
  void set_walker_control(bool on);

  std::vector<Ref<ui::Button>> createdButtons;
};

}  // namespace game
