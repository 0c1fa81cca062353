/*
 * Places a car's lamps and its exhaust from the positions in its layout. Each lamp gets a colour,
 * a lens mesh found by name and a flare for its glare, and the two front beams also get a
 * spotlight. Lamps that work on both sides at once are one object with two flares, while
 * indicators are separate objects for left and right. The exhaust nests its flame and glare under
 * the smoke, at the mouth of the pipe.
 */
#include "content/kit/effects.h"
#include "content/vehicles/parts/parts.h"
#include "engine/render/light.h"
#include "game/vehicle/parts/exhaust.h"
#include "game/vehicle/parts/lamp.h"

namespace content {
namespace {

constexpr Color kWarmWhite = rgb(0xfff4dc), kColdWhite = rgb(0xf0f6ff), kRed = rgb(0xff2a1c), kAmber = rgb(0xffa81e);

/// One lamp for both sides, midway between them.
Mavik_Light& add_pair(CarBuild& car, LightType type, std::string_view name, Vec3 right_hand, Color color,
                      double glare) {
  // Zeroing x puts the lamp on the centre line, and the two flares then step back out: a
  // right-hand place of {0.7, 0.1, 2} gives a lamp at {0, 0.1, 2} with glares at x = -0.7 and 0.7.
  Object& object = car.part("Lamps").add_child(name, right_hand * Vec3{0, 1, 1});
  auto& lamp = object.add<Mavik_Light>();
  lamp.lightType = type;
  lamp.color = color;
  lamp.lenses = {car.part(fmt::format("{} glow", name)).require<MeshRenderer>()};
  for (const double side : {-1, 1}) {
    object.add_child("Glare", {right_hand.x * side, 0, 0.15}).add<Flare>(FlareSettings{color, 0, glare, true});
  }
  return lamp;
}

void add_beam(Mavik_Light& lamp, double power, double range = 10, double angle = 60) {
  lamp.power = power;
  // The spotlight starts disabled, so a new car casts no beam.
  lamp.object()
      .add<Light>(LightSettings{.kind = LightSettings::Kind::kSpot, .range = range, .spot_angle = angle})
      .set_enabled(false);
}

void add_indicator(CarBuild& car, std::string_view side, Vec3 place) {
  Object& object = car.part("Lamps").add_child(fmt::format("{} indicator", side), place);
  auto& lamp = object.add<Mavik_Light>();
  lamp.lightType = LightType::Indicator;
  lamp.color = kAmber;
  // The front and rear indicators of a side look up the same lens part, so its mesh serves both
  // ends.
  lamp.lenses = {car.part(fmt::format("{} indicator glow", side)).require<MeshRenderer>()};
  object.add_child("Glare", kForward * 0.2).add<Flare>(FlareSettings{kAmber, 0, 1.2, true});
}

}  // namespace

void add_lamps(CarBuild& car) {
  const CarLayout& layout = car.layout;
  // Must exist before the calls below, which find it by name.
  car.model.body.add_child("Lamps");
  add_beam(add_pair(car, LightType::HeadLight, "Low beam", layout.headlamp, kWarmWhite, 3.2), 2.2);
  add_beam(add_pair(car, LightType::HighBeamHeadLight, "High beam", layout.headlamp, kColdWhite, 3), 0.9);
  add_pair(car, LightType::ParkLight, "Tail", layout.tail_lamp, kRed, 1.8);
  add_pair(car, LightType::BrakeLight, "Brake", layout.tail_lamp, kRed, 1.6);
  add_pair(car, LightType::ReverseLight, "Reverse", layout.reverse_lamp, kWhite, 1.1);
  for (const Vec3& place : {layout.front_indicator, layout.rear_indicator}) {
    // The layout gives right-hand places, and a factor of -1 on x mirrors them to the left.
    add_indicator(car, "Left", place * Vec3{-1, 1, 1});
    add_indicator(car, "Right", place);
  }
}

void add_exhaust(CarBuild& car) {
  ParticleStyle smoke = kExhaustSmoke, flame = kJetFlame;
  smoke.color.a = 0.16;
  flame.size = 0.55;
  flame.speed = 7;
  Object& mouth = add_particles(car.model.body, "Exhaust smoke", smoke, car.layout.exhaust, -kForward).object();
  auto& exhaust = mouth.add<Mavik_Exhaust>();
  // The flame's direction is measured in the mouth's own space, not in the body's.
  exhaust.flame = add_particles(mouth, "Flame", flame, {}, kForward);
  // Both systems start silent, and the limits below are for the exhaust component to work within.
  exhaust.flame->emitting = mouth.require<ParticleSystem>().emitting = false;
  exhaust.flameColor = rgb(0xff8a2a);
  exhaust.boostFlameColor = rgb(0x4c8cff);
  exhaust.maxEmission = 26;
  exhaust.minSize = 0.22;
  exhaust.maxSize = 0.38;
  mouth.add_child("Glare").add<Flare>(FlareSettings{.brightness = 0});
}

}  // namespace content
