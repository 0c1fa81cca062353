#pragma once

#include <string>

#include "engine/ui/controls/button.h"

namespace engine::ui {

/// A thumb stick that springs back.
class Joystick final : public Control {
 public:
  bool paints() const override { return true; }
  std::string horizontal_axis, vertical_axis;  ///< the input axes that it writes, if any
  ControlLook look;

  /// Within the unit circle, right and up positive.
  Vec2 value() const { return value_; }
  bool held() const { return held_; }

 private:
  void on_pointer_down(const Pointer& pointer) override;
  void on_drag(const Pointer& pointer) override;
  void on_pointer_up(const Pointer& pointer) override;
  void on_disable() override { on_pointer_up({}); }
  bool keeps_drag() const override { return true; }
  void paint(DrawList& list) override;
  void set_value(Vec2 value);

  Vec2 value_;
  bool held_ = false;
};

}  // namespace engine::ui
