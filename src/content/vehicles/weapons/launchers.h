#pragma once

#include "content/vehicles/models/car_model.h"

namespace content {

/// Of the roof weapons, the one that is a gun; 3 to 12 are missiles and drones, and the rest are rocket racks.
inline constexpr int kRoofGunSlot = 2;

/// Makes whatever turret, missile or rocket rack an accessory has work.
void arm_weapons(Object& accessory);

/// An accessory outside the own car, on a new child, in working order.
Object& add_armed_fitting(Object& parent, std::string_view selector, int slot);

/// Puts one of the roof weapons on a finished city car.
void arm_city_car(Object& car, CarKind kind, int slot);

}  // namespace content
