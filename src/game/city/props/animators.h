#pragma once

#include "engine/render/material.h"
#include "engine/render/visibility.h"
#include "engine/scene/object.h"
#include "game/game.h"
#include "game/phone_media/zones.h"

// Small components that keep the city's props moving.
namespace game {

/// Turns its object about its own axes without end.
class Spinner : public Component {
 protected:
  /// A turn that is given for each frame is made that often in a second, however fast frames are drawn.
  static constexpr double kFramesASecond = 60;

 private:
  virtual Vec3 degrees_a_second() const = 0;
  void on_frame() override { object().rotate(degrees_a_second() * frame_time()); }
};

/// Turns only while it is seen.
class Rotate_obj_With_visable : public Spinner {
 public:
  enum class Rotate_pareh { x, y, Z };

  Rotate_pareh _rotate = Rotate_pareh::y;
  double SPEED = 100;  ///< degrees a second

 private:
  void on_create() override { object().get_or_add<Visibility>(); }
  void on_visible() override { Is_Work = true; }
  void on_invisible() override { Is_Work = false; }
  Vec3 degrees_a_second() const override;

  bool Is_Work = false;
};

class Fan final : public Rotate_obj_With_visable {
 public:
  Fan() {
    _rotate = Rotate_pareh::Z;
    SPEED = -100;
  }
};

/// A police beacon.
class Police final : public Spinner {
 public:
  double Siren = 360;  ///< degrees a second

 private:
  Vec3 degrees_a_second() const override { return kForward * Siren; }
};

/// A rescue beacon.
class Sos final : public Spinner {
 public:
  double Speed = 1;  ///< degrees a frame

 private:
  Vec3 degrees_a_second() const override { return kUp * (Speed * kFramesASecond); }
};

/// A quick roller.
class NewBehaviourScript final : public Spinner {
  Vec3 degrees_a_second() const override { return kRight * (10 * kFramesASecond); }
};

/// Keeps a wheel on its hub.
class Wheelpo final : public Component {
  void on_frame() override { object().set_local_position({}); }
};

/// Sways what hangs.
class PingPongRotationZ final : public Component {
 public:
  double maxAngle = 2;  ///< degrees
  double speed = 2;     ///< radians of the sine a second

 private:
  void on_frame() override { object().set_local_euler({0, 0, std::sin(now() * speed) * maxAngle}); }
};

/// Slides or stretches a material's texture.
class RotateMaterial_offsetandtiling final : public Component {
 public:
  MaterialPtr targetMaterial;
  bool rotateOffsetX = false, rotateOffsetY = false, rotateTilingX = false, rotateTilingY = false;
  double rotationSpeed = 1;  ///< a second

 private:
  void on_step() override;
};

/// Holds its object's animator back for a moment, so that a row of them need not move in step.
class tagturnonaniscript final : public Component {
 public:
  double TimeOnAni = 0.3;  ///< seconds

 private:
  void on_enable() override;
  void on_disable() override { cancel_calls(); }
  void turnonani();
};

/// Pushes another object northwards for a while.
class MoveOtherObject final : public Component {
 public:
  Ref<Object> target;
  double speed = 2;  ///< units/s
  double stopAfterSeconds = 15;

 private:
  void on_frame() override;

  double timer = 0;  ///< seconds
};

/// A blackboard that writes a multiplication out for a walker who comes before it.
class class_mathe final : public Component {
  void on_trigger_enter(Collider& other) override;
  Routine write(std::string sum);
};

}  // namespace game
