/*
 * Builds the train and fits out the halls of both stations, then hands the parts to a
 * PingPongMover. The train has three layers that must agree in their measures: its looks, which a
 * WhileNear builds, its box colliders, which are made at once, and its two door leaves. It is laid
 * out around the middle of the carriage, with the doorway towards +x and a driving car at each
 * end. add_metro equips the stations before it places the train, because that step creates the
 * stop the train starts from.
 */
#include "content/city/metro/metro.h"

#include "content/city/metro/stations.h"
#include "content/city/props/parts.h"
#include "content/city/props/town_props.h"
#include "content/kit/shapes/cutting.h"
#include "content/kit/signs.h"
#include "content/sounds/town.h"
#include "content/world/plan/places.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "game/city/metro/riders.h"
#include "game/city/metro/train.h"
#include "game/city/props/animators.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr double kSide = kCarriageHalfWidth, kFloor = kPlatformHeight;
// With the floor at 2, these come to 4.2, 7.2 and 9.4 above the ground under the track. Walls,
// doors, cabs and colliders are measured from them, so a change here moves them together.
constexpr double kSill = kFloor + 2.2, kLintel = kFloor + 5.2, kCeiling = kFloor + 7.4;
// kEnd and kDoorHalf are measured from the middle, so the carriage is 52 long and its doorway 6
// wide; kCabLength is a whole length.
constexpr double kEnd = 26, kDoorHalf = 3, kCabLength = 38;
constexpr double kTrainMass = 120000;  ///< kg
constexpr Tint kLivery = 0xf0f2f4, kStripe = 0xd02830, kUnderframe = 0x30343a;

Finish lit(Tint color) { return night_lamp(color, color.shaded(0.55)); }

// The wheels stand 2.6 from the middle because lay_track puts its rails there. A pair of axles
// sits 6 from each end: at z = ±20 under the carriage and ±13 under a cab.
Model running_gear(double length) {
  const Shape wheels = cylinder(0.7, 0.4, 10).along_x().at(2.6, 1.1, 0).mirror_x().spread(2, {0, 0, 3.4});
  return Model(box(4.6, 1, length - 2).at(0, 1.3, 0) + wheels.spread(2, {0, 0, length - 12}), kUnderframe);
}

/// A stretch of the right-hand wall, with windows between pillars.
Model side_wall(double from, double to) {
  const auto band = [&](double bottom, double top) {
    return box_between({kSide - 0.3, bottom, from}, {kSide, top, to});
  };
  // A window takes about 5.8 and the pillars are spread to fit. From 3 to 26 that is 23 / 5.8, so
  // 4 windows and 5 pillars set 5.5 apart, the last ending flush at 26. The stretch must be long
  // enough to round to at least one window, since the count is divided by below.
  const int windows = round_to_int((to - from) / 5.8);
  const Shape pillar = box_between({kSide - 0.3, kSill, from}, {kSide, kLintel, from + 1});
  return Model(band(kFloor - 0.4, kSill - 0.9) + band(kLintel, kCeiling) +
                   pillar.repeat(windows + 1, {0, 0, (to - from - 1) / windows}),
               lit(kLivery))
      .add(band(kSill - 0.9, kSill), lit(kStripe))
      .add(quad(to - from, kLintel - kSill).facing(kRight).at(kSide - 0.15, (kSill + kLintel) / 2, (from + to) / 2),
           glass(0x88b8d8, 0.15));
}

Model seats(double from, double to) {
  return Model(box_between({kSide - 1.7, kFloor, from}, {kSide - 0.3, kFloor + 0.9, to}) +
                   box_between({kSide - 0.7, kFloor, from}, {kSide - 0.3, kFloor + 2.1, to}),
               lit(0x2868c0));
}

