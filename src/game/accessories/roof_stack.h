#pragma once

#include "game/accessories/accessory_slots.h"

namespace game {

/// Stands the things fitted on the roof on top of one another, so that a load never buries a sign or a lamp bar. Each
/// selector of the stack rests its items on the top of whatever of the selectors beneath it they would sink into.
class RoofStack final : public Component {
 public:
  /// From the bottom up. Items whose pieces reach below `roof_line` (a height in the car's space) stand where they
  /// were built.
  RoofStack(std::vector<Ref<AccessorySlots>> layers, double roof_line);

 private:
  struct Base {
    Ref<Object> piece;
    Vec3 position;  ///< where it was built, in its parent
  };

  void on_create() override { restack(); }
  void remember(AccessorySlots& layer, int slot);
  const Base* base_of(const Object& piece) const;
  void restack();

  std::vector<Ref<AccessorySlots>> layers_;
  double roof_line_;
  std::vector<Base> bases_;
};

}  // namespace game
