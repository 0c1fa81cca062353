/*
 * Builds a parked bike, bicycle or horse on a given root. `build_bike` makes what they share,
 * namely body, rules, colliders, wheels and shadow, then lets `dress` add the looks and figures of
 * the kind and passes the resulting saddle to `add_bike_rider`. The order matters: the shared
 * figures come first so that dressing can replace them, and the wheels copy the stiffness as they
 * are made.
 */
#include "content/vehicles/bikes/bikes.h"

#include "content/kit/effects.h"
#include "content/sounds/car_noises.h"
#include "content/vehicles/bikes/bike_build.h"
#include "content/vehicles/craft_parts.h"
#include "content/world/build/scenery.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"

namespace content {
namespace {

using game::BikeControl;

// Under the back wheel. The wheelbase is centred on the root, so this is at z = −1.35 and the
// front wheel at 1.35.
constexpr Vec3 kBackFootprint{0, -kBikeHeight, -kFrontHub.z / 2};
/// Far above a real bike's, because its brakes are far stronger too.
constexpr double kMass = 1400;

void add_wheels(BikeBuild& bike) {
  constexpr double kTravel = 0.3;
  // 0 is the front wheel and 1 the back one, also as indices into `rules.wheels`. The factor 1 −
  // `back` drops the hub's z for the back wheel.
  for (const int back : {0, 1}) {
    Object& hub =
        bike.root.add_child("WheelCollider", kBackFootprint + kFrontHub * Vec3{0, 1, 1 - back} + kUp * (kTravel / 2));
    auto& wheel = hub.add<Wheel>(WheelSettings{.radius = kBikeWheelRadius,
                                               .mass = 800,
                                               .suspension_distance = kTravel,
                                               .spring = 70000,
                                               .damper = 7000,
                                               .force_height = 0.5,
                                               .max_spin_lead = 6});
    wheel.forward_friction.stiffness = wheel.sideways_friction.stiffness = bike.rules.bikeSetting.stiffness;
    bike.rules.wheels[back].collider = wheel;

    ParticleStyle dust = kDust;
    dust.size = 0.8;
    if (is_snowed_over()) dust.color = kSnowSpray;
    ParticleSystem& cloud = add_particles(hub, "WheelParticle", dust, -kUp * kBikeWheelRadius);
    cloud.stop();
    cloud.object().add<AudioSource>().loop = true;
    cloud.object().require<AudioSource>().spatial_blend = 1;
    bike.rules.wheels[back].dust = cloud;
  }
  bike.rules.bikeSetting.brakeSound = sounds::tyre_squeal();
  bike.rules.bikeSetting.groundSound = sounds::gravel_skid();
}

Saddle dress(BikeBuild& bike, BikeKind kind) {
  if (kind == BikeKind::kHorse) return dress_horse(bike);
  return kind == BikeKind::kBicycle ? dress_bicycle(bike) : dress_motorbike(bike, kind == BikeKind::kSportsBike);
}

}  // namespace

Finish BikeBuild::paint_of(BikeControl::Paint part, Color first) const {
  // The first call for a part creates its material; later calls return that same one and `first`
  // has no effect.
  return rules.paints.try_emplace(part, material_of(paint(first))).first->second;
}

std::array<Object*, 2> add_pegs(Object& carrier, Vec3 right_hand) {
  // Left comes first, the order that `Saddle::pegs` expects.
  return {&carrier.add_child("Left peg", right_hand * Vec3{-1, 1, 1}), &carrier.add_child("Right peg", right_hand)};
}

void build_bike(Object& root, BikeKind kind, Color color) {
  // Inertia is given per unit of mass, so it follows `kMass`: 1.6 × 1400 = 2240 about x.
  add_craft_body(root, kMass, net::PoseSync::kSimulated).set_drag(0.02).set_inertia(Vec3{1.6, 0.8, 0.6} * kMass);
  BikeBuild bike{root, root.add_child("MainBody", kBackFootprint), root.add<BikeControl>(), color};
  BikeControl& rules = bike.rules;
  rules.set_enabled(false);
  rules.bikeSetting.MainBody = bike.body;
  rules.bikeSetting.shiftCentre = {0, -1, 0};
  rules.bikeSetting.stiffness = 3;
  rules.bikeSetting.maxTurn = 1.2;
  rules.bikeSetting.LimitBackwardSpeed = 14;
  rules.Power_Jump = 140000;
  rules.Distance_Camera = 12;
  rules.Height_Camera = 3.2;
  rules.Sounds = root.add_child("Sounds");
  rules.bikeSounds.lowCrash = add_craft_sound(*rules.Sounds, sounds::crash(0));
  rules.bikeSounds.lowCrash->volume = 0.4;

  add_solid_part(root).add<CapsuleCollider>(0.6, 3.9, Vec3{0, -0.25, 0}, kForward).set_friction(0.2);
  // One unit tall with its underside at −`kBikeHeight`, so it rests on the ground between the
  // wheels.
  rules.Stand_Colider = add_solid_part(root).add<BoxCollider>(Vec3{0.7, 1, 2.6}, Vec3{0, 0.5 - kBikeHeight, 0});
  add_wheels(bike);
  add_flight_shadow(root, 1.5, 4);
  // `dress` runs before `add_bike_rider` is entered, so the rider sees the flags that dressing
  // set. A horse, for one, replaces the `maxTurn` and camera figures above.
  add_bike_rider(bike, dress(bike, kind));
}

}  // namespace content
