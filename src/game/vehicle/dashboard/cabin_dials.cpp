/*
 * Each frame, turns the car's figures into needle angles and rounded text, and lights the interior
 * along with the low beam.
 */
#include "game/vehicle/dashboard/cabin_dials.h"

#include "engine/render/light.h"
#include "engine/render/text_mesh.h"
#include "game/vehicle/car.h"

namespace game {

void Mavik_DashboardObjects::Dial::show(double value) const {
  // Starts from the rotation stored on creation, not the current one, so turns do not add up: 3000
  // rpm at 0.05 is always 150 degrees from rest.
  if (dial) dial->set_local_rotation(dialOrgRotation * angle_axis(-multiplier * value, rotateAround));
  if (text) text->set_text(std::to_string(round_to_int(value)));
}

void Mavik_DashboardObjects::on_create() {
  for (Dial* each : {&rPMDial, &speedDial, &fuelDial, &heatDial}) {
    if (each->dial) each->dialOrgRotation = each->dial->local_rotation();
  }
}

void Mavik_DashboardObjects::on_frame() {
  const Car& car = object().require<Car>();
  rPMDial.show(car.engineRPM);
  speedDial.show(car.speed);
  fuelDial.show(car.fuelTank);
  heatDial.show(car.engineHeat);
  // Every entry needs its light, unlike the dials' optional parts.
  for (const InteriorLight& each : interiorLights) each.light->intensity = car.lowBeamHeadLightsOn ? each.intensity : 0;
}

}  // namespace game
