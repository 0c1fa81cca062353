/*
 * Keeps a table of builders by path and makes object trees from it or from live objects. Building
 * by path goes through one routine, which creates and poses the object, then fills it inside
 * `build`, so nothing wakes half made. `copy_of` runs the template again and pairs old parts with
 * new ones to carry state over, while `clone` needs no template and walks the source itself.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <map>

#include "engine/scene/events.h"
#include "engine/scene/stage_state.h"

namespace engine {
namespace {

// Made on first use, so other files may register during static initialization. `std::less<>`
// allows lookup by `string_view` without making a string.
auto& builders() {
  static std::map<std::string, Builder, std::less<>> registered;
  return registered;
}

Object& make(std::string_view path, Object* parent, const Pose& pose, const Builder& prepare) {
  // Looked up before anything is created, so an unknown path throws and leaves no object behind.
  const auto entry = builders().find(path);
  if (entry == builders().end()) throw std::runtime_error("no template " + std::string(path));
  // "props/tree" gives "tree"; without a slash, `npos` plus 1 wraps to 0 and the whole path is the
  // name.
  Object& object = stage().create(path.substr(path.rfind('/') + 1), parent);
  object.set_local_position(pose.position).set_local_rotation(pose.rotation);
  Stage::set_template_path(object, path);
  build([&] {
    entry->second(object);
    if (prepare) prepare(object);
  });
  return object;
}

void copy_placing(const Object& source, Object& copy) {
  copy.set_local_position(source.local_position()).set_local_rotation(source.local_rotation());
  copy.set_local_scale(source.local_scale()).set_active(source.active_self());
}

/// Pairs each of `sources` with the first unpaired one of `copies` that is `alike`.
template <class T>
void for_each_pair(const auto& sources, const auto& copies, auto alike, auto visit) {
  // Sources A, B, A against copies A, A, C pair the first A with the first and the second with the
  // second; B is skipped.
  std::vector<T*> unpaired;
  for (const auto& copy : copies) unpaired.push_back(&*copy);
  for (const auto& source : sources) {
    const auto twin = std::ranges::find_if(unpaired, [&](const T* copy) { return alike(*source, *copy); });
    if (twin == unpaired.end()) continue;
    visit(*source, **twin);
    unpaired.erase(twin);
  }
}

void carry_over(const Object& source, Object& copy) {
  // Comes before the pairing, so that what the waiting builder makes can find its twins. For a
  // hidden source the copy's builder goes on waiting.
  if (auto* pending = copy.get<BuildWhenShown>(); pending && source.active()) pending->build_now();
  for_each_pair<Component>(
      source.components(), copy.components(),
      [](const Component& a, const Component& b) { return typeid(a) == typeid(b); }, Events::carry_over);
  for_each_pair<Object>(
      source.children(), copy.children(), [](const Object& a, const Object& b) { return a.name() == b.name(); },
      [](const Object& from, Object& to) {
        copy_placing(from, to);
        carry_over(from, to);
      });
}

void clone_into(const Object& source, Object& copy) {
  copy.set_tag(source.tag()).set_layer(source.layer());
  for (const auto& component : source.components()) Events::clone_to(*component, copy);
  for (const Object* child : source.children()) {
    if (child->being_destroyed()) continue;
    Object& child_copy = copy.add_child(child->name());
    copy_placing(*child, child_copy);
    clone_into(*child, child_copy);
  }
}

}  // namespace

void register_template(std::string_view path, Builder builder) { builders()[std::string(path)] = std::move(builder); }

bool has_template(std::string_view path) { return builders().contains(path); }

std::vector<std::string> template_paths() {
  std::vector<std::string> paths;
  for (const auto& [path, builder] : builders()) paths.push_back(path);
  return paths;
}

Object& instantiate(std::string_view path, const Pose& pose, const Builder& prepare) {
  return make(path, nullptr, pose, prepare);
}

Object& instantiate(std::string_view path, Object& parent, const Pose& local_pose, const Builder& prepare) {
  return make(path, &parent, local_pose, prepare);
}

Object& copy_of(const Object& source, const Pose& pose, const Builder& prepare) {
  return instantiate(source.template_path(), pose, [&](Object& copy) {
    // The copy is a root with no parent to scale it, hence `scale()` and not `local_scale()`.
    copy.set_local_scale(source.scale());
    carry_over(source, copy);
    if (prepare) prepare(copy);
  });
}

Object& clone(const Object& source, const Pose& pose) {
  Object& copy = create_object(source.name(), pose).set_local_scale(source.scale());
  build([&] { clone_into(source, copy); });
  return copy;
}

void BuildWhenShown::build_now() {
  // The builder is taken out before it runs, so a second call, even from within the builder, does
  // nothing.
  if (const Builder builder = std::exchange(builder_, {})) build([&] { builder(object()); });
}

void BuildWhenShown::clone_to(Object& copy) const {
  // Once built, the looks are cloned like other parts; handing the builder on as well would make
  // them twice.
  if (builder_) copy.add<BuildWhenShown>(builder_);
}

}  // namespace engine
