/*
 * Makes a selector's slots on demand, keeps them by number and switches them by setting their
 * objects active or not. Showing makes what is lacking, then walks all slots made so far, so those
 * not listed go off.
 */
#include "game/accessories/accessory_slots.h"

#include <algorithm>

namespace game {

const AccessorySlots::Objects& AccessorySlots::objects_of(int slot) {
  if (!made_.contains(slot)) {
    build([&] {
      // Stored before the signal, so a handler that asks for this slot finds it instead of making
      // it again. The maker must return at least one entry, as the first is read unchecked.
      const Objects& objects = made_[slot] = make_(slot);
      if (objects.front()) slot_made(slot, *objects.front());
    });
  }
  return made_.at(slot);
}

void AccessorySlots::show(const std::vector<int>& slots) {
  for (const int slot : slots) objects_of(slot);
  for (const auto& [slot, objects] : made_) {
    // The slots hang elsewhere on the car, but go off with this object all the same.
    const bool on = object().active_self() && std::ranges::count(slots, slot) > 0;
    for (const Ref<Object>& each : objects) set_active(each, on);
  }
  switched();
}

// Asks the first object alone, and its own switch, not whether its parents are active.
bool AccessorySlots::is_shown(int slot) const {
  const auto found = made_.find(slot);
  return found != made_.end() && found->second.front() && found->second.front()->active_self();
}

std::vector<int> AccessorySlots::shown() const {
  std::vector<int> slots;
  for (const auto& [slot, objects] : made_) {
    if (is_shown(slot)) slots.push_back(slot);
  }
  return slots;
}

AccessorySlots* slots_on(const Object& car, std::string_view selector) {
  const Object* all = car.find_child(kAccessoriesName);
  const Object* own = all ? all->find_child(selector) : nullptr;
  return own ? own->get<AccessorySlots>() : nullptr;
}

bool is_fitted(const Object& car, std::string_view selector, int slot) {
  const AccessorySlots* slots = slots_on(car, selector);
  return slots && slots->is_shown(slot);
}

}  // namespace game
