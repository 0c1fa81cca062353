/*
 * Turns a held pointer into a stick position and writes it to the named input axes. Pressing,
 * dragging and letting go all pass through set_value, so the stored value and the axes change
 * together.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/device/input.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {
namespace {

constexpr double kKnobShare = 0.42;  ///< of the radius

}  // namespace

void Joystick::on_pointer_down(const Pointer& pointer) {
  held_ = true;
  on_drag(pointer);
}

void Joystick::on_drag(const Pointer& pointer) {
  if (!held_) return;
  const Rect rect = element().rect();
  // The centre doubles as half the size, so the rectangle has to start at zero. On a 200 by 200
  // element a touch at (150, 50) gives (0.5, 0.5), as y is flipped to point up.
  const Vec2 way = (pointer.local - rect.center()) / rect.center() * Vec2(1, -1);
  set_value(length(way) > 1 ? normalized(way) : way);
}

void Joystick::on_pointer_up(const Pointer&) {
  // Disabling comes here too, and the exchange keeps a stick that isn't held from zeroing axes
  // that something else may write.
  if (std::exchange(held_, false)) set_value({});
}

void Joystick::set_value(Vec2 value) {
  value_ = value;
  if (!horizontal_axis.empty()) input::set_axis(horizontal_axis, value.x);
  if (!vertical_axis.empty()) input::set_axis(vertical_axis, value.y);
}

void Joystick::paint(DrawList& list) {
  const Vec2 center = element().rect().center();
  const double radius = std::min(center.x, center.y);
  list.disc(center, radius, look.track);
  list.arc(center, radius, 2, 0, 360, look.knob.with_alpha(0.25));
  for (const double angle : {0, 90, 180, 270})
    list.arc(center, radius - 10, 4, angle - 9, angle + 9, look.knob.with_alpha(0.55));
  // At full throw 0.58 of the radius plus the knob's own 0.42 just reaches the rim.
  const Vec2 knob = center + value_ * Vec2(1, -1) * radius * (1 - kKnobShare);
  list.shadow(Rect::around(knob, Vec2(2 * radius * kKnobShare)), radius, 10, kBlack.with_alpha(0.3));
  list.disc(knob, radius * kKnobShare, held_ ? look.fill : look.knob.with_alpha(0.85));
}

}  // namespace engine::ui
