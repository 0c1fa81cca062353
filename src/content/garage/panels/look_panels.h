#pragma once

#include "content/kit/screen/screen.h"
#include "game/vehicle_features/paint/color_show.h"

// The garage's panels for the looks of the car that no selector chooses.
namespace content {

void register_look_panels();

void register_paint_panels();
void register_lamp_panels();
void register_plate_panels();
void register_picture_panels();
void register_rim_panels();

/// The red button at the foot of the customise page, which takes everything off that car.
void add_reset_button(Object& car);

/// A colour show's buttons: off, random, and pairs of colours.
screen::Node show_choices(const ShowSettings& settings, screen::Action off, screen::Action random,
                          void (*choose_pair)(Color, Color));

/// The first such component on the car, shown or not.
template <class T>
T& part_of(const Object& car) {
  return *Ref(car.get_in_children<T>(Inactive::kInclude));
}

}  // namespace content
