/*
 * Hands a component's requests to the stage, with the component itself as their owner. Enabling
 * goes through `Stage::settle`, which decides on the hooks to run, destruction through
 * `Stage::doom`, and timed calls and routines through the scheduler.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/stage_state.h"

namespace engine {

Component::Component() : serial_(next_serial()) {}

Component::~Component() = default;

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before `Object::adopt` has set the object, the flag alone is kept; adopting settles the
  // component afterwards.
  if (object_) stage().settle(*this);
}

void Component::destroy(double delay) {
  // The delayed call comes back here with delay 0 and so reaches `doom`.
  if (delay > 0) return stage().scheduler.call_anonymously(*this, delay, [this] { destroy(); });
  stage().doom(*this);
}

void Component::call_after(std::string_view name, double delay, std::function<void()> call) {
  stage().scheduler.add_call(*this, name, delay, std::nullopt, std::move(call));
}

void Component::call_every(std::string_view name, double delay, double interval, std::function<void()> call) {
  stage().scheduler.add_call(*this, name, delay, interval, std::move(call));
}

bool Component::is_calling(std::string_view name) const { return stage().scheduler.has_call(*this, name); }

void Component::cancel_call(std::string_view name) { stage().scheduler.cancel_calls(*this, name); }

void Component::cancel_calls() { stage().scheduler.cancel_calls(*this, std::nullopt); }

RoutineId Component::start(Routine routine) {
  // Reads the object, so it cannot be used in a constructor. The empty id returned for an inactive
  // object names no routine.
  return object_->active() ? stage().scheduler.start(*this, std::move(routine)) : RoutineId{};
}

bool Component::is_running(RoutineId routine) const { return stage().scheduler.is_running(routine); }

void Component::stop(RoutineId routine) { stage().scheduler.stop(*this, routine); }

void Component::stop_routines() {
  // `Stage::settle` comes here for components on inactive objects, so having no routines is made
  // cheap.
  if (routine_count_ > 0) stage().scheduler.stop(*this, std::nullopt);
}

std::string describe(const Component& component) {
  const char* mangled = typeid(component).name();
  // `__cxa_demangle` allocates with malloc, hence `free` as the deleter. It gives null on failure,
  // and the mangled name is then used.
  const std::unique_ptr<char, decltype(&std::free)> type(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         &std::free);
  return std::string(type ? type.get() : mangled) + " on " + component.object().name();
}

}  // namespace engine
