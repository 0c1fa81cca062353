/*
 * Takes objects and components from creation through waking and sleeping to burial. `settle`
 * compares what a component should be with what it is and runs the hooks in between; activation,
 * enabling and the end of a build all lead there. Destruction has two stages: `doom` marks and
 * queues, and `bury_doomed` later runs the farewell hooks and frees. Hooks may call back into any
 * of this, so flags are changed before a hook runs and queues are emptied before they are walked.
 */
#include <algorithm>

#include "engine/scene/events.h"
#include "engine/scene/stage_state.h"

namespace engine {

Object& Stage::create(std::string_view name, Object* parent) {
  std::unique_ptr<Object> owned(new Object(name));
  Object& object = *owned;
  objects_.emplace(&object, std::move(owned));
  if (parent) {
    object.parent_ = parent;
    object.layer_ = parent->layer_;
    object.active_ = parent->active_;
    // Whatever is made beneath a dying parent is dying too.
    object.doomed_ = parent->doomed_;
  }
  siblings_of(object).push_back(&object);
  index.add(object);
  return object;
}

void Stage::build(const std::function<void()>& builder) {
  ++build_depth_;
  std::exception_ptr failure;
  try {
    builder();
  } catch (...) {
    failure = std::current_exception();
  }
  // Builds nest, and the outermost one does the waking. It does so even after a failure, so
  // components made before the throw still wake, and the exception goes on afterwards.
  if (--build_depth_ == 0) {
    for (const auto& component : std::exchange(unwoken_, {})) {
      if (component) settle(*component);
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void Stage::settle(Component& component) {
  const Object& object = *component.object_;
  // Asked afresh each time, since `on_create` may disable the component or deactivate its object.
  const auto should_run = [&] { return object.active_ && component.enabled_; };
  if (!object.active_) component.stop_routines();
  if (component.running_ && !should_run()) {
    component.running_ = false;
    guarded(component, [&] { component.on_disable(); });
    return;
  }
  if (!object.active_ || component.running_) return;
  // One component may be queued twice; settling it again changes nothing once its state is right.
  if (build_depth_ > 0) return unwoken_.push_back(component);

  if (!std::exchange(component.created_, true)) guarded(component, [&] { component.on_create(); });
  // If `on_create` switches the component off and on again, a nested `settle` has already started
  // it. The second test keeps it from being enlisted and enabled twice.
  if (should_run() && !component.running_) {
    component.running_ = true;
    enlist(component);
    guarded(component, [&] { component.on_enable(); });
  }
}

void Stage::settle(Object& subtree) {
  // By index, and over a copy: a hook may add components and move children.
  for (std::size_t i = 0; i < subtree.components_.size(); ++i) settle(*subtree.components_[i]);
  for (Object* child : std::vector(subtree.children_)) {
    if (child->active_self_) settle(*child);
  }
}

void Stage::doom(Object& subtree) {
  // `condemned_` means doomed in its own right, `doomed_` also covers doom from an ancestor. Only
  // the first queues a subtree.
  if (std::exchange(subtree.condemned_, true)) return;
  inherit_doom(subtree);
  doomed_objects_.push_back(subtree);
}

void Stage::inherit_doom(Object& subtree) {
  const bool doomed = subtree.condemned_ || (subtree.parent_ && subtree.parent_->doomed_);
  // Where the answer stays the same, the children already agree with it, so the walk can stop.
  if (std::exchange(subtree.doomed_, doomed) == doomed) return;
  for (Object* child : subtree.children_) inherit_doom(*child);
}

void Stage::doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) doomed_components_.push_back(component);
}

void Stage::retire(Component& component) {
  component.enabled_ = false;
  settle(component);
}

void Stage::say_goodbye(Component& component) {
  // Clearing the flag first means that `on_destroy` runs at most once, and not at all without an
  // `on_create`.
  if (std::exchange(component.created_, false)) guarded(component, [&] { component.on_destroy(); });
}

void Stage::bury_doomed() {
  // Farewell hooks may doom more, so this goes on until both queues stay empty.
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    for (const auto& component : std::exchange(doomed_components_, {})) {
      if (!component) continue;
      retire(*component);
      say_goodbye(*component);
      // Must come before the erasing below, which frees the component.
      index.remove(*component);
      std::erase_if(component->object_->components_,
                    [gone = component.get()](const auto& c) { return c.get() == gone; });
    }

    // All are disabled before any is told of its end, and all are told before any is freed.
    const auto subtrees = std::exchange(doomed_objects_, {});
    for (const auto& subtree : subtrees) {
      if (subtree) subtree->set_active(false);
    }
    for (const auto& subtree : subtrees) {
      if (!subtree) continue;
      subtree->for_each_in_subtree([](Object& each) {
        for (std::size_t i = 0; i < each.components_.size(); ++i) say_goodbye(*each.components_[i]);
      });
    }
    for (const auto& subtree : subtrees) {
      // A subtree doomed along with its ancestor may have been freed in the ancestor's turn.
      if (!subtree) continue;
      std::erase(siblings_of(*subtree), subtree.get());
      free(*subtree);
    }
  }
}

void Stage::free(Object& subtree) {
  // The list is emptied first, so children need not take themselves out of it.
  for (Object* child : std::exchange(subtree.children_, {})) free(*child);
  while (!subtree.components_.empty()) {
    // Newest first, and already off the object when its destructor runs at the end of the loop
    // body.
    const std::unique_ptr<Component> last = std::move(subtree.components_.back());
    subtree.components_.pop_back();
    index.remove(*last);
    last->expire();
  }
  index.remove(subtree);
  // This frees the object itself; nothing may touch `subtree` afterwards.
  objects_.erase(&subtree);
}

void Stage::clear_scene() {
  // A goodbye may leave something new behind, and that belongs to the old scene too.
  const auto goes = [](const Object* root) { return !root->kept_; };
  while (std::ranges::any_of(roots_, goes)) {
    for (Object* root : roots_) {
      if (goes(root)) doom(*root);
    }
    bury_doomed();
  }
}

void Stage::shut_down() {
  while (!roots_.empty()) {
    // Kept roots go too. The outer loop catches any that farewell hooks make meanwhile.
    for (Object* root : roots_) root->kept_ = false;
    clear_scene();
  }
  scheduler.sweep();
  systems_in_order_.clear();
  while (!systems_.empty()) {
    const std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
  }
}

}  // namespace engine
