#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// Turns its object by a fixed angle at one request and back at the next, and refuses a request in mid-turn.
class ToggleRotator : public Component {
 public:
  enum Status { OPEND, CLOSED, MOVING };

  Vec3 axis = kRight;         ///< its own
  double rotateDegrees = 60;  ///< it opens by this, and closes by minus this
  double rotateTime = 3;      ///< seconds

  void CloseOrOpen_Click();
  Status Statuse() const { return turned_ < 1 ? MOVING : target_; }

 protected:
  ToggleRotator(std::string_view refusal, bool has_motor, Status status = OPEND)
      : refusal_(refusal), has_motor_(has_motor), target_(status) {}
  void on_disable() override { turn_to(1); }

 private:
  void on_frame() override;
  void turn_to(double share);
  void Set_Statuse_RotateMirore(bool Is_Start);

  std::string_view refusal_;  ///< the toast, if any
  bool has_motor_;
  Status target_;
  double turned_ = 1;  ///< the share of the last turn that is done
};

/// A ramp.
class Rotate_Click_Id final : public ToggleRotator {
 public:
  Rotate_Click_Id() : ToggleRotator("..", true) {}
};

/// A side mirror that folds.
class Mirror_Rotate final : public ToggleRotator {
 public:
  Mirror_Rotate() : ToggleRotator("لطفا صبر کنید آینه ها تنظیم شوند و بعدا کلیک کنید.", true) {}
};

/// A bar that swings out from under the doors.
class doorbar_Rotate final : public ToggleRotator {
 public:
  doorbar_Rotate() : ToggleRotator("...", true) {}
};

/// A door, gate or shade in the city, or a part of a car, that is asked for by its id.
class Rotate_things_inCity_Id final : public ToggleRotator {
 public:
  explicit Rotate_things_inCity_Id(std::string_view id) : ToggleRotator("*", false), Id(id) {}

  std::string Id;

  /// Every active one with that id: in the whole scene, or only below `within`.
  static void toggle_all(std::string_view id, const Object* within = nullptr);
};

/// A rear wing that stands up as an air brake under full braking. In the garage it shows that off when it is fitted.
class Rotate_Darges_spoiler final : public ToggleRotator {
 public:
  Rotate_Darges_spoiler() : ToggleRotator("", false, CLOSED) { rotateTime = 1; }

  void Open() {
    if (Statuse() == CLOSED) CloseOrOpen_Click();
  }
  void Close() {
    if (Statuse() == OPEND) CloseOrOpen_Click();
  }

 private:
  void on_enable() override;
  void on_disable() override;
  void on_step() override;
};

/// Spins its object about its own axis for ever.
class Rotate_OBJ final : public Component {
 public:
  explicit Rotate_OBJ(Vec3 axis = -kUp, double speed = 100) : _rotate(axis), SPEED(speed) {}

  Vec3 _rotate;
  double SPEED;  ///< degrees a second

 private:
  void on_frame() override { object().rotate(_rotate * SPEED * frame_time()); }
};

/// Spins its object about its own y, the faster the faster its car goes.
class RotateBySpeed final : public Component {
  void on_step() override;
};

}  // namespace game
