#pragma once

#include "engine/ui/controls/button.h"

namespace engine::ui {

/// A field of saturation and value over a strip of hues.
class ColorPicker final : public Control {
 public:
  bool paints() const override { return true; }
  Signal<Color> changed;
  Signal<> released;

  Color color() const { return hsv(hsv_.x, hsv_.y, hsv_.z); }
  /// Hue, saturation and value, each 0..1.
  Vec3 hue_saturation_value() const { return hsv_; }
  /// These two fire `changed` if it is a change.
  void set_color(Color color);
  void set_hue_saturation_value(Vec3 wanted);
  void set_color_silently(Color color);

 private:
  void on_pointer_down(const Pointer& pointer) override;
  void on_drag(const Pointer& pointer) override;
  void on_pointer_up(const Pointer&) override { released(); }
  bool keeps_drag() const override { return true; }
  void paint(DrawList& list) override;
  Rect field() const;
  Rect strip() const;

  Vec3 hsv_{0, 1, 1};
  bool on_strip_ = false;
};

}  // namespace engine::ui
