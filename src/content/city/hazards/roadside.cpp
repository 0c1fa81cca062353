/*
 * Sets six attractions along the roads, from five builders, and has them built while the player is
 * near. A builder gets a root that already stands at its spot and fills it in local coordinates
 * with models, colliders, sounds and the game component that runs it. The two pads share add_pad
 * and differ in their sign, sound and component.
 */
#include "game/city/hazards/roadside.h"

#include "content/city/hazards/hazards.h"
#include "content/city/props/parts.h"
#include "content/sounds/car_noises.h"
#include "content/sounds/town.h"
#include "content/vehicles/models/car_model.h"
#include "content/world/places/parts.h"
#include "content/world/plan/places.h"
#include "content/world/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/visibility.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr double kSight = 450;

void build_musical_stretch(Object& root) {
  constexpr double kHalfLength = 441;
  auto& road = make_zone(root, {32, 12, 2 * kHalfLength}).add<MusicSeekRoad>();
  road.music = root.add<AudioSource>(sounds::road_tune());
  // The points run in order from back to front at -451, 0 and 451, so the outer two lie 10 beyond
  // the ends of the zone, which is 882 long.
  for (const double z : {-kHalfLength - 10, 0.0, kHalfLength + 10})
    road.points.emplace_back(root.add_child("Point", kForward * z));
}

/// A striped pad, with a board at its far end.
void add_pad(Object& root, std::string_view text, const SignStyle& style) {
  constexpr Vec3 kSize{16, 8, 26};
  constexpr double kPostHeight = 9;
  // Ten stripes of 1.3 at steps of 2.7 take up 9 * 2.7 + 1.3 = 25.6 of the pad's 26.
  Model(plane(kSize.x, 1.3).spread(10, {0, 0, 2.7}), marking(style.background, 2))
      .add(post(0.25, kPostHeight).at(6, 0, 16.4).mirror_x(), kDarkSteel)
      .add(sign_board(text, 15, 4, style), {0, 10, 16})
      .attach(root);
  make_zone(root, kSize);
  // On a child of their own, so that what hits them is not taken for a car on the pad.
  Object& posts = root.add_child("Posts").set_layer(kPropLayer);
  for (const double x : {-6, 6}) posts.add<BoxCollider>(Vec3{0.5, kPostHeight, 0.5}, Vec3{x, kPostHeight / 2, 16.4});
}

void build_limiter_pad(Object& root) {
  add_pad(root, "کاتاف", {.background = 0xd86010, .icon = "engine", .depth = 0.3});
  // The source starts disabled, or the sound could be heard as soon as the pad is built.
  root.add<AudioSource>(sounds::limiter_show()).set_enabled(false);
  root.add<Tablo_Cataf>();
}

void build_shaking_pad(Object& root) {
  add_pad(root, "ویبره", {.background = 0x6c34a0, .icon = "vibrate", .depth = 0.3});
  root.add<Tablo_VibReh>();
}

void add_warning_lamp(Object& works, Vec3 spot) {
  const Model& cone_model = shared_model("warning lamp", [] {
    return Model(slab(1.7, 0.2, 1.7) + frustum(0.7, 0.25, 2.4, 8).standing(), 0xf86818)
        .add(frustum(0.54, 0.43, 0.6, 8).at(0, 1.25, 0), kWhite)
        .add(sphere(0.4, 8).at(0, 2.7, 0), 0xb08018);
  });
  Object& cone = cone_model.attach_child(works, "Warning lamp", spot).set_layer(kPropLayer);
  // The glow has a radius of 0.44 against 0.4 for the dull bulb at the same height, so it covers
  // the bulb whenever it is switched on.
  shared_model("warning glow", [] { return Model(sphere(0.44, 8), lamp(0xffc020)); })
      .attach_child(cone, "Light", kUp * 2.7)
      .set_active(false)
      .add<Flare>(FlareSettings{.color = rgb(0xffb020), .size = 3.5});
  cone.add<BoxCollider>(Vec3{1.4, 3, 1.4}, kUp * 1.5);
  // The centre of mass lies at 0.6, well under the middle of the box at 1.5, so a knocked cone
  // tends to stay upright.
  cone.add<Rigidbody>(8).set_center_of_mass(kUp * 0.6);
  add_sound_at(cone, sounds::crash(0));
  cone.add<Visibility>();
  cone.add<Lighonoroff>();
}

/// Lamps round a hole in the asphalt, and the heap dug out of it.
void build_road_works(Object& root) {
  constexpr Vec3 kHeap{5, 3, 4}, kHeapAt{2, 0, 2}, kPostAt{-2, 0, 3.3};
  constexpr double kPostHeight = 4;
  Model(sheet(ellipse(8, 6, 9)).facing(kUp), marking(0x3a2c20, 2))
      .add(boulder(kHeap, 2).at(kHeapAt), 0x8a6844)
      .add(post(0.15, kPostHeight).at(kPostAt), kDarkSteel)
      .add(sign_board("کارگران مشغول کارند", 9, 2.2,
                      {.background = kSignalYellow, .ink = kBlack, .icon = "alert", .depth = 0.2}),
           {-2, 5, 3})
      .attach(root);
  Object& solid = root.add_child("Heap").set_layer(kPropLayer);
  // The heap is a ball sunk to its middle.
  solid.add<BoxCollider>(kHeap, kHeapAt);
  // A box is placed by its middle, so the post's is lifted by half its height, 2, to stand on the
  // ground. The heap's is left at ground level, and 1.5 of its 3 shows.
  solid.add<BoxCollider>(Vec3{0.3, kPostHeight, 0.3}, kPostAt + kUp * (kPostHeight / 2));
  // On a circle of radius 8 at steps of 60 degrees, neighbouring lamps stand 8 apart.
  for (int i = 0; i < 6; ++i) add_warning_lamp(root, flat_at(heading(i * 60) * 8));
}

void build_guarded_car(Object& root) {
  // Collider and shadow take their size from the layout of the same car kind, so change the kind
  // in both calls together. The car has no rigid body.
  const Vec3 size = car_layout(CarKind::kSaloon).bounds.size();
  simple_car_model(CarKind::kSaloon, rgb(0x9aa2ac)).attach(root);
  blob_shadow(size.x, size.z).attach(root);
  root.set_layer(kVehicleLayer).add<BoxCollider>(size, kUp * (size.y / 2));
  add_sound_at(root, sounds::car_alarm(), 30, 300);
  root.add<Dozedgir_car>();
}

}  // namespace

void add_roadside_attractions() {
  const auto add = [](std::string_view name, std::string_view lot, Vec3 spot, Builder build) {
    add_while_near(name, place(lot).pose_at(spot, 0), kSight, std::move(build));
  };
  // The road does not go through the helper, as it needs more than kSight: it reaches 441 from its
  // middle, so at 450 it would be built hardly before a car is on it.
  add_while_near("Musical road", place("musical road").pose(), 900, build_musical_stretch);
  add("Limiter pad", "fuel station", {-68, 0, -40}, build_limiter_pad);
  add("Shaking pad", "fuel station", {68, 0, -40}, build_shaking_pad);
  add("Road works", "hospital", {-56, 0, -62}, build_road_works);
  add("Car with an alarm", "start square", {-55, 0, -78}, build_guarded_car);
  add("Car with an alarm", "hospital", {42, 0, -30}, build_guarded_car);
}

}  // namespace content
