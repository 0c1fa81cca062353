#pragma once

#include "engine/ui/controls/button.h"

namespace engine::ui {

/// A knob on a track. Like a line of Persian it grows to the left, unless its element runs left to right; upward when
/// the element is taller than wide.
class Slider final : public Control {
 public:
  bool paints() const override { return true; }
  double min = 0, max = 1;
  bool whole_numbers = false;
  Signal<double> changed;
  Signal<> released;
  ControlLook look;

  double value() const { return value_; }
  /// Clamps, and fires `changed` if it is a change.
  void set_value(double value);
  void set_value_silently(double value);
  bool held() const { return held_; }

 private:
  void on_pointer_down(const Pointer& pointer) override;
  void on_drag(const Pointer& pointer) override;
  void on_pointer_up(const Pointer& pointer) override;
  bool keeps_drag() const override { return true; }
  void paint(DrawList& list) override;
  /// Where the knob's middle is at that share of the range.
  Vec2 knob_at(double share) const;

  double value_ = 0;
  bool held_ = false;
};

}  // namespace engine::ui
