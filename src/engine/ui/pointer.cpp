/*
 * Turns the pointers held on a touch area into drags and pinches, and offers free functions that
 * pass on to the router and the screens.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/ui/screens.h"

namespace engine::ui {

void TouchArea::on_pointer_down(const Pointer& pointer) {
  fingers_.push_back(pointer);
  pressed(pointer);
}

void TouchArea::on_drag(const Pointer& pointer) {
  // A pointer that did not go down here is ignored.
  const auto finger = std::ranges::find(fingers_, pointer.id, &Pointer::id);
  if (finger == fingers_.end()) return;
  const auto spread = [&] { return std::max(1.0, distance(fingers_.front().position, fingers_.back().position)); };
  // Taken before the finger is updated: a spread going from 100 to 150 pixels pinches by 1.5. The
  // floor of 1 avoids dividing by zero.
  const double before = spread();
  *finger = pointer;
  if (fingers_.size() == 1) {
    dragged(pointer.moved);
  } else {
    pinched(spread() / before);
  }
}

void TouchArea::on_pointer_up(const Pointer& pointer) {
  // Removed before the signal, so held() is already false for listeners when the last finger
  // lifts.
  std::erase_if(fingers_, [&](const Pointer& finger) { return finger.id == pointer.id; });
  released(pointer);
}

bool TouchArea::on_wheel(double) {
  pinched(input::pinch());
  return true;
}

void send_press(Object& target) { PointerRouter::send_press(target); }
void send_release(Object& target) { PointerRouter::send_release(target); }
void send_click(Object& target) { PointerRouter::send_click(target); }

Object* selected() { return system<Screens>().router.selected.get(); }
void select(Object* object) { system<Screens>().router.selected = object; }

Element* element_at(Vec2 pixel) {
  update_layout();
  return system<Screens>().element_at(pixel);
}

Object* handler_at(Vec2 pixel) {
  update_layout();
  return system<Screens>().handler_at(pixel);
}

}  // namespace engine::ui
