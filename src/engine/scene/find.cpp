/*
 * Answers scene-wide look-ups by filtering the index's tables. Each look-up picks a table, by
 * class, name or tag, and `seen` copies out the candidates that pass `is_seen`, stopping early
 * when one is enough. The results are snapshots, except for the list of roots.
 */
#include "engine/scene/find.h"

#include <limits>

#include "engine/scene/stage_state.h"

namespace engine {
namespace {

// More than a vector can hold, so the early stop in `seen` does not happen.
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

bool is_seen(const Object& object, Inactive inactive) {
  // `kInclude` lets inactive objects through, but not those being destroyed.
  return !object.being_destroyed() && (object.active() || inactive == Inactive::kInclude);
}

bool is_seen(const Component& component, Inactive inactive) {
  // A component also counts as going when its object is, even if it was not doomed itself.
  return !component.being_destroyed() && is_seen(component.object(), inactive);
}

// The map is keyed by serial, so the walk goes in order of making. `most` must be at least 1,
// because it is compared after a candidate has been added.
template <class T>
std::vector<T*> seen(const Index::ByAge<T>& candidates, Inactive inactive, std::size_t most) {
  std::vector<T*> found;
  for (const auto& [serial, candidate] : candidates) {
    if (is_seen(*candidate, inactive)) found.push_back(candidate);
    if (found.size() == most) break;
  }
  return found;
}

std::vector<Object*> seen(const Index::ObjectsByText& table, std::string_view text, Inactive inactive,
                          std::size_t most) {
  const auto entry = table.find(text);
  // A text that nobody bears has no entry in the table and gives an empty list.
  return entry == table.end() ? std::vector<Object*>{} : seen(entry->second, inactive, most);
}

template <class T>
T* first(const std::vector<T*>& found) {
  return found.empty() ? nullptr : found.front();
}

}  // namespace

Component* detail::find_first(const std::type_info& type, Object::Test test, Inactive inactive) {
  return first(seen(stage().index.of_type(type, test), inactive, 1));
}

std::vector<Component*> detail::find_all(const std::type_info& type, Object::Test test, Inactive inactive) {
  return seen(stage().index.of_type(type, test), inactive, kAll);
}

Object* find_named(std::string_view name, Inactive inactive) {
  return first(seen(stage().index.by_name(), name, inactive, 1));
}

std::vector<Object*> find_all_named(std::string_view name, Inactive inactive) {
  return seen(stage().index.by_name(), name, inactive, kAll);
}

Object* find_tagged(std::string_view tag, Inactive inactive) {
  return first(seen(stage().index.by_tag(), tag, inactive, 1));
}

std::vector<Object*> find_all_tagged(std::string_view tag, Inactive inactive) {
  return seen(stage().index.by_tag(), tag, inactive, kAll);
}

// A reference rather than a copy, with no filter applied here: do not create, move or reorder
// roots while walking it.
const std::vector<Object*>& root_objects() { return stage().roots(); }

}  // namespace engine
