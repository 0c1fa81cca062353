#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

inline constexpr std::string_view kGasPedalName = "Gradual Gas (Long)_dont_change_name";
inline constexpr std::string_view kHandbrakeName = "Handbrake";

/// An on-screen pedal or steering button, beside a `ui::Button`. Its value eases in while it is pressed and out again;
/// that of a gradual one is how high up it the finger is.
class Mavik_UIController final : public ui::PointerHandler {
 public:
  double input = 0;  ///< 0..1
  bool pressing = false;
  bool gradual = false;
  Ref<ui::Image> level;  ///< optional: fills with the value

  /// Takes up the sliding-throttle setting: without it, any press of the gradual pedal is full throttle.
  void Set_Keshoi();

 private:
  void on_start() override;
  void on_enable() override { Set_Keshoi(); }
  void on_disable() override;
  void on_frame() override;
  int order() const override { return -3; }
  void on_pointer_down(const ui::Pointer& pointer) override { on_drag(pointer); }
  void on_drag(const ui::Pointer& pointer) override;
  void on_pointer_up(const ui::Pointer&) override { slide_ = 1; }
  bool keeps_drag() const override { return true; }

  Ref<ui::Button> button;
  double slide_ = 1, least_slide_ = 1;
};

}  // namespace game
