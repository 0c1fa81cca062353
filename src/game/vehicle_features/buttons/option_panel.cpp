/*
 * Runs the option panel, its pages and the controls that change the driven car's settings. The car
 * is looked up at each use and not kept, so the controls follow a change of car and do nothing
 * without one. Dropdowns change the car through its actions and read their value back from it,
 * while flag switches write to the car and then send its properties to the other players.
 */
#include "game/vehicle_features/buttons/option_panel.h"

#include "engine/scene/find.h"
#include "engine/ui/controls/dropdown.h"
#include "game/foundation/tools.h"
#include "game/vehicle/car.h"
#include "game/vehicle/vehicle_manager.h"
#include "game/vehicle_features/rotating/rotators.h"

namespace game {

void Btn_Open_Pnl_Option_Car_Script::Open_Pnl_Option_Car() {
  _pnlOptionCarScripts->object().set_active(true);
  object().set_active(false);
}

void Pnl_Option_Car_Scripts::Close_Menu_OptionCar() {
  object().set_active(false);
  _btnOpen->set_active(true);
}

void Btn_Open_Pnl_Option_Car_Script::Start_Work_Rotate_things_inCity_Id(std::string_view id) {
  // Outside the city no car is needed; in the city the press is lost if none is driven.
  if (!Tools_projects::IS_City_SCENE()) return Rotate_things_inCity_Id::toggle_all(id);
  if (Car* car = driven_car()) car->act("Start_Work_Rotate_things_inCity_Id", id);
}

// Starts from the menu at each showing, so a page left open last time is closed.
void manage_ui_onsortalai::on_enable() {
  Panel_Sports->set_active(true);
  for (const Ref<Object>& page : _Objs) page->set_active(false);
}

// Counts from zero and must be below the number of pages, since at() throws otherwise.
void manage_ui_onsortalai::Click_Open(int number) {
  Panel_Sports->set_active(false);
  _Objs.at(number)->set_active(true);
}

ui::Dropdown& CarSettingDropdown::Get_TMP_Dropdown() const { return object().require<ui::Dropdown>(); }

void CarSettingDropdown::on_create() {
  Get_TMP_Dropdown().changed.connect(*this, [this](int) { On_value_Chaged(); });
}

void CarSettingDropdown::On_value_Chaged() {
  if (Car* car = driven_car()) car->act(action_, std::to_string(Get_TMP_Dropdown().value()));
}

void CarSettingDropdown::get_chek_Ui_RuntimeSaved() {
  // Set silently because a signalled change would reach On_value_Chaged and send the value just
  // read back to the car as a new action.
  if (const Car* car = driven_car()) Get_TMP_Dropdown().set_value_silently(value_of(*car));
}

int DropDown_Dif::value_of(const Car& car) const {
  // The numbers are positions in the dropdown, so they must keep the order of its items. Any type
  // other than FWD and RWD shows as 0.
  return car.wheelTypeChoise == WheelType::FWD ? 1 : car.wheelTypeChoise == WheelType::RWD ? 2 : 0;
}

int DropDown_taliq::value_of(const Car& car) const { return car.State_Fanar; }

void DropDown_taliq::Reset_DifAndtaliq() {
  if (Car* car = driven_car()) car->act("Set_Reset_DifAndtaliq");
  // In a shared game the car changes only when the host has answered.
  call_after("Chek_latency_reset", 0.3, [] {
    for (auto* dropdown : find_all<CarSettingDropdown>()) dropdown->get_chek_Ui_RuntimeSaved();
  });
}

void CarFlagSwitch::Change_value_Toggle() {
  Car* car = driven_car();
  if (!car) return;
  car->*flag = !(car->*flag);
  car->Synce_propertis_Car_ToAll_Client();
}

void CarFlagSwitch::on_frame() {
  const Car* car = driven_car();
  ui::Icon& icon = *Ref(object().get_in_children<ui::Icon>());
  // Only the hue changes; the icon keeps its own alpha. Setting it each frame also shows changes
  // made elsewhere.
  icon.color = (car && car->*flag ? lit : kWhite).with_alpha(icon.color.a);
}

}  // namespace game
