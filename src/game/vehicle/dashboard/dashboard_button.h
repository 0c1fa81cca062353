#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace engine::ui {
class Icon;
class Text;
}  // namespace engine::ui

namespace game {

enum class ButtonType {
  Start,
  ABS,
  ESP,
  TCS,
  SH,  ///< the steering assist
  Headlights,
  LeftIndicator,
  RightIndicator,
  HazardLights,
  Low,  ///< the picture's quality, as are the next two
  Med,
  High,
  GearUp,
  GearDown,
  SlowMo,
  Record,
  Replay,
  Neutral,  ///< ends either
  ChangeCamera,
};

/// Makes the `ui::Button` beside it work one of the player's car's switches. Its icon is lit while that is on.
class Mavik_UIDashboardButton final : public Component {
 public:
  ButtonType _buttonType = ButtonType::Start;
  Color lit = kWhite, unlit{0.25, 0.25, 0.25};
  Ref<ui::Text> _text_numberCam;  ///< optional: shows the view's number, from 1

  void OnClicked();
  /// The gear lever: 0 drive, 1 neutral, 2 reverse. From its first use on the brake pedal no longer reverses.
  static void move_gear_lever(int gearDirection);

 private:
  void on_create() override;
  void on_frame() override;

  Ref<ui::Icon> icon_;
};

}  // namespace game
