#pragma once

#include <array>

#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "game/game.h"

// The phone's board games keep no rules: the players roll the die and move the tokens themselves.
namespace game {

/// The die ("taas") of snakes and ladders ("mar o pele"). Its object holds the rolling sound.
class Game_marople final : public Component {
 public:
  static constexpr double kScale = 0.7;

  Ref<ui::Image> _Btn_Tass;
  std::array<std::shared_ptr<Texture>, 6> img_taas;

  void Taas_click();

 private:
  void start_Taas();
  Routine Scale_ani();

  int i = 0;  ///< faces shown in this roll
};

/// A token ("mohreh"), which stays under the finger that drags it.
class mohreh_gamemarople final : public ui::PointerHandler {
  void on_pointer_down(const ui::Pointer& pointer) override;
  void on_drag(const ui::Pointer& pointer) override;
  bool keeps_drag() const override { return true; }

  Vec2 first_center_;  ///< pixels, when the finger came down
  Vec3 first_position_;
};

}  // namespace game
