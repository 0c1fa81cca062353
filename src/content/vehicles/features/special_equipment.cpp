/*
 * Fits each kind of city car with what sets it apart, chosen by a switch on the car's kind. The
 * helpers hang models, lights and sounds on the finished body, then add the component that works
 * them. Several also write the car's option into `This_Car_Tag_btn_Option`. That field holds one
 * value, so of two such helpers on one car the later would win. The pop-up mechanism serves both
 * the coupe's own pods and those of a fitted accessory.
 */
#include "content/sounds/car_equipment.h"
#include "content/sounds/car_noises.h"
#include "content/vehicles/features/features.h"
#include "content/vehicles/models/car_interior.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/vehicle/parts/fittings.h"
#include "game/vehicle_features/aids/reverse_aids.h"
#include "game/vehicle_features/buttons/option_buttons.h"
#include "game/vehicle_features/openings/pop_up_lamps.h"
#include "game/vehicle_features/rotating/driving_animation.h"
#include "game/vehicle_features/rotating/rotators.h"
#include "game/vehicle_features/sounds/air_sounds.h"
#include "game/vehicle_features/sounds/chance_sounds.h"

namespace content {
namespace {

constexpr Color kRed = rgb(0xff2a20), kBlue = rgb(0x2a6cff), kLampWhite = rgb(0xfff6e0);
constexpr double kPopUpAngle = 42;

/// On the light bar at that z.
template <class Kind>
void add_siren(CarBuild& car, std::string_view option, const AudioClipPtr& wail, double z, Color right_color) {
  // The bar carries the wail's source, the `Kind` component and the flashes together, so all of
  // them move with it. Its reach of 600 makes it audible well beyond the default 250.
  Object& bar = add_sound(car.model.body, "Siren", {wail, true, 0.7, 600}).object();
  bar.set_local_position({0, car.layout.roof.y + 0.3, z}).add<Kind>();
  const auto flash = [&](double x, Color color) {
    return Ref(bar.add_child("Flash", kRight * x).add<Flare>(FlareSettings{color, 0, 4.5}));
  };
  auto& flashes = bar.add<Mavik_PoliceSiren>();
  // The lists go by side, not by colour: the ambulance passes red for the right, so its
  // `blueLights` entry is a red flash.
  flashes.redLights = {flash(-0.56, kRed)};
  flashes.blueLights = {flash(0.56, right_color)};
  car.rules.This_Car_Tag_btn_Option = option;
}

/// A hidden child that shines ahead, with a glare at each of those places.
Object& add_lights(Object& parent, Vec3 place, std::initializer_list<double> across) {
  // Hidden until some switch shows it. The 5 degree pitch is on this parent, so it tilts the spot
  // light and the glares alike.
  Object& lights = parent.add_child("Lights", place, {5, 0, 0}).set_active(false);
  lights.add<Light>(LightSettings{LightSettings::Kind::kSpot, kLampWhite, 1, 150, 65});
  for (const double x : across) lights.add_child("Glare", kRight * x).add<Flare>(FlareSettings{kLampWhite, 1, 2, true});
  return lights;
}

/// `pods` is modelled raised, about its hinge at the rear.
Re7_Manage& make_pop_up(Object& pods) {
  // Mesh bounds are in the pods' own space, so the places derived from them below stay right when
  // the pods turn.
  const Bounds size = pods.require<MeshRenderer>().mesh_bounds();
  // The switch is a sibling at the same place, not a child, so it stays level while the pods tilt.
  // This needs `pods` to have a parent already.
  auto& rules = pods.parent()->add_child("Pop-up switch", pods.local_position()).add<Re7_Manage>();
  // Children of the pods, so the beam rises and folds with them. The glares sit 0.25 in from the
  // outer sides: bounds from −1 to 1 would put them at −0.75 and 0.75.
  rules.Lights = add_lights(pods, {0, size.max.y / 2, size.max.z + 0.1}, {size.min.x + 0.25, size.max.x - 0.25});
  // Folds the raised model before the opening is added, so the pose it is added in is the shut
  // one. Opening turns by −42, and 42 − 42 brings the pods back to the modelled pose.
  pods.rotate(kRight * kPopUpAngle);
  rules.lamps = pods.add<Opening>(Swing{.angle = -kPopUpAngle, .duration = 0.9});
  return rules;
}

void add_pop_up_lamps(CarBuild& car) {
  // Inboard of where the wing falls away to the side, so that the shut covers lie in it.
  const Shape pod = extrude_x({{0, 0}, {0.6, 0.34}, {0.66, -0.08}}, 0.56).at(0.74, 0, 0).mirror_x();
  const Shape lenses = disc(0.11, 10).facing({0, 0.14, 1}).spread(2, {0.25, 0, 0}).at(0.74, 0.17, 0.632).mirror_x();
  const double z = car.layout.bounds.max.z - 1.2;
  // The design's heights are measured from below the body's origin, so the origin's height is
  // taken off before placing anything on the body. The 0.06 lifts the hinge a little above the
  // belt line.
  const double y = car_design(car.kind).belt_at(z) - kCarOriginHeight + 0.06;
  Object& pods = Model(pod, car.model.paint)
                     .add(lenses, glossy(0xe6f0ff, 1))
                     .attach_child(car.model.body, "Pop-up lamps", {0, y, z});
  // The trigger goes on the switch, which does not tilt, and being a trigger it detects overlap
  // without blocking anything.
  make_pop_up(pods).object().add<SphereCollider>(11).set_trigger();
  car.rules.This_Car_Tag_btn_Option = kPopUpLampsOption;
}

void add_spot_lamps(CarBuild& car) {
  // Along the roof's front edge, ahead of what the roof carries.
  const Vec3 place = car.layout.roof + Vec3{0, 0.17, 1.05};
  // Casings and lenses share this spacing, which keeps each lens in its casing.
  const auto row = [](const Shape& one) { return one.spread(4, {0.5, 0, 0}); };
  Model(row(frustum(0.08, 0.15, 0.16, 8).along_z()) + box(1.9, 0.06, 0.08).at(0, -0.15, 0), plastic())
      .add(row(disc(0.13, 8).facing(kForward).at(0, 0, 0.085)), glossy(0xf4ecc8, 1))
      .attach_child(car.model.body, "Spot lamps", place);
  // Four lamps 0.5 apart span 1.5, hence −0.75 to 0.75. A change to the spacing in `row` must be
  // repeated here.
  add_lights(car.model.body, place + kForward * 0.2, {-0.75, -0.25, 0.25, 0.75}).add<Light_Btn_Option>();
  car.rules.This_Car_Tag_btn_Option = kExtraLightsOption;
}

void add_opening_doors(CarBuild& car, std::string_view option) {
  auto& doors = car.model.body.add<ani_1_play_car>();
  // Both turn about the upward axis, so the signs must differ for the doors to swing out on their
  // own sides.
  doors._ani_1 = car.part("Front Right").add<Opening>(Swing{.axis = kUp, .angle = -70});
  doors._ani_2 = car.part("Front Left").add<Opening>(Swing{.axis = kUp, .angle = 70});
  car.rules.This_Car_Tag_btn_Option = option;
}

/// Gauges for heat and fuel, air brakes and a reverse beeper.
void add_lorry_equipment(CarBuild& car) {
  car.rules.useEngineHeat = car.rules.useFuelConsumption = true;
  car.rules.fuelConsumptionRate = 0.02;  // a tank lasts some hours
  auto& brakes = car.root.add<Mavik_AirBrakeSystem>();
  brakes.airReleaseSound = add_sound(car.root, "Air release", {sounds::air_puff(1), false, 0.8, 400});
  brakes.parkingOffSound = add_sound(car.root, "Parking brake", {sounds::air_puff(3), false, 0.8, 400});
  Object& beeper = add_sound(car.root, "Reverse beeper", {sounds::reverse_beeper(), true, 0.8, 400}).object();
  beeper.add<Reverse_bib>().Force_Work_Withoutsave = true;
}

void add_roof_vent(CarBuild& car) {
  Model(dome(0.24, 8) + box(0.34, 0.14, 0.03).at(0.17, 0.07, 0.08).ring(4), plastic(0xdfe2e6))
      .attach_child(car.model.body, "Roof vent", car.layout.roof - kForward * 1.5)
      .add<RotateBySpeed>();
}

/// Beads that swing from the mirror, and a dispatcher who calls as the driver sets off.
void add_taxi_comforts(CarBuild& car) {
  // Beads, radio and animation all hang from this one hidden child, so the rules can switch them
  // together through a single object.
  Object& cab = car.model.body.add_child("Comforts").set_active(false);
  car.rules._OffOrOn_Mavik_Obj = cab;
  Object& radio = add_sound(cab, "Radio", {.volume = 0.5}).object();
  radio.add<Rnd_Audio_Witn_Onenable>();
  radio.add<Soundperson>().DyalogsAudioClip = {sounds::radio_chatter(0), sounds::radio_chatter(1)};

  const Shape loop = sphere(0.014, 4).at(0, 0.07, 0).ring(14, kForward).scaled(0.55, 1.3, 1).at(0, -0.14, 0);
  Model(loop + cone(0.018, 0.07, 5).at(0, -0.27, 0), glossy(0x1fb59b, 0.8))
      .attach_child(cab, "Beads", CabinPlan(car_design(car.kind)).inside_mirror - kUp * kCarOriginHeight);
  using Clips = Mavik_AnimationController;
  // The resting lean of the beads for each driving state, in degrees. The names come from the
  // controller, so it and the clips agree on them.
  const std::pair<std::string_view, Vec3> leans[] = {{Clips::idleClip, {}},
                                                     {Clips::turnLeftClip, {0, 0, 28}},
                                                     {Clips::turnRightClip, {0, 0, -28}},
                                                     {Clips::speed100Clip, {22, 0, 0}},
                                                     {Clips::brakeClip, {-38, 0, 0}}};
  auto& animation = cab.add<Animation>();
  for (const auto& [name, lean] : leans) {
    AnimationClip swing{.name = std::string(name), .length = 0.8, .loop = true};
    // The track finds its target by the name "Beads", given to the model above. The sway is added
    // to the lean: turning left, a quarter through the cycle gives {2, 0, 33} and three quarters
    // gives {-2, 0, 23}. The sine is zero at both ends, so the loop closes without a jump.
    swing.turn("Beads", swing.cycle([&](double phase) { return lean + Vec3{2, 0, 5} * sin_degrees(phase * 360); }));
    animation.add(std::move(swing));
  }
  // Added last, when the `Animation` on the same object already holds its clips.
  cab.add<Clips>();
}

}  // namespace

void add_fitted_pop_up_lamps(CarBuild& car) {
  // Runs when a slot is made, so it holds on to the rules and not to `car`; the rules must live as
  // long as the connection.
  on_accessory_part(car, "Rx", "Pop-up lamps", [&rules = car.rules](Object& pods) {
    make_pop_up(pods).lamps->put(true);
    // Set only once a matching part turns up, so a car without these lamps keeps its option.
    rules.This_Car_Tag_btn_Option = kPopUpLampsOption;
  });
}

void add_special_equipment(CarBuild& car) {
  // The saloon gets nothing here. Lorry equipment writes no option, which is why it can be paired
  // with a siren or opening doors.
  switch (car.kind) {
    case CarKind::kSaloon: break;
    case CarKind::kHatchback: return add_opening_doors(car, kAnimationsOption);
    case CarKind::kCoupe:
      add_sound(car.root, "Blow-off", {sounds::blow_off(1), false, 0.5}).object().add<MavikTurboTazo>();
      car.rules.useNOS = true;
      return add_pop_up_lamps(car);
    case CarKind::kTaxi: return add_taxi_comforts(car);
    case CarKind::kPolice:
      return add_siren<Ambolance_maniger>(car, kAmbulanceOption, sounds::police_siren(), 0.1, kBlue);
    case CarKind::kAmbulance:
      add_roof_vent(car);
      return add_siren<Ambolance_maniger>(car, kAmbulanceOption, sounds::ambulance_siren(), 1.9, kRed);
    case CarKind::kFireEngine:
      add_lorry_equipment(car);
      return add_siren<FireCar>(car, kFireEngineOption, sounds::fire_siren(), 5.4, kBlue);
    case CarKind::kPickup: return add_spot_lamps(car);
    case CarKind::kLorry:
    case CarKind::kBus: add_lorry_equipment(car); return add_opening_doors(car, kShownAnimationsOption);
  }
}

}  // namespace content
