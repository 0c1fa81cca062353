#pragma once

#include <exception>

#include "engine/scene/object.h"

namespace engine {

void log_failure(const Component& component, const std::exception& failure);

/// Runs one callback of a component. A failure is logged with the component's name and abandons only that callback.
void guarded(const Component& component, auto&& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    log_failure(component, failure);
  }
}

/// How the engine's systems reach the hooks of an active object's components, disabled ones included.
class Events {
 public:
  static void message(Object& to, const Message& message);
  static void collision_enter(Object& to, const Collision& collision);
  static void collision_stay(Object& to, const Collision& collision);
  static void collision_exit(Object& to, const Collision& collision);
  static void trigger_enter(Object& to, Collider& other);
  static void trigger_stay(Object& to, Collider& other);
  static void trigger_exit(Object& to, Collider& other);
  static void visible(Object& to);
  static void invisible(Object& to);
  static void reparented(Object& to);
  static void relayered(Object& to);
  static void clone_to(const Component& source, Object& copy) { source.clone_to(copy); }
  static void carry_over(const Component& source, Component& copy) { copy.carry_over(source); }

 private:
  template <class... Args>
  static void tell(Object& to, void (Component::*hook)(Args&...), Args&... args);
};

}  // namespace engine