/// The one that is boarded. Its doorway is in the middle of its right-hand wall.
Model carriage_model() {
  Model carriage =
      side_wall(kDoorHalf, kEnd).add(side_wall(-kEnd, -kDoorHalf)).add(seats(6, kEnd - 2)).add(seats(2 - kEnd, -6));
  // Whatever has been added up to the mirroring gets a twin on the left, so the doorway is still
  // open on both sides at this point.
  carriage
      .add(rod({2, kCeiling - 1, -kEnd}, {2, kCeiling - 1, kEnd}, 0.07, 5) +
               rod({2.6, kFloor, 5.5}, {2.6, kCeiling, 5.5}, 0.09, 6).mirror_z(),
           0xf0c020)
      .add(box_between({kSide - 0.3, kLintel + 1, -kDoorHalf}, {kSide, kCeiling, kDoorHalf}), lit(kLivery))
      .mirror_x();
  // Turned half round, this short stretch closes the gap on the left. It has to come after the
  // mirroring, or it would close the doorway too.
  return carriage.add(side_wall(-kDoorHalf, kDoorHalf), {}, 180)
      .add(box(2 * kSide - 0.2, 0.4, 2 * kEnd).at(0, kFloor - 0.2, 0), lit(0x8890a0))
      .add(box(2 * kSide, kCeiling - kFloor, 0.4).at(0, (kFloor + kCeiling) / 2, kEnd).mirror_z(), lit(kLivery))
      .add(bevel_box(2 * kSide + 0.2, 1.2, 2 * kEnd + 0.4, 0.5).at(0, kCeiling + 0.5, 0), lit(0xd0d4dc))
      .add(box(1, 0.1, 5).at(0, kCeiling - 0.15, 0).spread(5, {0, 0, 10}), lamp(0xfff8e0))
      .add(running_gear(2 * kEnd));
}

/// A driving car, with its nose towards +z.
Model cab_model() {
  constexpr double kNose = kCabLength / 2, kHeight = kCeiling + 1 - kFloor, kMiddle = kFloor + kHeight / 2 - 0.2;
  // The centre drops by half of the height lost, which keeps the underside level at 1.8 while the
  // roof slopes down to the nose. The last section, 3.2 high, is centred at 3.4 and reaches from
  // 1.8 to 5.
  const auto section = [](double z, double width, double height) {
    return Section{z, rounded_rect(width, height, 1.2, 2), {0, kMiddle - (kHeight - height) / 2}};
  };
  const Shape body = loft({section(-kNose, 2 * kSide, kHeight), section(kNose - 6, 2 * kSide, kHeight),
                           section(kNose - 3.5, 8.6, kHeight - 1), section(kNose, 7.4, 3.2)});
  const auto between = [&](double bottom, double top) { return Region().above(bottom).below(top); };
  // Windows and stripe are cut from the body's own shape and then inflated a little, so that they
  // follow its curves and lie just outside it instead of flickering in the same plane.
  Shape windows = between(kSill + 1.2, kLintel + 1.4).ahead_of(kNose - 4.4).of(body);
  // Starts at -17 and steps by 5.8, which gives five windows of 4.8 with 1 between them; the last
  // ends at 11, short of the tapering nose.
  for (double z = 2 - kNose; z < kNose - 10; z += 5.8)
    windows += between(kSill, kLintel).ahead_of(z).behind(z + 4.8).of(body);
  return Model(body, lit(kLivery))
      .add(between(kSill - 0.9, kSill).of(body).inflated(0.03), lit(kStripe))
      .add(windows.inflated(0.04), night_lamp(0x24384a, 0xe8d8a0))
      .add(sphere(0.5, 8).at(2.3, kFloor + 0.8, kNose).mirror_x(), lamp(0xfff4c8))
      .add(box(6, 6.5, 2).at(0, kMiddle, -kNose - 1), kUnderframe)
      .add(running_gear(kCabLength));
}

