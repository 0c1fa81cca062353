/*
 * Makes the column of four stance sliders and the button for the lift dance. The sliders are bound
 * to one Mavik_CustomizerExample on the column, which reads them through its references.
 */
#include "content/screens/driving/stance_sliders.h"

#include "game/vehicle/car.h"
#include "game/vehicle/controls/stance_panel.h"
#include "game/vehicle/vehicle_manager.h"

namespace content {

using namespace screen;

Node stance_sliders() {
  constexpr double kMostCamber = Car::kMostCamber, kLowest = Car::kLowestRide, kHighest = Car::kHighestRide;
  const Node all = column().named("Stance");
  auto& rules = all.object().add<Mavik_CustomizerExample>();
  // The ref fills the slider reference, which the next line follows to name the slider's own
  // object, so the two lines can't be swapped.
  const auto add = [&](std::string_view name, Node row, Ref<ui::Slider>& slider) {
    all.add({row.ref(slider)});
    slider->object().set_name(name);
  };
  // Both heights start at 0.15 and have to stay between the car's lowest and highest ride; both
  // cambers start at 0.
  add("FrontHeight", slider("swap-vertical", "ارتفاع جلو", kLowest, kHighest, 0.15), rules.frontSuspensionDistances);
  add("RearHeight", slider("swap-vertical", "ارتفاع عقب", kLowest, kHighest, 0.15), rules.rearSuspensionDistances);
  add("FrontCamber", slider("math-compass", "کمبر جلو", 0, kMostCamber, 0), rules.frontCamber);
  add("RearCamber", slider("math-compass", "کمبر عقب", 0, kMostCamber, 0), rules.rearCamber);
  return all;
}

Node lift_dance_button() {
  const Node dance = round_button("swap-vertical", "رقص ارتفاع").named("1_click");
  // The click gets its own Ref by value, because the local node is gone once this function
  // returns.
  return dance.on_click([button = Ref(dance.object())] { Mavik_SceneManager::Dance_Ertefah_Car_Click(*button); });
}

}  // namespace content
