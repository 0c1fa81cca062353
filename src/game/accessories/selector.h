#pragma once

#include "game/accessories/accessory_slots.h"

namespace game {

/// The garage's way to store a choice.
namespace Save_Manage {
void Save_Apshen(std::string_view namesave, int adad);
}

/// Chooses one item for one part of the car: shows what the car's owner saved, and answers the garage's buttons.
class Selector : public Component {
 public:
  explicit Selector(AccessorySlots& slots) : row(slots.row), slots_(slots) {}

  const SelectorRow& row;

  /// What an item's button does: shows it, and stores nothing.
  void pick(int item);
  /// Stores the item number.
  void Save();
  /// The item last picked or read on any car, which is what `Save` stores. 0 is none, and a number that was read stays
  /// as it is even when it names no item.
  int item() { return number(); }
  /// Does a read that is still waiting for its delay now.
  void finish_reading();
  /// Whether its buttons store their choice themselves.
  virtual bool stores_at_once() const { return false; }

 protected:
  /// Changes nothing for a number that is no item.
  void show(int item);
  /// For the car's owner, or for this device.
  int stored_value() const;
  virtual int& number();
  /// Shows what was saved.
  virtual void apply_saved();
  virtual void after_pick(int /*item*/) {}
  virtual void store();

  void cancel_reading();

 private:
  void on_enable() override;
  void on_start() override;
  void read_later();
  void Start1();

  Ref<AccessorySlots> slots_;
  bool has_read_ = false;
};

/// Null on a car without that selector, and once it has removed itself.
Selector* selector_on(const Object& car, std::string_view name);

/// What a car's creator has saved for a selector, whether or not the selector is still on the car.
int saved_item(std::string_view selector, std::string_view creator);

}  // namespace game
