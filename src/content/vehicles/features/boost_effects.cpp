/*
 * Defines the particle effects of the boosts and fits the boosts and jets that use them to a car.
 * register_boost_effects stores each effect as a template under a path, and add_boost gives a
 * boost that path, not the effect itself, so the paths tie the two together. Jet flames work
 * differently: they are built in place on each jet nozzle and kept inactive.
 */
#include "content/vehicles/features/boost_effects.h"

#include "content/kit/effects.h"
#include "content/sounds/car_equipment.h"
#include "content/vehicles/features/features.h"
#include "engine/scene/templates.h"
#include "game/vehicle_features/boosts/boosts.h"
#include "game/vehicle_features/boosts/exhaust_pipes.h"
#include "game/vehicle_features/boosts/jet.h"
#include "game/vehicle_features/rotating/rotators.h"

namespace content {
namespace {

constexpr std::string_view kNitroFlame = "Effects/Nitro flame", kBackfireFlame = "Effects/Backfire flame",
                           kColouredSmoke = "Effects/Coloured smoke";

constexpr ParticleStyle kBackfire{.additive = true,
                                  .rate = 55,
                                  .lifetime = 0.24,
                                  .speed = 9,
                                  .size = 0.6,
                                  .variety = 0.7,
                                  .spread = 9,
                                  .color = rgb(0xffa030),
                                  .end_tint = rgb(0xff3000),
                                  .growth = 2,
                                  .local = true};

// 38 a second for 1.7 seconds is about 65 alive at once, just under the cap of 70. Raise the cap
// along with the rate or the lifetime, or the plume will thin out.
constexpr ParticleStyle kPlume{.rate = 38,
                               .max_particles = 70,
                               .lifetime = 1.7,
                               .speed = 8,
                               .size = 0.7,
                               .spread = 14,
                               .color = rgb(0xffffff, 0.6),
                               .growth = 6,
                               .gravity = -0.2,
                               .drag = 1.6};

// `style` is a copy, so switching off play_on_enable leaves the shared constants as they are. The
// effect therefore stays quiet until something plays it.
void register_effect(std::string_view path, ParticleStyle style, Vec3 direction = kForward) {
  style.play_on_enable = false;
  register_template(
      path, [=](Object& root) { root.set_local_rotation(look_rotation(direction)).add<ParticleSystem>(style); });
}

template <class Boost>
void add_boost(CarBuild& car, std::string_view name, std::string_view effect, const AudioClipPtr& sound) {
  add_sound(car.root, name, {sound, true, 0.75}).object().add<Boost>().effect = effect;
}

// The roar is a child of the inactive flame and plays on enable, so activating the flame also
// starts its sound.
void light_jet(jetcontroler& jet, Object& nozzle) {
  ParticleStyle blast = kJetFlame;
  blast.size = 1.1;
  blast.speed = 17;
  Object& flame = add_particles(nozzle, "Jet flame", blast, {}, kForward).object().set_active(false);
  add_sound(flame, "Roar", {sounds::jet_roar(), true, 0.5}).play_on_enable = true;
  jet.Nitro.emplace_back(flame);
}

}  // namespace

void register_boost_effects() {
  ParticleStyle nitro = kJetFlame;
  nitro.size = 0.7;
  register_effect(kNitroFlame, nitro);
  register_effect(kBackfireFlame, kBackfire);
  register_effect(kColouredSmoke, kPlume);
  // The same plume as the coloured smoke, but blown backwards, for a holder that faces the front
  // of the car.
  register_effect(kCityCarSmoke, kPlume, -kForward);
}

void add_boosts(CarBuild& car) {
  auto& pipes = car.root.add<SetGet_Locate_Eqzoze>();
  pipes.stock_pipe = car.part("Exhaust");
  // Turned by 180 degrees so that its forward points out behind the car, which suits the effects
  // registered with the default direction.
  pipes.stock_pipe->add_child("Mouth 1", {}, {0, 180, 0});
  pipes.idle_smoke = car.part("Exhaust smoke");
  add_boost<click>(car, "Nitro", kNitroFlame, sounds::nitro_hiss());
  add_boost<back_fire>(car, "Backfire", kBackfireFlame, sounds::backfire_burst());
  add_boost<Dodza_code>(car, "Smoke boost", kColouredSmoke, sounds::smoke_hiss());
}

void add_jet_flames(CarBuild& car) {
  auto& jet = car.root.add<jetcontroler>();
  // The lambda refers to the component on the car's root, not to a copy, so all nozzles add their
  // flames to one list.
  on_accessory_part(car, "Jet", " nozzle", [&jet](Object& nozzle) { light_jet(jet, nozzle); });
  on_accessory_part(car, "Jet", " fan", [](Object& fan) { fan.add<Rotate_OBJ>(kForward, 150); });
}

}  // namespace content
