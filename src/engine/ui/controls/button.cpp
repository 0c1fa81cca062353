/*
 * Turns pointer events into held and clicked signals, and builds a sliding switch on top. A button
 * counts as held while at least one pointer is on it, so several fingers make one hold. State is
 * updated before its signal fires, so listeners read the new value.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/draw_list.h"
#include "engine/ui/graphics.h"
#include "engine/ui/screens.h"

namespace engine::ui {
namespace {

constexpr double kHeldGlow = 0.22, kHoverGlow = 0.07;
constexpr double kSwitchTime = 0.12;  ///< seconds

}  // namespace

void Button::on_pointer_down(const Pointer& pointer) {
  if (holders_.insert(pointer.id).second && holders_.size() == 1) held_changed(true);
}

void Button::on_pointer_up(const Pointer& pointer) {
  // An id that is not held, such as one released after `on_disable`, fires nothing.
  if (holders_.erase(pointer.id) && holders_.empty()) held_changed(false);
}

void Button::on_disable() {
  // Pointers may never report their release here, so a hold that was announced is ended now.
  if (!std::exchange(holders_, {}).empty()) held_changed(false);
}

void Button::paint_over_children(DrawList& list) {
  const Image* back = object().get<Image>();
  if (!back || back->color.a <= 0 || !interactable || element().size == Vec2(kFill)) return;
  const double glow = held() ? kHeldGlow : system<Screens>().hovered() == &object() ? kHoverGlow : 0;
  list.fill(element().rect(), back->radius, kWhite.with_alpha(glow));
}

void Toggle::set_on(bool on) {
  // Setting the same value fires nothing, so two toggles that copy each other come to rest.
  if (std::exchange(on_, on) != on) changed(on);
}

void Toggle::on_click() {
  set_on(!on_);
  Button::on_click();
}

void Toggle::paint(DrawList& list) {
  constexpr double kInset = 12;
  // The first paint starts at the current state without sliding. After that a frame of 0.03 s
  // moves it by a quarter.
  const double place = *(knob_place_ = move_towards(knob_place_.value_or(on_), on_, real_frame_time() / kSwitchTime));
  const Vec2 size = element().laid_out_size();
  const Vec2 center{std::min(kInset + kSwitchSize.x / 2, size.x / 2), size.y / 2};
  list.fill(Rect::around(center, kSwitchSize), kRound, lerp(look.track, look.fill, place));
  list.disc(center + Vec2((0.5 - place) * (kSwitchSize.x - kSwitchSize.y), 0), kSwitchSize.y / 2 - 4, look.knob);
}

}  // namespace engine::ui
