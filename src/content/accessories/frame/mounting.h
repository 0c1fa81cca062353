#pragma once

#include "content/accessories/frame/fitting.h"
#include "game/accessories/accessory_slots.h"

namespace content {

/// The places of one car that accessories hang on.
class CarMounts {
 public:
  explicit CarMounts(Object& car);

  /// Puts a fitting on the car, switched off. A piece whose part has broken off is left out.
  game::AccessorySlots::Objects hang(const Fitting& fitting, std::string_view name) const;
  /// The objects that carry a piece: none, one, or one for each wheel or wiper.
  std::vector<Object*> carriers(Mount mount, Side side = Side::kRight) const;

 private:
  void show_on(Object& object, const Model& model) const;

  Ref<Object> body_;
  std::map<std::string, Ref<Object>, std::less<>> stock_;
};

}  // namespace content
