#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Mavik_CarControllerV3;

/// A button that rests for two seconds after each jump.
class JumpButton : public Component {
 protected:
  /// Whether it may act now; if so, its rest begins.
  bool take_turn();

 private:
  void on_enable() override { access = true; }

  bool access = true;
};

/// Makes a light body hop.
class paresh final : public JumpButton {
 public:
  Ref<Rigidbody> target;

  void Paresh_Click_ui();
};

/// Makes the driven car jump, with a blip of the throttle.
class Refsh final : public JumpButton {
 public:
  void Refh();

 private:
  void on_frame() override;
  int order() const override { return 1; }  // after the pedals

  Ref<Mavik_CarControllerV3> blipped_;
};

/// A part that a code shakes off the car.
class Ramze_Add_Rigibodyco final : public Component {
 public:
  bool Is_useGravity = true;
  bool Is_Null_Parent = true;  ///< otherwise it falls, but still goes when the car does
  double Time_Destroy = -1;    ///< seconds; −1 is never
  double Force_Up_Power = -1;  ///< N·s; −1 is none

  void Start_add();
};

/// What the codes do to a car's wheels (`lastic`). It is put on the car's root by the first of them.
class WheelTricks final : public Component {
 public:
  /// Outwards by that many units, or back by as many.
  void push_out(double width);
  void ramz_AqabLastick_Bala();
  void ramz_Tak_Mehvar();
  void ramz_bedoneLastic();

 private:
  Mavik_CarControllerV3& car() const;

  bool pushed_out_ = false, wheels_off_ = false;
};

/// Takes a part off whatever carries it, as a free body of its own size. Null for one with no mesh.
Rigidbody* break_loose(Object& part, double mass);

}  // namespace game