// The corners may come in any order, as the size is taken without its sign. That lets the callers
// multiply by -1 for the other end or side: from z = -3 to -26 still gives a box 23 long.
Object& add_solid(Object& train, Vec3 corner, Vec3 opposite) {
  Object& solid = train.add_child("Solid");
  solid.add<BoxCollider>(glm::abs(opposite - corner), (corner + opposite) / 2);
  return solid;
}

// The colliders and straps are added to the train itself and not inside the builder, so passengers
// have a floor and walls whether or not the looks are there.
void add_body(Object& train) {
  auto& near = train.add_child("Looks").add<WhileNear>();
  near.reach = 1000;
  near.build = [](Object& looks) {
    shared_model("metro train", [] {
      const Model cab = cab_model();
      // 26 + 2 + 19 = 47: the 2 is the gap that the dark box at the cab's back fills.
      const Vec3 ahead = kForward * (kEnd + 2 + kCabLength / 2);
      return carriage_model().add(cab, ahead).add(cab, -ahead, 180);
    }).attach(looks);
  };
  // Its floor is walked on like the platform's.
  add_solid(train, {-kSide, 0.5, -kEnd}, {kSide + 0.3, kFloor, kEnd}).set_tag(kLandTag);
  add_solid(train, {-kSide, kCeiling, -kEnd}, {kSide, kCeiling + 1, kEnd});
  // The left wall is one solid from end to end; the right one is made in two pieces below, leaving
  // the doorway free for the door leaves.
  add_solid(train, {-kSide, kFloor, -kEnd}, {0.3 - kSide, kCeiling, kEnd});
  for (const double end : {-1, 1}) {
    add_solid(train, {kSide - 0.3, kFloor, end * kDoorHalf}, {kSide, kCeiling, end * kEnd});
    // The cab's nose ends in its buffer beam.
    add_solid(train, {-kSide, 0.5, end * (kEnd - 0.2)}, {kSide, kCeiling + 1, end * (kEnd + 3.2 + kCabLength)});
    for (const double side : {-1, 1}) {
      // These two boxes repeat the measures of the seats in carriage_model, so change them
      // together.
      add_solid(train, {side * (kSide - 1.7), kFloor, end * 6}, {side * kSide, kFloor + 0.9, end * (kEnd - 2)});
      add_solid(train, {side * (kSide - 0.7), kFloor, end * 6}, {side * kSide, kFloor + 2.1, end * (kEnd - 2)});
      // The grab poles beside the doorway, one each side of the carriage.
      add_solid(train, {side * 2.5, kFloor, side * end * 5.4}, {side * 2.7, kCeiling, side * end * 5.6});
    }
  }
  const Model& strap = shared_model("metro strap", [] {
    return Model(
        (rod({}, -kUp * 1.2, 0.04, 4) + torus(0.25, 0.05, 8, 4).along_z().at(0, -1.45, 0)).spread(9, {0, 0, 5}),
        kStripe);
  });
  // The straps hang from the two rails. Their model has its origin at the top, on the rail, so
  // turning the object swings the handles from there.
  for (const double x : {-2, 2}) {
    Object& straps = strap.attach_child(train, "Straps", {x, kCeiling - 1, 0});
    straps.require<MeshRenderer>().max_distance = 60;
    straps.add<PingPongRotationZ>().maxAngle = 9;
  }
}

Object& add_door(Object& train, double z) {
  constexpr double kHeight = kLintel + 1 - kFloor;
  const Model& leaf = shared_model("metro door", [] {
    return Model(rim(rectangle(kDoorHalf - 0.05, kHeight), 0.5, 0.2) +
                     box(kDoorHalf - 0.3, 2.4, 0.18).at(0, 1.2 - kHeight / 2, 0),
                 lit(kStripe))
        .add(quad(kDoorHalf - 0.5, kHeight - 0.5), glass(0x88b8d8, 0.2));
  });
  // The leaf is modelled facing along z and turned into the plane of the side wall. It hangs just
  // outside the wall, and its top, at 2 + 6.2 = 8.2, meets the panel over the doorway.
  Object& door = leaf.attach_child(train, "Door", {kSide + 0.12, kFloor + kHeight / 2, z}, {0, 90, 0});
  door.add<BoxCollider>(Vec3{kDoorHalf, kHeight, 0.3});
  return door;
}

