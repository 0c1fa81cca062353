#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Something that the player operates.
class Control : public PointerHandler {
 public:
  bool interactable = true;  ///< false dims it and makes it deaf

 private:
  bool listens() const override { return interactable; }
  double opacity() const override { return interactable ? 1 : 0.4; }
};

/// The colours of the controls that draw themselves.
struct ControlLook {
  Color track = rgb(0x808080);
  Color fill = kWhite;
  Color knob = kWhite;
};

/// A button to tap or to hold.
class Button : public Control {
 public:
  Signal<> clicked;
  Signal<bool> held_changed;
  /// Keys that work it while it is shown and not covered. A key clicks as it goes down.
  std::vector<std::string> keys;

  bool held() const { return !holders_.empty(); }

 protected:
  void on_click() override { clicked(); }
  void on_disable() override;
  void paint_over_children(DrawList& list) override;

 private:
  void on_pointer_down(const Pointer& pointer) override;
  void on_pointer_up(const Pointer& pointer) override;

  std::set<int> holders_;  ///< pointer ids
};

/// An on/off switch, drawn at the left end of its element; the whole element takes the tap.
class Toggle final : public Button {
 public:
  static constexpr Vec2 kSwitchSize{64, 36};

  Signal<bool> changed;
  ControlLook look;

  bool paints() const override { return true; }
  bool is_on() const { return on_; }
  /// Fires `changed` if it is a change.
  void set_on(bool on);
  void set_on_silently(bool on) { on_ = on; }

 private:
  void on_click() override;
  void paint(DrawList& list) override;

  bool on_ = false;
  std::optional<double> knob_place_;  ///< 0..1, on its way to the state
};

}  // namespace engine::ui
