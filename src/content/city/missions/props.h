#pragma once

#include "content/kit/model.h"

namespace game {
class ManagePlayercontroler;
}

namespace content {

// vehicles.cpp
void register_mission_vehicles();
Object& add_showroom_car();
Object& add_police_car();
Object& add_stolen_car();
Object& add_village_car();
Object& add_broken_car();
Object& add_township_car();
Object& add_fire_engine();
Object& add_ambulance();
Object& add_cave_helicopter();
Object& add_old_airplane();
Object& add_stunt_airplane();
/// On the own car's roof, hidden.
Object& add_cargo();

// awards.cpp
void register_award_cars();
/// Hidden, each until its mission is reached.
void add_awards(ManagePlayercontroler& modes);

// targets.cpp
Object& add_fallen_rocks();
Object& add_balloon_targets();
/// A ring round each point of that flown route. Solid ones are narrow, and harm what touches them.
void add_rings(std::string_view route, bool solid);
/// Floats with its knot at y = 0; about 2.4 tall.
Model balloon_model(Tint color);

// sights.cpp
void add_wreck();
Object& add_loudspeaker();
const Model& traffic_cone();

// The cut-scenes, hidden.
Object& add_air_show();
Object& add_emergency_landing();
Object& add_satellite_launch();
/// The tower and the pad, which are there in every ride.
void add_launch_pad();

}  // namespace content
