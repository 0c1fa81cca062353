#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/accessories/selector_table.h"

namespace game {

/// The things that one selector shows and hides. Each is made when it is first needed, and they stay on the car after
/// the selector itself has gone.
class AccessorySlots final : public Component {
 public:
  /// One slot may lie on several parts of the car, such as both doors. The first object stands for it.
  using Objects = std::vector<Ref<Object>>;

  AccessorySlots(const SelectorRow& row, std::function<Objects(int slot)> make) : row(row), make_(std::move(make)) {}

  const SelectorRow& row;
  /// A slot has just been made, and is not shown yet: the moment to add working parts to it.
  Signal<int, Object&> slot_made;
  /// After each switch.
  Signal<> switched;

  /// Shows exactly these. A slot that has been destroyed is skipped.
  void show(const std::vector<int>& slots);
  bool is_shown(int slot) const;
  std::vector<int> shown() const;
  /// Makes the slot if need be; null once it has been destroyed.
  Object* slot_object(int slot) { return objects_of(slot).front().get(); }
  /// Every object of the slot, made if need be.
  const Objects& objects(int slot) { return objects_of(slot); }

 private:
  void carry_over(const Component& source) override { show(static_cast<const AccessorySlots&>(source).shown()); }
  const Objects& objects_of(int slot);

  std::function<Objects(int slot)> make_;
  std::map<int, Objects> made_;
};

/// The object of a car that carries its selectors, each on a child of the selector's name.
inline constexpr std::string_view kAccessoriesName = "Accessories";

/// Null on a car without that selector.
AccessorySlots* slots_on(const Object& car, std::string_view selector);
/// Whether that slot is on; false on a car without the selector.
bool is_fitted(const Object& car, std::string_view selector, int slot);

}  // namespace game
