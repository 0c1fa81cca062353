#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

// Small components that move things.
namespace game {

/// Sways its object about one of its own axes.
class PingPongRotation final : public Component {
 public:
  Vec3 axis = kForward;
  double maxAngle = 2;  ///< degrees
  double speed = 2;     ///< radians of the sine a second

 private:
  void on_start() override { startRotation = object().local_rotation(); }
  void on_frame() override {
    object().set_local_rotation(startRotation * angle_axis(std::sin(now() * speed) * maxAngle, axis));
  }

  Quat startRotation;
};

/// A piece of confetti on a screen.
class Particleuirotateanddown final : public Component {
 public:
  bool Dont_Chenge_Color = false;

 private:
  void on_start() override;
  void on_frame() override;

  int spped_Down = 0;   ///< canvas units a second
  int spped_Rotae = 0;  ///< degrees a second
};

/// Keeps its object turned towards another.
class cam_follow_rotate final : public Component {
 public:
  Ref<Object> Target;

 private:
  void after_frame() override {
    if (Target) object().look_at(Target->position());
  }
};

/// When enabled, breaks the listed parts loose as bodies of their own.
class OnEnable_Add_rigibodys final : public Component {
 public:
  static constexpr double kNone = -1;

  std::vector<Ref<Object>> Objcts_add_rigibodys;
  double Force_Rb = 5;          ///< N·s, upward
  double Mass_Rb = 1;           ///< kg
  double Destroy_Time = kNone;  ///< seconds

 private:
  void on_enable() override;
};

}  // namespace game
