/*
 * Ties elements, widgets and canvases to the shared Screens system, which lists a canvas while it
 * is enabled.
 */
#include "engine/ui/element.h"

#include "engine/device/input.h"
#include "engine/ui/screens.h"

namespace engine::ui {

Rect Element::screen_rect() const {
  // The upright box round a turned rectangle: 100 by 50 units, turned 90 degrees at one pixel a
  // unit, gives 50 by 100.
  const Vec2 reach = glm::abs(placement_.axes[0]) * laid_out_size_.x + glm::abs(placement_.axes[1]) * laid_out_size_.y;
  return Rect::around(placement_.to_screen(laid_out_size_ / 2), reach);
}

Element& Widget::element() const {
  if (!element_) element_ = object().get_or_add<Element>();
  return *element_;
}

void Canvas::on_enable() {
  element().size = Vec2(kFill);
  system<Screens>().add(*this);
}

void Canvas::on_disable() { system<Screens>().remove(*this); }

void update_layout() { system<Screens>().lay_out(); }

double canvas_scale() {
  // A 2560 by 1080 window gives ratios 2 and 1.5; the smaller keeps the whole design size in view.
  const Vec2 scale = glm::max(input::screen_size(), 1.0) / kDesignSize;
  return std::min(scale.x, scale.y);
}

void set_screens_drawn(bool drawn) { system<Screens>().drawn = drawn; }

}  // namespace engine::ui
