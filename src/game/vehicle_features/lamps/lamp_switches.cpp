/*
 * Flips the main car's lamp groups and keeps the plate light in step with the beams. A named car
 * action finds the switches among the car's children; toggle then settles the lamp, the plate and
 * last the colour show. A separate component colours the plate.
 */
#include "game/vehicle_features/lamps/lamp_switches.h"

#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_actions.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/owner_choices.h"

namespace game {

void Z::toggle(int slot) {
  const bool on = !Nesd[slot]->active_self();
  Nesd[slot]->set_active(on);
  if (slot < 2) pelak_light_test(on);
  if (auto* colors = object().get<Set_AsliLightChangeColore>()) colors->Refresh_Statuse_DanceLightsColor();
}

void Z::pelak_light_test(bool b) {
  // toggle changes the beam first, so this sees the new state: with the high beams still on,
  // putting out the low ones leaves the plate lit.
  if (!b && (Nesd[0]->active_self() || Nesd[1]->active_self())) return;
  Plake_Light->set_active(b);
  if (Nesd.size() == 4) Nesd[3]->set_active(b);
}

void set_palcklight_color::on_start() {
  call_after("Refresh", 1, &set_palcklight_color::Refresh);
  Tools_projects::Destroy_ScriptsAfterWork(*this, 6);
}

void set_palcklight_color::Refresh() {
  Light1->color = Light2->color = OwnerChoices(*this).color(kPlateLightKey, Light1->color);
  if (own_lamp) own_lamp->color = Light1->color;
}

void add_lamp_actions() {
  for (const auto& [name, flip] : {std::pair{"Down_Light", &Z::G3}, {"Up_Light", &Z::G1}, {"Fog_Light", &Z::G2}}) {
    add_car_action({.name = name, .effect = [flip = flip](Car& car) {
                      if (Z* switches = car.object().get_in_children<Z>()) (switches->*flip)();
                    }});
  }
}

}  // namespace game
