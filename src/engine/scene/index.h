#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/object.h"

namespace engine {

/// The tables behind the look-ups of find.h.
class Index {
 public:
  template <class T>
  using ByAge = std::map<std::uint64_t, T*>;
  using ObjectsByText = std::map<std::string, ByAge<Object>, std::less<>>;

  void add(Object& object);
  void remove(Object& object);
  void add(Component& component);
  void remove(Component& component);

  const ObjectsByText& by_name() const { return by_name_; }
  const ObjectsByText& by_tag() const { return by_tag_; }
  /// Every component that passes `test`, which must depend only on the class. Kept up to date from the first call on.
  const ByAge<Component>& of_type(const std::type_info& type, Object::Test test);

 private:
  struct Query {
    Object::Test test;
    ByAge<Component> matches;
  };
  struct Class {
    ByAge<Component> members;
    std::vector<Query*> queries;  ///< those that this class passes
    std::size_t queries_tried = 0;
  };

  void match_new_queries(Class& kind, const Component& sample);

  ObjectsByText by_name_;
  ObjectsByText by_tag_;
  std::unordered_map<std::type_index, Class> classes_;
  std::unordered_map<std::type_index, Query> queries_;
  std::vector<Query*> queries_in_order_;
};

}  // namespace engine
