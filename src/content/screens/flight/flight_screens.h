#pragma once

#include "content/kit/screen/screen.h"
#include "game/player/aircraft/rotor_flight.h"

namespace game {
class ManagePlayercontroler;
}

namespace content {

/// The cameras and screens of airplanes and helicopters, inactive until one is boarded.
void add_flight_screens(game::ManagePlayercontroler& modes);

/// The eight buttons that whatever has a rotor is flown with.
screen::Node rotor_buttons(const std::function<void(game::RotorButton, bool held)>& hold);

}  // namespace content
