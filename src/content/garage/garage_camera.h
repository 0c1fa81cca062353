#pragma once

#include "content/garage/menu/tuning_places.h"
#include "game/tuning/trailer_camera.h"

#include "content/content.h"

namespace content {

/// Sends the garage's view to a part of the car: the orbit camera outside, or the one that turns in the cabin.
class GarageCamera final : public Component {
 public:
  Ref<UU> outside;
  Ref<DD> inside;

  /// `panel_width` is the units of the screen's right side that the car should stay clear of.
  void show(CarView view, double panel_width);

 private:
  void on_frame() override;

  std::optional<CarView> shown_;
};

/// Both cameras, round a car that stands at the origin, and the surface that turns them.
GarageCamera& add_garage_camera(Object& car);

}  // namespace content
