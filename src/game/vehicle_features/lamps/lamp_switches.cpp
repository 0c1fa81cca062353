#include "game/vehicle_features/lamps/lamp_switches.h"

#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_actions.h"
#include "game/vehicle_features/lamps/lamp_colors.h"
#include "game/vehicle_features/owner_choices.h"

namespace game {

void Z::toggle(int slot) {
  Nesd[slot]->set_active(!Nesd[slot]->active_self());
  if (slot < 2) {
    const bool lit = Nesd[0]->active_self() || Nesd[1]->active_self();
    Plake_Light->set_active(lit);
    if (Nesd.size() == 4) Nesd[3]->set_active(lit);
  }
  if (auto* colors = object().get<Set_AsliLightChangeColore>()) colors->Refresh_Statuse_DanceLightsColor();
}

void set_palcklight_color::on_start() {
  call_after("Refresh", 1, &set_palcklight_color::Refresh);
  Tools_projects::Destroy_ScriptsAfterWork(*this, 6);
}

void set_palcklight_color::Refresh() {
  Light1->color = Light2->color = OwnerChoices(*this).color(kPlateLightKey, Light1->color);
}

void add_lamp_actions() {
  for (const auto& [name, flip] : {std::pair{"Down_Light", &Z::G3}, {"Up_Light", &Z::G1}, {"Fog_Light", &Z::G2}}) {
    add_car_action({.name = name, .effect = [flip = flip](Car& car) {
                      if (Z* switches = car.object().get_in_children<Z>()) (switches->*flip)();
                    }});
  }
}

}  // namespace game
