#include "content/city/aircraft/parked_aircraft.h"

#include "content/city/player/boardable.h"
#include "content/city/player/parked_cars.h"
#include "content/vehicles/aircraft/bird.h"
#include "content/vehicles/aircraft/craft_parts.h"
#include "content/vehicles/aircraft/flying_cars.h"
#include "content/vehicles/cars.h"
#include "content/vehicles/weapons/guns.h"

namespace content {
namespace {

struct Stand {
  double x, z, yaw;

  Pose on_ground() const { return {{x, 59.2, z}, euler(0, yaw, 0)}; }
};

constexpr struct {
  std::string_view name;
  AirplaneKind kind;
  Color trim;
  Stand stand;
} kAirplanes[] = {
    {"Light plane", AirplaneKind::kLight, rgb(0xd9201f), {-1795, 0, 0}},
    {"Airliner", AirplaneKind::kAirliner, rgb(0x14509c), {-1900, 0, 0}},
    {"Jet", AirplaneKind::kJet, rgb(0x2f3a48), {-1840, 0, 0}},
};

constexpr struct {
  std::string_view name;
  HelicopterKind kind;
  Stand stand;
} kHelicopters[] = {
    {"Town helicopter", HelicopterKind::kCivil, {-1740, 60, 0}},
    {"Gunship", HelicopterKind::kGunship, {-1740, -60, 0}},
};

constexpr std::string_view kBird = "Eagle", kRotorCar = "Helicopter car";
constexpr Stand kBirdStand{-1740, 20, 0}, kRotorCarStand{-1740, -20, 0}, kTurretStand{-1740, -160, 200};

Pose raised(const Pose& on_ground, double height) { return {on_ground.position + kUp * height, on_ground.rotation}; }

}  // namespace

void register_airplane(std::string_view name, AirplaneKind kind, Color trim) {
  register_boardable(PlayerTypeSelected::airplane, name, [=](Object& root) { build_airplane(root, kind, trim); });
}

Object& add_airplane(std::string_view name, AirplaneKind kind, const Pose& on_ground) {
  return add_boardable(PlayerTypeSelected::airplane, name, raised(on_ground, airplane_height(kind)));
}

void register_helicopter(std::string_view name, HelicopterKind kind) {
  register_boardable(PlayerTypeSelected::helecopter, name, [=](Object& root) { build_helicopter(root, kind); });
}

Object& add_helicopter(std::string_view name, const Pose& on_ground) {
  return add_boardable(PlayerTypeSelected::helecopter, name, raised(on_ground, kHelicopterHeight));
}

void register_city_aircraft() {
  register_smoke_trail();
  for (const auto& airplane : kAirplanes) register_airplane(airplane.name, airplane.kind, airplane.trim);
  for (const auto& helicopter : kHelicopters) register_helicopter(helicopter.name, helicopter.kind);
  register_boardable(PlayerTypeSelected::helecopter, kBird, build_bird);
  register_boardable(PlayerTypeSelected::cartrafic, kRotorCar, [](Object& root) {
    build_city_car(root, CarKind::kHatchback);
    add_car_rotors(root, CarKind::kHatchback);
  });
}

void add_city_aircraft() {
  for (const auto& airplane : kAirplanes) add_airplane(airplane.name, airplane.kind, airplane.stand.on_ground());
  for (const auto& helicopter : kHelicopters) add_helicopter(helicopter.name, helicopter.stand.on_ground());
  add_boardable(PlayerTypeSelected::helecopter, kBird, raised(kBirdStand.on_ground(), kBirdHeight));
  add_parked_car(kRotorCar, kRotorCarStand.on_ground());
  instantiate(kAutoTurretTemplate, kTurretStand.on_ground());
}

}  // namespace content
