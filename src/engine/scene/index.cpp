/*
 * Keeps objects by name and tag, and components by class, up to date as they come and go. A class
 * query is answered from a stored set of matches; new queries and new classes are matched against
 * each other just once, by `match_new_queries`.
 */
#include "engine/scene/index.h"

namespace engine {

void Index::add(Object& object) {
  by_name_[object.name_].emplace(object.serial_, &object);
  // Untagged objects stay out, so looking for an empty tag finds nothing.
  if (!object.tag_.empty()) by_tag_[object.tag_].emplace(object.serial_, &object);
}

void Index::remove(Object& object) {
  // Looks under the present text, so an object must be removed before its name or tag changes.
  // Emptied entries go too, lest unused names pile up.
  const auto take_out = [&](ObjectsByText& table, const std::string& text) {
    const auto entry = table.find(text);
    if (entry != table.end() && entry->second.erase(object.serial_) && entry->second.empty()) table.erase(entry);
  };
  take_out(by_name_, object.name_);
  take_out(by_tag_, object.tag_);
}

void Index::add(Component& component) {
  Class& kind = classes_[typeid(component)];
  match_new_queries(kind, component);
  kind.members.emplace(component.serial_, &component);
  for (Query* query : kind.queries) query->matches.emplace(component.serial_, &component);
}

void Index::remove(Component& component) {
  // `typeid` needs the whole component: call this before its destructor starts.
  Class& kind = classes_[typeid(component)];
  kind.members.erase(component.serial_);
  for (Query* query : kind.queries) query->matches.erase(component.serial_);
}

const Index::ByAge<Component>& Index::of_type(const std::type_info& type, Object::Test test) {
  const auto [entry, is_new] = queries_.try_emplace(type, Query{test, {}});
  if (is_new) {
    // Pointers to values of an `unordered_map` survive rehashing, so the query can be kept by
    // address.
    queries_in_order_.push_back(&entry->second);
    for (auto& [name, kind] : classes_) {
      // One member can speak for its class. A class without members catches up when its next one
      // is added.
      if (!kind.members.empty()) match_new_queries(kind, *kind.members.begin()->second);
    }
  }
  return entry->second.matches;
}

void Index::match_new_queries(Class& kind, const Component& sample) {
  // With three queries and two tried, just the third is tested here.
  for (; kind.queries_tried < queries_in_order_.size(); ++kind.queries_tried) {
    Query* query = queries_in_order_[kind.queries_tried];
    if (!query->test(sample)) continue;
    kind.queries.push_back(query);
    query->matches.insert(kind.members.begin(), kind.members.end());
  }
}

}  // namespace engine
