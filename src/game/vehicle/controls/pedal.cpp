/*
 * Turns a press on a pedal into a value from 0 to 1. The button's signal tells whether it is held
 * and the pointer handlers how far up, and the frame step joins the two, one order ahead of the
 * component that passes the values to the car.
 */
#include "game/vehicle/controls/pedal.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics.h"
#include "game/foundation/saved/run_time.h"
#include "game/vehicle/vehicle_settings.h"

namespace game {

// As a floor, 1 outweighs whatever the slide says, while 0 lets the slide through.
void Mavik_UIController::Set_Keshoi() { least_slide_ = SaveRuntTime::Status_Keshoi ? 0 : 1; }

void Mavik_UIController::on_start() {
  button = object().require<ui::Button>();
  button->held_changed.connect(*this, [this](bool held) { pressing = held; });
}

void Mavik_UIController::on_disable() {
  input = 0;
  pressing = false;
}

void Mavik_UIController::on_drag(const ui::Pointer& pointer) {
  // A key presses the pedal exactly in its middle, and means full throttle.
  const double height = element().laid_out_size().y;
  const bool by_key = distance(pointer.local, element().rect().center()) < 1e-6;
  // The value grows upwards and is full 15% below the top: at a height of 200, y = 200 gives 0,
  // 115 gives 0.5 and 30 gives 1.
  slide_ = by_key ? 1 : inverse_lerp(height, height * 0.15, pointer.local.y);
}

void Mavik_UIController::on_frame() {
  const Mavik_Settings& settings = vehicle_settings();
  if (!button->interactable) {
    // Drops the press as well as the value.
    on_disable();
  } else if (gradual) {
    input = pressing ? std::max(slide_, least_slide_) : 0;
  } else {
    // Both rates are per second: a sensitivity of 5 takes 0.2 s from 0 to full.
    input = clamp01(input + (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity) * frame_time());
  }
  if (level) level->fill_amount = input;
}

}  // namespace game
