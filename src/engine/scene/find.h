#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/object.h"

// Look-ups over the whole scene. They are indexed, give the oldest first, and skip what is being destroyed.
namespace engine {

namespace detail {
Component* find_first(const std::type_info& type, Object::Test test, Inactive inactive);
std::vector<Component*> find_all(const std::type_info& type, Object::Test test, Inactive inactive);
}  // namespace detail

/// A component of that class or a subclass, enabled or not; null if there is none.
template <class T>
T* find(Inactive inactive = Inactive::kSkip) {
  return static_cast<T*>(detail::find_first(typeid(T), Object::is<T>, inactive));
}

template <class T>
std::vector<T*> find_all(Inactive inactive = Inactive::kSkip) {
  return Object::cast_all<T>(detail::find_all(typeid(T), Object::is<T>, inactive));
}

Object* find_named(std::string_view name, Inactive inactive = Inactive::kSkip);
std::vector<Object*> find_all_named(std::string_view name, Inactive inactive = Inactive::kSkip);
Object* find_tagged(std::string_view tag, Inactive inactive = Inactive::kSkip);
std::vector<Object*> find_all_tagged(std::string_view tag, Inactive inactive = Inactive::kSkip);
const std::vector<Object*>& root_objects();

}  // namespace engine
