/*
 * Keeps the table that turns an action's name into the function performing it, and fills it with
 * the car's own rows for suspension softness, driven wheels, their reset and the wrestling shove.
 * Car::act and its receiving methods look names up here, and other code can add rows. The softness
 * and drive rows rely on the centres of mass that Car::Set_Defult_PosCom has recorded.
 */
#include "game/vehicle/car_actions.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/physics/rigidbody.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

// The whole text must be the number: "2" gives 2, while "2x", an empty text or a number too big
// for int gives nothing.
std::optional<int> whole_number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

// The axis is a pointer to a member, so one function can move either y or z and keep the other two
// coordinates.
void move_centre_of_mass(Car& car, double Vec3::* axis, double to) {
  Vec3 place = car.COM->local_position();
  place.*axis = to;
  car.COM->set_local_position(place);
}

/// A softer suspension is a higher centre of mass: the body sways more.
void choose_softness(Car& car, std::string_view value) {
  const std::optional<int> choice = whole_number(value);
  if (!choice) return;
  car.State_Fanar = *choice;
  const double heights[] = {car.PosCom_Defult_fana, car.PosCom_NarmFanar, car.PosCom_khiliNarmFanar};
  // The value may come from a peer, so the bounds are checked before it is used as an index.
  if (*choice >= 0 && *choice < 3) move_centre_of_mass(car, &Vec3::y, heights[*choice]);
}

void choose_driven_wheels(Car& car, std::string_view value) {
  // Text that is no number becomes -1 and fails the same range check as a wrong number.
  const int choice = whole_number(value).value_or(-1);
  if (choice < 0 || choice >= 3) return;
  const WheelType drives[] = {WheelType::AWD, WheelType::FWD, WheelType::RWD};
  const double depths[] = {car.PosCom_Awd, car.PosCom_Fwd, car.PosCom_Rwd};
  car.wheelTypeChoise = drives[choice];
  // Only a car with all-wheel drive by default has its centre of mass moved; others change just
  // the driven wheels.
  if (car.Defult_wheelTypeChoise == WheelType::AWD) move_centre_of_mass(car, &Vec3::z, depths[choice]);
}

void reset_drive_and_softness(Car& car, std::string_view) {
  car.wheelTypeChoise = car.Defult_wheelTypeChoise;
  car.State_Fanar = 0;
  move_centre_of_mass(car, &Vec3::y, car.PosCom_Defult_fana);
}

/// The shove of the car-wrestling game. The host's copy alone takes it; the others follow its pose.
void Force_Forwared_and_up(Car& car, std::string_view way) {
  if (!car.is_server()) return;
  // Multiplying by the mass throws heavy and light cars alike.
  if (way == "f") car.rigid->add_force(car.object().forward() * car.rigid->mass() * 1300);
  if (way == "u") car.rigid->add_force(car.object().up() * car.rigid->mass() * 900);
}

// The table is built on the first call, so a static initialiser in another file can already add
// rows.
std::map<std::string_view, CarAction>& table() {
  static auto rows = [] {
    const CarAction own_rows[] = {
        {.name = "Set_Main_Taliq", .with_value = choose_softness},
        {.name = "Set_Dif", .with_value = choose_driven_wheels},
        {.name = "Set_Reset_DifAndtaliq", .with_value = reset_drive_and_softness},
        {.name = "Force_Car_koshti", .with_value = Force_Forwared_and_up},
    };
    std::map<std::string_view, CarAction> by_name;
    for (const CarAction& row : own_rows) by_name[row.name] = row;
    return by_name;
  }();
  return rows;
}

}  // namespace

// The key is only a view of the name, so the text has to outlive the table.
void add_car_action(CarAction action) { table()[action.name] = action; }

std::vector<std::string_view> car_action_names() {
  std::vector<std::string_view> names;
  for (const auto& [name, action] : table()) names.push_back(name);
  return names;
}

// Later additions leave the pointer valid, because a std::map does not move its rows; replacing
// the row of that name changes what it points to.
const CarAction* find_car_action(std::string_view name) {
  const auto row = table().find(name);
  return row == table().end() ? nullptr : &row->second;
}

}  // namespace game
