#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// This device's choices about the speed limit: the sign on the car's tail, and the alarm.
class Speedwarning final : public Component {
 public:
  static constexpr std::string_view kSignKey = "Speedewsaad", kAlarmKey = "sppedalarmdfsfer3";
  static constexpr int kShown = 1, kHidden = 2;

  Ref<Object> Speer1_Obj;

  void show(int item);
  int item() const { return Speer1_Obj->active_self() ? kShown : kHidden; }
  void Save();

  /// 1 on, 0 off.
  static void Save_me(int choice);
  static int Getsave_me();

 private:
  void on_start() override;
};

/// Marks the panel that warns of speeding.
class pnl_AlarmSpeed_warning_ui final : public Component {};

/// Sounds the source beside it, and shows that panel, while its driver is speeding.
class speedchekandalarms final : public Component {
 public:
  static constexpr double kLimit = 196;  ///< km/h; the dashboard reads about 120

 private:
  void on_enable() override;
  void on_disable() override { cancel_calls(); }
  void chek();
};

}  // namespace game
