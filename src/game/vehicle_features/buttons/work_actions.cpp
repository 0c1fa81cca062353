/*
 * Adds the actions of the hitch, the work tools, the weapons and the wheel tricks to the cars'
 * table. Hitch and trick components are created on the car's root at first use, whereas tools and
 * weapons must already be there. Some actions therefore have a guard that checks for the part, and
 * their effects use it without checking again; the others test for it themselves.
 */
#include "game/vehicle_features/buttons/work_actions.h"

#include "engine/core/log.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/car_actions.h"
#include "game/vehicle_features/tools/tricks.h"
#include "game/vehicle_features/tools/work_tools.h"
#include "game/vehicle_features/towing/tow_hitch.h"
#include "game/vehicle_features/weapons/gun.h"
#include "game/vehicle_features/weapons/missile.h"
#include "game/vehicle_features/weapons/turret.h"

namespace game {
namespace {

/// The action calls that method of a component on the car's root.
template <class Part>
void add(std::string_view name, auto method, auto... arguments) {
  add_car_action({.name = name, .effect = [=](Car& car) { (car.object().get_or_add<Part>().*method)(arguments...); }});
}

// Registers three actions for one tool, differing only in the command sent. The effect
// dereferences the tool unchecked and relies on the guard having found it.
template <class Tool>
void add_tool(std::string_view up, std::string_view down, std::string_view stop, void (*say_it_is_off)()) {
  using Statuse = WorkTool::Statuse;
  for (const auto& [name, command] :
       {std::pair(up, Statuse::up), std::pair(down, Statuse::down), std::pair(stop, Statuse::None)}) {
    add_car_action({.name = name,
                    .effect = [command](Car& car) { car.object().get_in_children<Tool>()->command(command); },
                    .guard =
                        [=](Car& car) {
                          // Without the tool, "Up_Loder" is refused with a message, on the
                          // driver's screen only. "None_Loder" is refused silently, so a press and
                          // its stop raise one message and not two.
                          const bool fitted = car.object().get_in_children<Tool>() != nullptr;
                          if (!fitted && command != Statuse::None && car.driven_here()) say_it_is_off();
                          return fitted;
                        }});
  }
}

// The guard of "Shoot_tank". Every refusal is logged, but the toast appears only where the car is
// driven.
bool has_gun_or_says_so(Car& car) {
  if (Rotate_Tank::of(car)) return true;
  log_info("tank is off");
  if (car.driven_here()) {
    Tools_projects::Show_ToastMessage(
        "شخصی سازی تانک خاموش است به گاراژ بروید و گزینه تانک شدن سقف ماشین را روشن کنید تا بتوانید شلیک کنید.");
  }
  return false;
}

// Must not be called without has_gun_or_says_so passing first: neither the turret nor its gun is
// checked here.
void Shoot_tank(Car& car) {
  Rotate_Tank::of(car)->object().get_in_children<Tank_Script>()->Shoot(Tank_Script::kUsualPower);
}

// Registered without a guard, so it looks for the turret itself.
void Set_Tank_Rotate(Car& car, std::string_view direction) {
  Rotate_Tank* turret = Rotate_Tank::of(car);
  if (!turret) return log_info("tank is off");
  turret->Change_Rotate(direction);
  // Only an empty direction sends the turret's angles, and it does so after Change_Rotate has
  // handled it. Calls that name a direction send nothing from here.
  if (direction.empty()) car.Cmd_Send_Pos_Rotatetank(turret->object().local_euler());
}

// Looks on fire_source, which is the trailer while the car tows one, and does nothing if no
// launcher is there.
void ramz_Shelick_Padafand(Car& car) {
  if (auto* launcher = fire_source(car).get_in_children<Padafand_Ramz>()) launcher->Start_Shelick();
}

// Reaches all such parts that the search finds, not just the first; a car with none is left as it
// is.
void ramz_addColider_rigibody(Car& car) {
  for (auto* part : car.object().all_in_children<Ramze_Add_Rigibodyco>()) part->Start_add();
}

}  // namespace

void register_work_actions() {
  add<TowHitch>(TowHitch::kConnect, &TowHitch::Click1_btn_Conect_yadakkesh);
  add<TowHitch>(TowHitch::kCut, &TowHitch::Click1_btn_Cut_yadakkesh);
  add_tool<Liftrakmove>("Up_Loder", "Down_Loder", "None_Loder", Liftrakmove::Show_Pm_Off_loder);
  add_tool<Forklift_move>("Up_LiftTrack", "Down_LiftTrack", "None_LiftTrack", Forklift_move::Show_Pm_Off_Lifttrack);

  add_car_action({.name = "Shoot_tank", .effect = Shoot_tank, .guard = has_gun_or_says_so});
  add_car_action({.name = "Set_Tank_Rotate", .with_value = Set_Tank_Rotate});
  add_car_action({.name = "Shelik_Moshak", .with_value = shelik_misle::Shelik_Moshak});
  add_car_action({.name = "ramz_Shelick_Padafand", .effect = ramz_Shelick_Padafand});

  // This action and the next share push_out and differ only in the number captured with the entry.
  add<WheelTricks>("ramz_lastickbiron_1", &WheelTricks::push_out, 0.4);
  add<WheelTricks>("ramz_lastickbiron_kaam", &WheelTricks::push_out, 0.15);
  add<WheelTricks>("ramz_AqabLastick_Bala", &WheelTricks::ramz_AqabLastick_Bala);
  add<WheelTricks>("ramz_Tak_Mehvar", &WheelTricks::ramz_Tak_Mehvar);
  add<WheelTricks>("ramz_bedoneLastic", &WheelTricks::ramz_bedoneLastic);
  add_car_action({.name = "ramz_addColider_rigibody", .effect = ramz_addColider_rigibody});
}

}  // namespace game
