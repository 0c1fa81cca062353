#pragma once

#include <array>

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine::ui {
class Slider;
}

namespace game {

class Mavik_CarControllerV3;

enum class Pos { None, Left, Right, Up, Down, Forwared, Back };

/// In the photo scene: takes the garage's car onto a pivot, which held buttons move and turn.
class SetCarPos final : public Component {
 public:
  Ref<Object> Sari_Car;  ///< the pivot
  Ref<Object> Canvas;    ///< the controls, which come a moment after the scene
  Pos _Pos = Pos::None, _Rotate = Pos::None;
  double Speed_pos = 10;  ///< units/s
  double Speed_Rot = 50;  ///< degrees a second
  Ref<ui::Slider> _SliderChangeScale;

  void SetScale();
  void Reset_Click();

 private:
  void on_enable() override;
  void on_start() override;
  void on_step() override;
  void SetDiableCar();

  Pose reset_pose_;
  double Reset_Scale = 1;
};

/// Turns the posed car's front wheels.
class Door_ar_Withobj final : public Component {
 public:
  Ref<Object> LeftTier, RightTier;

  void onChegeSliderDoorCar(double angle);
};

/// Steers a car that stands on its own wheels, as the garage's does.
class DoorCarAr final : public Component {
 public:
  Ref<Mavik_CarControllerV3> _carController;

  void onChegeSliderDoorCar(double steering);
};

}  // namespace game
