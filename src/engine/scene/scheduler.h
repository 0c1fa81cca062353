#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Holds every delayed call and routine, and runs those that are due.
class Scheduler {
 public:
  void add_call(Component& owner, std::string_view name, double delay, std::optional<double> interval,
                std::function<void()> call);
  /// A call that cannot be cancelled; it dies with `owner`.
  void call_anonymously(const Tracked& owner, double delay, std::function<void()> call);
  bool has_call(const Component& owner, std::string_view name) const;
  /// No name means all of them.
  void cancel_calls(const Component& owner, std::optional<std::string_view> name);

  RoutineId start(Component& owner, Routine routine);
  bool is_running(RoutineId id) const;
  /// No id means all of them.
  void stop(Component& owner, std::optional<RoutineId> id);

  /// When in the frame routines are looked at.
  enum class Moment { kStep, kFrame, kDrawn };
  void run_calls();
  void run_routines(Moment moment);
  /// Frees what has ended. Not to be called from inside a call or a routine.
  void sweep();

 private:
  struct Call {
    Ref<const Tracked> owner;  ///< emptied when the call is over
    Component* component;      ///< null for an anonymous call
    std::string name;
    double due;  ///< seconds of game time
    std::optional<double> interval;
    std::uint64_t made_in_frame;
    std::function<void()> run;
  };
  struct Running {
    RoutineId id;
    Ref<Component> owner;  ///< emptied when the routine is over
    Routine routine;
    Wait wait;
    std::uint64_t waiting_since_frame = 0;
  };

  static bool is_due(const Running& running, Moment moment);
  static void advance(Running& running);
  static void finish(Running& running);

  // Held by pointer, because one that is running may add others.
  std::vector<std::unique_ptr<Call>> calls_;
  std::vector<std::unique_ptr<Running>> routines_;
};

}  // namespace engine
