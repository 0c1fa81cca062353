/*
 * Provides what towing needs on both sides: the hitch on a car, the trailers it can pull, and the
 * spots where trailers wait in the city. Trailers built from accessories share make_towable, which
 * adds the colliders, wheels, legs and lamps, while the caravan has its own body and a joint.
 * Trailers are measured from the towing car's origin, so the hitch and the road lie at the same
 * coordinates for car and trailer. Templates have to be registered before add_city_trailers uses
 * their names.
 */
#include "content/vehicles/work/towing.h"

#include "content/accessories/frame/fitting.h"
#include "content/accessories/kits/trailers.h"
#include "content/vehicles/aircraft/airframe.h"
#include "content/vehicles/models/saloon.h"
#include "content/vehicles/weapons/launchers.h"
#include "content/vehicles/work/work.h"
#include "content/world/plan/places.h"
#include "engine/net/pose_sync.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel.h"
#include "game/accessories/selector_table.h"
#include "game/foundation/layers_and_tags.h"
#include "game/vehicle_features/towing/jointed_trailer.h"
#include "game/vehicle_features/towing/tow_hitch.h"
#include "game/vehicle_features/towing/trailer.h"

namespace content {
namespace {

constexpr double kTrailerMass = 450;  ///< kg
constexpr double kWheelRadius = 0.5, kTrack = 1.45, kTravel = 0.3;
// The road's height as seen from a car's origin, which is why wheels, legs and shadows are all
// measured up from it.
constexpr double kRoad = -kCarOriginHeight;

// Read twice, once to register the templates and once to park the trailers. Selector and item
// together form the template's name, so a pair may appear just once.
constexpr struct {
  std::string_view selector;
  int item;
  std::string_view place;
  Vec3 spot;
} kCityTrailers[] = {
    {"Tiretrilrme", 1, "start square", {70, 0, 55}},   {"Tiretrilrme", 52, "start square", {82, 0, 55}},
    {"Tiretrilrme", 46, "lorry depot", {-50, 0, -25}}, {"Tiretrilrme", 73, "lorry depot", {50, 0, -25}},
    {"Armytrilers", 3, "barracks", {-60, 0, -110}},    {"Armytrilers", 15, "barracks", {-80, 0, -110}},
};
constexpr std::string_view kCaravanTemplate = "Trailers/Caravan";

// Both the registration and the yard go through here, so their names agree: "Armytrilers" and 3
// give "Trailers/Armytrilers 3".
std::string template_of(std::string_view selector, int item) { return fmt::format("Trailers/{} {}", selector, item); }

Wheel& add_trailer_wheel(Object& trailer, Vec3 hub) {
  // The mount is 0.15 above the hub, half the travel, so the wheel can move both up and down from
  // its drawn place. Spring and damper follow the trailer's mass, here 15750 and 1350.
  auto& wheel = trailer.add_child("Trailer wheel", hub + kUp * (kTravel / 2))
                    .add<Wheel>(WheelSettings{.radius = kWheelRadius,
                                              .suspension_distance = kTravel,
                                              .spring = kTrailerMass * 35,
                                              .damper = kTrailerMass * 3,
                                              .force_height = 0.7});
  wheel.sideways_friction.stiffness = 2.5;
  return wheel;
}

/// A post that stands on the road there.
Object& add_leg(Object& trailer, double x, double z) {
  constexpr double kHeight = 0.8;
  const Model& post = shared_model("trailer leg", [] {
    return Model(cylinder(0.06, kHeight, 6).standing() + cylinder(0.16, 0.05, 8).standing(), metal());
  });
  Object& leg = post.attach_child(trailer, "Leg", {x, kRoad, z});
  // The box is centred at half its height, so its foot rests on the road like the post's.
  leg.add<BoxCollider>(Vec3{0.3, kHeight, 0.3}, kUp * (kHeight / 2));
  return leg;
}

/// A trailer is drawn in the space of the car that tows it.
Triler_Conect& make_towable(Object& looks) {
  auto& link = looks.add<Triler_Conect>();
  const Vec3 hitch = anchor(Anchor::kHitch);
  looks.add_child("Deck", kTrailerDeck + kUp * 0.5)
      .set_tag(kPlayerTag)
      .add<BoxCollider>(Vec3{2.6, 1.4, 4.4})
      .set_friction(0.2);
  looks.add_child("Drawbar", hitch + Vec3{0, 0.1, -0.8}).set_tag(kPlayerTag).add<BoxCollider>(Vec3{0.5, 0.3, 1.3});
  for (const double side : {-1, 1}) {
    link.WheelColliders.emplace_back(
        add_trailer_wheel(looks, {side * kTrack, kRoad + kWheelRadius, kTrailerDeck.z - 0.5}));
    link.Payeh_Neghdarandeh.emplace_back(add_leg(looks, side, kTrailerDeck.z + 2));
  }
  // Collects the wheels that are drawn as parts of the accessory, by the start of their names.
  // They must already be attached, so the accessory has to be in place before this function is
  // called.
  looks.for_each_in_subtree([&](Object& part) {
    if (part.name().starts_with("Axle ")) link._Rotates.emplace_back(part);
  });
  const Model& lamps = shared_model("trailer lamps", [] {
    return Model(box(0.38, 0.15, 0.07).at(0.95, -0.11, -2.2).mirror_x(), lamp(0xff3324, 1.2))
        .add(box(0.05, 0.07, 0.16).at(1.26, -0.11, 0).spread(2, {0, 0, 4}).mirror_x(), lamp(0xffb52b));
  });
  link.lamps = lamps.attach_child(looks, "Trailer lamps", kTrailerDeck).set_active(false);
  blob_shadow(3, 5).attach_child(looks, "Shadow", {0, kRoad + 0.04, kTrailerDeck.z});
  link.Min = -70;
  link.Max = 70;
  link.normalTPSDistance = 17;
  link.maxTPSDistance = 22;
  link.maxTPSHeight = 7;
  return link;
}

Rigidbody& add_trailer_body(Object& root) {
  auto& body = root.set_layer(kVehicleLayer).add<Rigidbody>(kTrailerMass);
  // Weight kept 0.3 below the deck makes the trailer less ready to tip in a bend.
  return body.set_center_of_mass(kTrailerDeck - kUp * 0.3).set_angular_drag(0.5);
}

void build_city_trailer(Object& root, std::string_view selector, int item) {
  Rigidbody& body = add_trailer_body(root);
  root.add<net::PoseSync>(net::PoseSync::kSimulated);
  // One item may be spread over several slots, and each adds its own piece. Arming the fittings
  // here makes any weapons on an army trailer work as well.
  for (const int slot : selector_row(selector).slots_of(item)) add_armed_fitting(root, selector, slot);
  // Must follow the fittings, whose axles it searches for.
  make_towable(root).Rb = body;
}

void build_caravan(Object& root) {
  // The middle of the cabin, from which windows, lamps, wheels and collider are measured, so
  // moving it moves them together. The drawbar stretches from the hitch to meet it.
  constexpr Vec3 kCabin{0, 0.95, -7.6};
  const Vec3 hitch = anchor(Anchor::kHitch);
  const Shape shell = extrude_x(rounded(rectangle(6, 3.3), 1.1, 4), 3.1, 0.15).at(kCabin);
  Model(shell, paint(0xf5f2e8))
      .add(on_flanks(shell, moved(rectangle(7, 0.3), {kCabin.z, 0.5})), paint(0xe8701a))
      .add(on_flanks(shell, moved(rounded_rect(1.5, 0.9, 0.2), {kCabin.z + 1.4, 1.45})) +
               on_flanks(shell, moved(rounded_rect(1.5, 0.9, 0.2), {kCabin.z - 1.4, 1.45})),
           dark_glass())
      .add(beam(hitch, {0.9, hitch.y, kCabin.z + 2.4}, 0.12, 0.12).mirror_x() +
               box(0.9, 0.2, 1.2).at(kCabin + kUp * 1.7),
           plastic())
      .add(box(0.3, 0.4, 0.1).at(1.2, 0.6, kCabin.z - 3).mirror_x(), lamp(0xd9201f, 0.8))
      .add(blob_shadow(3.4, 6.4), {0, kRoad + 0.04, kCabin.z})
      .attach(root);
  // Replaces the centre that add_trailer_body chose for a flat deck with a low one under the
  // cabin.
  add_trailer_body(root).set_center_of_mass({0, -0.7, kCabin.z});
  root.add<BoxCollider>(Vec3{3.1, 3, 5.6}, kCabin + kUp * 0.1);

  auto& trailer = root.add<Mavik_TruckTrailer>();
  // Doubles as the index and the side: 0 is the left wheel and 1 the right. Collider and drawn
  // wheel get the same hub, so they start out lined up.
  for (const int right : {0, 1}) {
    const Vec3 hub{right ? kTrack : -kTrack, kRoad + kWheelRadius, kCabin.z - 0.6};
    trailer.trailerWheels[right] = {add_trailer_wheel(root, hub),
                                    aircraft_wheel(kWheelRadius).attach_child(root, "Wheel", hub)};
  }
  trailer.stand = add_leg(root, 0, hitch.z - 1);
  trailer.joint = root.add<SixAxisJoint>();
  // The joint stays disabled while the caravan is parked. It turns about the hitch itself, so that
  // point stays put as the caravan swings.
  trailer.joint->set_anchor(hitch).set_axis(kUp, kForward).set_enabled(false);
  // With kUp as the first axis, the caravan can swing 75 degrees to either side, lean 8 and pitch
  // 25. A wider swing would bring the cabin closer to the car's rear.
  for (const auto& [axis, most] : {std::pair(0, 75.0), std::pair(1, 8.0), std::pair(2, 25.0)}) {
    trailer.joint->set_angular(axis, {JointMotion::kLimited, -most, most});
  }
  Object& coupling = root.add_child("Coupling", hitch);
  // The tow ball on a car has a trigger of the same radius, so the two touch once the points are
  // within 0.9 of each other.
  coupling.add<SphereCollider>(0.45).set_trigger();
  coupling.add<Mavik_TrailerAttachPoint>();
}

/// So that the trailer's deck stands at that spot.
Pose parked_at(std::string_view place_name, Vec3 spot) {
  // Facing the other way, the trailer has its deck on the far side of its origin, so adding the
  // deck's z cancels out. For a deck at z = -6 and a spot at z = 55, the origin goes to 49 and the
  // deck lands on 55.
  return place(place_name).pose_at(spot + Vec3{0, kCarOriginHeight, kTrailerDeck.z}, 180);
}

}  // namespace

void add_tow_hitch(CarBuild& car) {
  auto& hitch = car.root.add<TowHitch>();
  hitch.anchor = car.layout.hitch;
  hitch.Is_YadakKesh_Force_Down = car.kind == CarKind::kPickup;
  car.rules.Is_Set_Force_Ertefah_For_Triler_conect = car.kind == CarKind::kLorry;

  Object& zone = car.root.add_child("Tow trigger", car.layout.hitch);
  // Reaches from 0.2 ahead of the hitch to 2.4 behind it, where a trailer or a car to be towed
  // would stand.
  zone.add<BoxCollider>(Vec3{2, 2, 2.6}, Vec3{0, 0.4, -1.1}).set_trigger();
  zone.add<yadakkesh_detector>()._mavik = car.rules;
  Object& ball = car.root.add_child("Tow ball", car.layout.hitch);
  ball.add<SphereCollider>(0.45).set_trigger();
  ball.add<Mavik_TrailerAttachPoint>();
}

void add_own_trailers(CarBuild& car) {
  // One starter for each kind of trailer, paired with the car's part that carries it. Both parts
  // must already exist under these names.
  for (const auto& [selector, mount] :
       {std::pair("Tiretrilrme", "Trailer"), std::pair("Armytrilers", "Army trailer")}) {
    auto& starter = car.root.add_child("Trailer starter").add<Manage_Triler_MultiPlayer>();
    starter.selector = selector;
    starter._Bar = car.part(mount);
    // Handed over as a function, so that the starter can fit out a trailer later with the same
    // steps as the city's trailers.
    starter.make_towable = make_towable;
  }
}

void register_trailer_bodies() {
  register_template(Manage_Triler_MultiPlayer::Prefab_triler_main, [](Object& root) {
    // Kinematic, so forces and collisions do not move the body while it stays in that state.
    add_trailer_body(root).set_kinematic(true);
    root.add<net::PoseSync>(net::PoseSync::kSimulated);
    root.add<Triler_spawn_multiplayer>();
  });
  register_template(kCaravanTemplate, build_caravan);
  for (const auto& trailer : kCityTrailers) {
    // Holding the entry by reference is sound because the table is static and outlasts the
    // builder.
    register_template(template_of(trailer.selector, trailer.item),
                      [&trailer](Object& root) { build_city_trailer(root, trailer.selector, trailer.item); });
  }
}

void add_city_trailers() {
  auto& yard = create_object("Trailers").add<TrailerYard>();
  for (const auto& trailer : kCityTrailers) {
    // The yard receives just a name and a pose for each trailer, whereas the caravan below is
    // created at once.
    yard.trailers.emplace_back(template_of(trailer.selector, trailer.item), parked_at(trailer.place, trailer.spot));
  }
  instantiate(kCaravanTemplate, parked_at("start square", {58, 0, 55}));
}

}  // namespace content
