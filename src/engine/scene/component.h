#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;
struct Collision;

/// A call by name, to whichever components listen for it. See `Object::send`.
struct Message {
  std::string_view name;
  int number = 0;
  std::vector<std::string> texts;
  Ref<Object> object;
};

/// Names a running routine; the default names none.
enum class RoutineId : std::uint64_t {};

/// One piece of behaviour on an object. Subclasses override the private hooks that they need.
class Component : public Tracked {
 public:
  virtual ~Component();

  /// Not yet known in a constructor: use `on_create`.
  Object& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled, on an object that is active in the scene, and told so by `on_enable`.
  bool running() const { return running_; }

  /// Takes this component off its object at the frame's end, or `delay` seconds later.
  void destroy(double delay = 0);
  bool being_destroyed() const { return doomed_; }

  /// Delayed and repeating calls stack, fire while disabled or inactive too, and die with the component. Times are
  /// seconds of game time; delay 0 is the next frame.
  void call_after(std::string_view name, double delay, std::function<void()> call);
  void call_every(std::string_view name, double delay, double interval, std::function<void()> call);
  template <class Self, class Result>
  void call_after(std::string_view name, double delay, Result (Self::*method)()) {
    call_after(name, delay, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  template <class Self, class Result>
  void call_every(std::string_view name, double delay, double interval, Result (Self::*method)()) {
    call_every(name, delay, interval, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  bool is_calling(std::string_view name) const;
  void cancel_call(std::string_view name);
  void cancel_calls();

  /// Runs the routine now, up to its first wait. It survives disabling and dies when the object is deactivated; on an
  /// inactive object it does not start.
  RoutineId start(Routine routine);
  bool is_running(RoutineId routine) const;
  void stop(RoutineId routine);
  /// A routine that calls this still runs to its next wait.
  void stop_routines();

 protected:
  Component();

 private:
  friend class Events;
  friend class Index;
  friend class Object;
  friend class Scheduler;
  friend class Stage;

  enum Phase : std::uint8_t { kStep, kFrame, kAfterFrame, kPhaseCount };

  /// At the object's first activation, even when disabled, and after its builder has finished.
  virtual void on_create() {}
  virtual void on_enable() {}
  /// Once, before the first frame or step in which the component is running.
  virtual void on_start() {}
  // A component that does not override one of these three is dropped from that list after the first call.
  virtual void on_step() { idle_phases_ |= 1 << kStep; }
  virtual void on_frame() { idle_phases_ |= 1 << kFrame; }
  virtual void after_frame() { idle_phases_ |= 1 << kAfterFrame; }
  virtual void on_disable() {}
  /// Only if `on_create` ran. Everything that is destroyed with it can still be used.
  virtual void on_destroy() {}
  /// Lower goes first within a step, a frame or an after-frame; equals go in the order of their making.
  virtual int order() const { return 0; }

  // These reach disabled components too.
  virtual void on_message(const Message&) {}
  virtual void on_collision_enter(const Collision&) {}
  virtual void on_collision_stay(const Collision&) {}
  virtual void on_collision_exit(const Collision&) {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_visible() {}
  virtual void on_invisible() {}
  /// The object or an ancestor has a new parent.
  virtual void on_reparented() {}
  /// The object's layer has changed.
  virtual void on_relayered() {}
  /// After `Object::watch_pose`: the world pose has changed since it was last read. Only take note; read it later.
  virtual void on_moved() {}

  /// For `clone`: adds a plain copy of this component to `copy`. Only looks and shapes do.
  virtual void clone_to(Object& /*copy*/) const {}
  /// For `copy_of`: takes over what changed at run time in `source`, which is of this same class.
  virtual void carry_over(const Component& /*source*/) {}

  Object* object_ = nullptr;
  std::uint64_t serial_;
  int routine_count_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  std::uint8_t idle_phases_ = 0;
  std::uint8_t listed_phases_ = 0;
};

/// "Barrier on Gate": for log lines.
std::string describe(const Component& component);

}  // namespace engine
