/*
 * Puts three lamp actions in the lamp tray, and gives a city car two side boxes: a colour picker
 * for the paint and a grid of chips for the rims. Each box has its own round button in the options
 * tray, and opening one box closes the other. The rim chips pass their number to one shared rim
 * component on the grid.
 */
#include "content/screens/driving/look_buttons.h"

#include <fmt/format.h>

#include "content/garage/panels/swatches.h"
#include "content/sounds/counters.h"
#include "engine/audio/audio_source.h"
#include "game/vehicle_features/paint/traffic_paint.h"
#include "game/vehicle_features/rims/traffic_rims.h"

namespace content {

using namespace screen;

void add_lamp_group_buttons(DrivingScreen& screen) {
  screen.add(Tray::kLamps, action_button("lightbulb-outline", "نور پایین", "Down_Light"));
  screen.add(Tray::kLamps, action_button("lightbulb", "نور بالا", "Up_Light"));
  screen.add(Tray::kLamps, action_button("weather-fog", "مه شکن", "Fog_Light"));
}

void add_city_car_look_buttons(DrivingScreen& screen) {
  const Node picker = color_picker(rgb(0xd01418)).size(kFill, 220).with<Detect_colorchageinselectorcolor>();
  const Node paint_box = screen.add_side_box("palette", "رنگ ماشین", picker);

  const Node chips = grid(5).gap(8), rim_box = screen.add_side_box("disk", "رنگ رینگ", chips);
  auto& rims = chips.object().add<Change_Rim_TraficeCar_manage>();
  chips.object().add<AudioSource>(sounds::clock_tick());
  rims._material = materials_of(rim_materials());
  // A chip's number is the index of its material, so the list must be filled before this loop and
  // keep its order. Chip "Alloy 0" shows the colour of the first material and passes 0 when
  // clicked.
  for (int number = 0; number < std::ssize(rims._material); ++number) {
    chips.add({color_chip(rims._material[number]->color)
                   .named(fmt::format("Alloy {}", number))
                   .on_click(calls(rims, &Change_Rim_TraficeCar_manage::Change_Rim_TraficeCar_Click, number))});
  }

  // Each button refers to both boxes, so both have to be built first.
  screen.add(Tray::kOptions,
             round_button("palette", "رنگ").named("Repaint").shows(paint_box.object()).hides(rim_box.object()));
  screen.add(Tray::kOptions, round_button("disk", "رینگ")
                                 .named("ChangeRim")
                                 .shows(rim_box.object())
                                 .hides(paint_box.object())
                                 .with<script_btn_Change_Rim>());
}

}  // namespace content
