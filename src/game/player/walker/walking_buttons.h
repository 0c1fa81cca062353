#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

/// The buttons of the walking canvas. They act on this player's walker, and do nothing while there is none.
class Person_Ui_click final : public Component {
 public:
  /// A high jump with a little sideways kick, at most every two seconds.
  void Paresh_Click_ui();
  /// A plain jump from the ground.
  void hop();
  void Sit_Down_ClickUi();
  void play_other_ani_click_ui(const std::string& nameani);
  void Set_color_colah(Color color);
  void Get_LocalPlayer_Locate_Clickui();

 private:
  void on_enable() override { access = true; }

  bool access = true;  ///< the jump is ready
};

/// On the hat's colour picker: the hat takes the colour when the finger lifts.
class Detector_Color_With_Matrial final : public Component {
  void on_create() override;
};

/// On a joystick: the keyboard and the pad push it too, while it is shown and no finger holds it.
class JoystickKeys final : public Component {
 public:
  using Keys = std::vector<std::string_view>;
  Keys left, right, down, up;
  std::string_view pad_x, pad_y;  ///< axes

 private:
  void on_frame() override;
  void on_disable() override { push({}); }
  void push(Vec2 value);

  Vec2 pushed_;
};

}  // namespace game
