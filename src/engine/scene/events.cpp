/*
 * Carries an event from an engine system to the components of one object. Each public function
 * only picks the hook, and `tell` does the walking, the filtering and the guarding. A hook that
 * throws a `std::exception` is logged under its component's name, and the next component is still
 * told.
 */
#include "engine/scene/events.h"

#include "engine/core/guard.h"

namespace engine {

void log_failure(const Component& component, const std::exception& failure) {
  log_failure(describe(component), failure);
}

template <class... Args>
void Events::tell(Object& to, void (Component::*hook)(Args&...), Args&... args) {
  if (!to.active_) return;
  // By index: a hook may add components.
  for (std::size_t i = 0, count = to.components_.size(); i < count; ++i) {
    // The count was taken before the first hook ran, so components added by these hooks miss this
    // event.
    Component& component = *to.components_[i];
    // `created_` is set just before `on_create` and cleared just before `on_destroy`, so no event
    // arrives ahead of the one or after the other.
    if (component.created_) guarded(component, [&] { (component.*hook)(args...); });
  }
}

void Events::message(Object& to, const Message& message) { tell(to, &Component::on_message, message); }
void Events::collision_enter(Object& to, const Collision& hit) { tell(to, &Component::on_collision_enter, hit); }
void Events::collision_stay(Object& to, const Collision& hit) { tell(to, &Component::on_collision_stay, hit); }
void Events::collision_exit(Object& to, const Collision& hit) { tell(to, &Component::on_collision_exit, hit); }
void Events::trigger_enter(Object& to, Collider& other) { tell(to, &Component::on_trigger_enter, other); }
void Events::trigger_stay(Object& to, Collider& other) { tell(to, &Component::on_trigger_stay, other); }
void Events::trigger_exit(Object& to, Collider& other) { tell(to, &Component::on_trigger_exit, other); }
void Events::visible(Object& to) { tell(to, &Component::on_visible); }
void Events::invisible(Object& to) { tell(to, &Component::on_invisible); }
void Events::reparented(Object& to) { tell(to, &Component::on_reparented); }
void Events::relayered(Object& to) { tell(to, &Component::on_relayered); }

}  // namespace engine
