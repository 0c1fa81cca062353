#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

/// The use counters of `Tools_projects`, with every count logged, and its toast.
namespace Tools_class {
int adad_use(std::string_view key, bool count_this_use);
bool adad_use_mazrab(std::string_view key, int multiple, bool count_this_use);
void Show_ToastMessage(std::string_view message, int longTime);
}  // namespace Tools_class

/// Lets a button show a short toast.
class getacces final : public Component {
 public:
  void ShowAndroidToastMessage(std::string_view message);
};

/// Named timers in real time. Each broadcasts its name + "_TimerTick" to its target.
class TimerMeClass final : public Component {
 public:
  void StartConfigTimer(std::string name, int period_seconds, Ref<Object> target, bool repeats);

 private:
  void on_disable() override { stop_routines(); }
  Routine tick(std::string name, int period_seconds, Ref<Object> target, bool repeats);
};

}  // namespace game
