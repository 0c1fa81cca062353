#pragma once

#include <map>
#include <set>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// What a key or a pad button can do, whatever the player is driving.
enum class KeyRole {
  kNone,  ///< no key works it, but it fades with the others
  kGas,
  kBrake,
  kHandbrake,
  kGetOnOrOff,
  kOption1,
  kOption2,
  kRight,
  kLeft,
  kUp,
  kDown,
};

/// Marks an on-screen button as the one that its role's keys work while it is shown.
class KeyedButton final : public Component {
 public:
  KeyRole role = KeyRole::kNone;
  bool clicks = false;  ///< a key clicks it as it goes down, instead of holding it
};

/// Turns the keyboard and the pad into touches on the shown buttons, so that whatever blocks, holds or covers a button
/// counts for them too: a button that a box or panel comes over lets go, and a key still held takes it again once it
/// is uncovered. Only a car's steering is fed directly.
class KeyControls final : public Component {
 public:
  bool always_steers = false;  ///< otherwise the on-screen steering works while no key does

 private:
  void on_frame() override;
  void on_disable() override;
  /// After the on-screen controls have written their values, and before the car reads them.
  int order() const override { return -1; }

  void Chek_Input();
  /// Holds down what is wanted and can be reached, and nothing else.
  void follow_wanted();
  void steer_car() const;
  void click(KeyRole role);
  void press(KeyRole role, Object& button);
  void release(KeyRole role);

  std::map<KeyRole, Ref<Object>> held_;
  std::set<KeyRole> wanted_;    ///< what the keys and the stick hold, whether or not it can be reached
  KeyRole Ho = KeyRole::kNone;  ///< the direction in which the stick is held
};

/// The gamepad mode, on while its object is active: it takes the vehicles' buttons out of the picture.
class Controler_GamePad final : public Component {
 public:
  Ref<KeyControls> keys;

 private:
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  static void Set_Ui_Alpha(bool Is_Show);

  double timer = 0;  ///< real seconds since the selection was cleared
};

}  // namespace game
