/*
 * Holds the object tree: its names, switches, parents and searches. A change is written here first
 * and then handed to the stage, which settles the components concerned, or to `Events`, which
 * tells them. `active_` is the object's own switch combined with its parent's state, and `doomed_`
 * is inherited likewise, so both must be worked out again when the parent changes.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/events.h"
#include "engine/scene/stage_state.h"

namespace engine {

Object::Object(std::string_view name) : name_(name), serial_(next_serial()) {}

Object::~Object() = default;

Object& create_object(std::string_view name, const Pose& pose) { return stage().create(name, nullptr).set_pose(pose); }

void build(const std::function<void()>& builder) { stage().build(builder); }

Object& Object::set_name(std::string_view name) {
  // Out under the old name and in under the new: the index finds the entry by the name the object
  // has at that moment.
  stage().index.remove(*this);
  name_ = name;
  stage().index.add(*this);
  return *this;
}

Object& Object::set_tag(std::string_view tag) {
  stage().index.remove(*this);
  tag_ = tag;
  stage().index.add(*this);
  return *this;
}

Object& Object::set_layer(int layer) {
  // `exchange` gives the former layer, so setting the same one again tells nobody.
  if (std::exchange(layer_, layer) != layer) Events::relayered(*this);
  return *this;
}

Object& Object::set_layer_of_subtree(int layer) {
  for_each_in_subtree([layer](Object& each) { each.set_layer(layer); });
  return *this;
}

Object& Object::set_active(bool active) {
  if (active_self_ == active) return *this;
  active_self_ = active;
  const bool was_active = active_;
  // First the flags of the whole subtree, then the hooks, so that a hook sees the final state of
  // objects below it.
  update_active();
  // An ancestor that is being switched off just now would pass this object by from here on.
  if (active_ != was_active || !active) stage().settle(*this);
  return *this;
}

void Object::update_active() {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  // Children depend on this flag alone, so when it stays the same there is nothing to do below.
  if (active == active_) return;
  active_ = active;
  for (Object* child : children_) child->update_active();
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

Object& Object::add_child(std::string_view name, Vec3 local_position, Vec3 local_euler) {
  Object& child = stage().create(name, this);
  child.local_position_ = local_position;
  if (local_euler != Vec3{}) child.local_rotation_ = engine::euler(local_euler);
  return child;
}

void Object::set_parent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  // A loop of parents would make `root` and the other walks up the tree endless.
  if (parent && parent->is_within(*this)) throw std::logic_error(name_ + " cannot be put inside itself");
  // Read before the parent changes, because both depend on it.
  const Pose pose_before = pose();
  const Vec3 scale_before = scale();
  // `siblings_of` goes by the present parent, so the old list is left before `parent_` changes and
  // the new one joined after.
  std::erase(stage().siblings_of(*this), this);
  parent_ = parent;
  stage().siblings_of(*this).push_back(this);
  pose_written();
  if (keep == Keep::kWorldPose) {
    set_pose(pose_before);
    const Vec3 scale_now = scale();
    // A child of scale 2 put under a parent of scale 4 would measure 8; 2 * 2 / 8 makes its local
    // scale 0.5, and so 2 again in the world. A product of zero or less leaves the local scale
    // alone, which also avoids dividing by zero.
    if (scale_now.x * scale_now.y * scale_now.z > 0) set_local_scale(local_scale_ * scale_before / scale_now);
  }
  // Destruction goes with the parent: a child that is taken out in time is spared.
  Stage::inherit_doom(*this);
  // Flags, then waking or sleeping, then the news of the move, so components that this wakes hear
  // `on_reparented` as well.
  update_active();
  stage().settle(*this);
  for_each_in_subtree(Events::reparented, Inactive::kSkip);
}

void Object::set_sibling_index(int index) {
  std::vector<Object*>& siblings = stage().siblings_of(*this);
  std::erase(siblings, this);
  // The object is already out of the list: of three siblings two are left, so the index is held to
  // 0..2, and 9 puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::is_within(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

Object* Object::find_child(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : children_) {
    // Without a slash `substr` takes the whole path.
    if (child->doomed_ || child->name_ != path.substr(0, slash)) continue;
    // The first living child of that name decides. For "a/b", a second "a" is not searched when
    // the first has no "b".
    return slash == std::string_view::npos ? child : child->find_child(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::find_descendant(std::string_view name) const {
  // Depth first: all that is below one child is searched before its next sibling.
  for (Object* child : children_) {
    if (child->doomed_) continue;
    if (child->name_ == name) return child;
    if (Object* found = child->find_descendant(name)) return found;
  }
  return nullptr;
}

// For descendants that must exist: throws where `find_descendant` gives null.
Object& Object::descendant(std::string_view name) const {
  if (Object* found = find_descendant(name)) return *found;
  throw std::logic_error(name_ + " has no " + std::string(name));
}

void Object::for_each_in_subtree(const std::function<void(Object&)>& visit, Inactive inactive) {
  visit(*this);
  // A copy, so `visit` may add, move or reorder children. Those added to this object meanwhile are
  // not visited.
  for (Object* child : std::vector(children_)) {
    if (child->active_self_ || inactive == Inactive::kInclude) child->for_each_in_subtree(visit, inactive);
  }
}

Component& Object::adopt(Component* owned) {
  // Takes ownership. The object is set before indexing and settling, because `settle` and the
  // hooks it runs rely on it. During a build the hooks wait for its end.
  Component& component = *components_.emplace_back(owned);
  component.object_ = this;
  stage().index.add(component);
  stage().settle(component);
  return component;
}

Component* Object::first_match(Test test) const {
  for (const auto& component : components_) {
    // Disabled components match too; only those doomed themselves are passed over.
    if (!component->doomed_ && test(*component)) return component.get();
  }
  return nullptr;
}

Component* Object::first_match_below(Test test, Inactive inactive) const {
  // The object's own components come before those below. The inactive filter applies to children,
  // not to the object where the search starts.
  if (Component* found = first_match(test)) return found;
  for (const Object* child : children_) {
    if (child->doomed_ || (!child->active_self_ && inactive == Inactive::kSkip)) continue;
    if (Component* found = child->first_match_below(test, inactive)) return found;
  }
  return nullptr;
}

Component* Object::first_match_above(Test test) const {
  Component* found = first_match(test);
  // Goes up as far as the root, whether or not the objects on the way are active.
  return found || !parent_ ? found : parent_->first_match_above(test);
}

// Adds to `found` without clearing it, in the order in which `first_match_below` searches.
void Object::collect_below(Test test, Inactive inactive, std::vector<Component*>& found) const {
  for (const auto& component : components_) {
    if (!component->doomed_ && test(*component)) found.push_back(component.get());
  }
  for (const Object* child : children_) {
    if (child->doomed_ || (!child->active_self_ && inactive == Inactive::kSkip)) continue;
    child->collect_below(test, inactive, found);
  }
}

void Object::send(const Message& message) { Events::message(*this, message); }

void Object::broadcast(const Message& message) {
  for_each_in_subtree([&](Object& each) { each.send(message); }, Inactive::kSkip);
}

void Object::destroy(double delay) {
  // The delayed call comes back with delay 0. Until then the object is not marked, and look-ups
  // still find it.
  if (delay > 0) return stage().scheduler.call_anonymously(*this, delay, [this] { destroy(); });
  stage().doom(*this);
}

}  // namespace engine
