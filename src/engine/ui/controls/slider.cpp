/*
 * Maps a pointer to a value in a range and back to a knob position. knob_at defines the track for
 * both dragging and painting, so the two agree in each direction the slider can run.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/draw_list.h"
#include "engine/ui/graphics.h"

namespace engine::ui {
namespace {

constexpr double kKnobRadius = 15, kTrackRadius = 5;

}  // namespace

void Slider::set_value(double value) {
  const double before = value_;
  set_value_silently(value);
  if (value_ != before) changed(value_);
}

void Slider::set_value_silently(double value) {
  // Infinite or NaN input leaves the old value as it was.
  if (std::isfinite(value)) value_ = clamp(whole_numbers ? std::nearbyint(value) : value, min, max);
}

void Slider::on_pointer_down(const Pointer& pointer) {
  held_ = true;
  on_drag(pointer);
}

void Slider::on_drag(const Pointer& pointer) {
  const Vec2 way = knob_at(1) - knob_at(0);
  // Projects the pointer onto the track, so movement across it has no effect. With the knob
  // running from x = 15 to 215, a pointer at 115 gives a share of 0.5; shares beyond the ends are
  // clamped by set_value. If both ends coincide, 0 / 0 is NaN and the value stays.
  set_value(lerp(min, max, dot(pointer.local - knob_at(0), way) / dot(way, way)));
}

void Slider::on_pointer_up(const Pointer&) {
  held_ = false;
  released();
}

Vec2 Slider::knob_at(double share) const {
  const Vec2 size = element().laid_out_size();
  // The ends are inset by the knob's radius to keep it within the element, and share 0 is at the
  // bottom, where y is largest.
  if (size.y > size.x) return {size.x / 2, lerp(size.y - kKnobRadius, kKnobRadius, share)};
  const double least = kKnobRadius, most = size.x - kKnobRadius;
  return {element().left_to_right ? lerp(least, most, share) : lerp(most, least, share), size.y / 2};
}

void Slider::paint(DrawList& list) {
  const auto track_to = [&](Vec2 end) {
    // The track's start may lie right of or below its end, hence the min and max.
    return Rect{glm::min(knob_at(0), end), glm::max(knob_at(0), end)}.grown(kTrackRadius);
  };
  const Vec2 knob = knob_at(inverse_lerp(min, max, value_));
  list.fill(track_to(knob_at(1)), kRound, look.track);
  list.fill(track_to(knob), kRound, look.fill);
  list.shadow(Rect::around(knob, Vec2(2 * kKnobRadius)), kRound, held_ ? 14 : 6,
              held_ ? look.fill : kBlack.with_alpha(0.35));
  list.disc(knob, kKnobRadius, look.knob);
}

}  // namespace engine::ui
