/*
 * Keeps a colour as hue, saturation and value, and lets the pointer change it on a field or a
 * strip. Presses and drags end in one setter that limits the values and fires `changed`. Keeping
 * the three numbers, not the colour, saves the hue when the colour turns grey or black.
 */
#include "engine/ui/controls/color_picker.h"

#include <algorithm>

#include "engine/ui/draw_list.h"

namespace engine::ui {
namespace {

constexpr double kStripHeight = 40, kStripGap = 18, kMarkRadius = 14;

/// A grey keeps the hue of `before`, and black its saturation too.
Vec3 to_hsv(Color color, Vec3 before) {
  const auto [low, high] = std::minmax({color.r, color.g, color.b});
  const double range = high - low;
  if (range <= 0) return {before.x, high > 0 ? 0 : before.y, high};
  // Orange (1, 0.5, 0) gives 0.5 sixths, a hue of 0.083. For (1, 0, 0.5) it is -0.5, which
  // `repeat` wraps to 0.917.
  const double sixths = high == color.r   ? (color.g - color.b) / range
                        : high == color.g ? (color.b - color.r) / range + 2
                                          : (color.r - color.g) / range + 4;
  return {repeat(sixths / 6, 1), range / high, high};
}

void paint_mark(DrawList& list, Vec2 place, Color color) {
  list.disc(place, kMarkRadius + 1.5, kBlack.with_alpha(0.5));
  list.disc(place, kMarkRadius, kWhite);
  list.disc(place, kMarkRadius - 3, color);
}

}  // namespace

void ColorPicker::set_color(Color wanted) {
  // An equal colour leaves the numbers alone, as converting it back could lose them. Alpha is not
  // compared.
  if (wanted.with_alpha(1) != color()) set_hue_saturation_value(to_hsv(wanted, hsv_));
}

void ColorPicker::set_hue_saturation_value(Vec3 wanted) {
  wanted = glm::clamp(wanted, 0.0, 1.0);
  // Compares the numbers, not the colour: a new hue on a grey fires too.
  if (std::exchange(hsv_, wanted) != wanted) changed(color());
}

void ColorPicker::set_color_silently(Color color) { hsv_ = to_hsv(color, hsv_); }

Rect ColorPicker::field() const { return {{}, element().laid_out_size() - Vec2(0, kStripHeight + kStripGap)}; }

Rect ColorPicker::strip() const { return {{0, element().laid_out_size().y - kStripHeight}, element().laid_out_size()}; }

void ColorPicker::on_pointer_down(const Pointer& pointer) {
  // The split lies mid-gap: at a height of 300 the field ends at 242, the strip starts at 260 and
  // 251 divides them. The choice holds for the whole drag, even outside the part.
  on_strip_ = pointer.local.y > strip().min.y - kStripGap / 2;
  on_drag(pointer);
}

void ColorPicker::on_drag(const Pointer& pointer) {
  // Field and strip are equally wide, so one division serves both; shares outside 0..1 are limited
  // by the setter.
  const Vec2 share = pointer.local / field().size();
  set_hue_saturation_value(on_strip_ ? Vec3(share.x, hsv_.y, hsv_.z) : Vec3(hsv_.x, share.x, 1 - share.y));
}

void ColorPicker::paint(DrawList& list) {
  const Color pure = hsv(hsv_.x, 1, 1);
  // White to pure colour across gives saturation; the second layer, clear to black downwards,
  // gives value.
  list.gradient(field(), {kWhite, pure, pure, kWhite});
  list.gradient(field(), {kClear, kClear, kBlack, kBlack});
  const Rect hues = strip();
  const auto x_of = [&](double hue) { return lerp(hues.min.x, hues.max.x, hue); };
  // Between neighbouring sixths only one channel changes, and evenly, so a plain blend shows the
  // true hues.
  for (int sixth = 0; sixth < 6; ++sixth) {
    const double from = sixth / 6.0, to = (sixth + 1) / 6.0;
    list.gradient({{x_of(from), hues.min.y}, {x_of(to), hues.max.y}},
                  {hsv(from, 1, 1), hsv(to, 1, 1), hsv(to, 1, 1), hsv(from, 1, 1)});
  }
  for (const Rect& part : {field(), hues}) list.stroke(part.grown(2), 5, 3, rgb(0x465068));
  paint_mark(list, field().size() * Vec2(hsv_.y, 1 - hsv_.z), color());
  paint_mark(list, {x_of(hsv_.x), hues.center().y}, pure);
}

}  // namespace engine::ui