// The text starts empty and is returned for the caller to pass on. Its size is an eighth of the
// board's height: 1.125 on a board 9 high.
TextMesh& add_board(Object& parent, Vec3 position, Vec2 size) {
  Object& board = Model(bevel_box(size.x + 0.6, size.y + 0.6, 0.4, 0.1).at(0, 0, 0.3), 0x101418)
                      .attach_child(parent, "Board", position);
  return board.add_child("Text").add<TextMesh>("", TextMeshStyle{.size = size.y / 8, .box = size});
}

/// Gives the board in its hall.
TextMesh& equip_station(const MetroStation& station, Ref<Object>& stop) {
  Object& hall = create_object(station.place, place(station.place).pose());
  stop = hall.add_child("Stop", kTrainStop);
  const Vec3 over_platform{station.side * 19, kCanopyHeight - 9, 18};
  add_digital_clock(hall, over_platform + Vec3{0, 7.5, -60.8});
  add_clock_face(hall, {station.side * 31.6, 14, 18}, station.side * 90, 2.6);
  for (const double z : {-12, 48, 78}) add_vent_fan(hall, {station.side * 31.6, 16, z}, station.side * 90);
  // The rods end at 12 + 9 = 21, which is the canopy's height.
  Model(rod(kUp * 3, kUp * 9, 0.12, 4).at(5, 0, 0.3).mirror_x(), 0x30343a).attach_child(hall, "Hangers", over_platform);
  return add_board(hall, over_platform, {13, 9});
}

}  // namespace

void add_metro() {
  Object& train = create_object("Metro train");
  // Moved, it shoves what stands in its way instead of closing round it.
  train.add<Rigidbody>(kTrainMass).set_kinematic(true);
  add_body(train);
  auto& rules = train.add<PingPongMover>();
  // The binding takes exactly two stations, so a longer list will not compile.
  const auto& [first, last] = kMetroStations;
  rules.Txt_Salon_Metro_pointA = equip_station(first, rules.pointA);
  rules.Txt_Salon_Metro_pointB = equip_station(last, rules.pointB);
  // Needs pointA, which equip_station has just filled in.
  train.set_position(rules.pointA->position());
  rules.Name_pointA = fmt::format(" {}", first.title);
  rules.Name_pointB = fmt::format(" {}", last.title);
  rules.Txt_Vagon = add_board(train, {0, kFloor + 4.2, kEnd - 0.8}, {7, 5.4});
  rules.Door_L = add_door(train, -kDoorHalf / 2);
  rules.Door_R = add_door(train, kDoorHalf / 2);

  rules.audioSource = add_loop_at(train, sounds::train_running(), 40, 400);
  rules.soot_metro_audioSource = add_sound_at(train, sounds::train_whistle(), 50, 600);
  // Starts without a clip of its own; the announcements for the two stations are handed over
  // separately.
  rules.istgah_Goyandeh_audioSource = add_sound_at(train, nullptr, 60, 250);
  rules.point_A_Soundistgah = sounds::station_announcement(false);
  rules.point_B_Soundistgah = sounds::station_announcement(true);

  auto& carrier = train.add<ParentFollow>();
  carrier.parent = train;
  // The zone is 8.4 wide, the clear space between walls 0.3 thick, so that it does not reach out
  // over the platform.
  make_zone(train.add_child("Carriage"), {2 * kSide - 0.6, kCeiling - kFloor, 2 * kEnd}, kUp * kFloor)
      .add<Manage_pyadehshodan_savar>()
      ._parentFollow = carrier;
}

}  // namespace content
