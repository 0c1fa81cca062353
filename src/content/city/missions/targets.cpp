/*
 * Builds what missions push, shoot at or fly through: rocks with a pad to collect them on,
 * tethered balloons with a forbidden zone, and rings along a route. Each target pairs a drawn
 * model with a simpler collider and a component that reacts to it. The rocks and balloons hang
 * under one root that starts inactive, so a mission can show the whole set at once; the rings are
 * separate objects, active from the start.
 */
#include "content/city/guide.h"
#include "content/city/missions/props.h"
#include "content/kit/effects.h"
#include "content/sounds/weapons.h"
#include "content/world/places/parts.h"
#include "content/world/places/proving_ground.h"
#include "content/world/plan/places.h"
#include "content/world/plan/routes.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/city/missions/cut_scene.h"
#include "game/city/missions/mission_targets.h"
#include "game/foundation/layers_and_tags.h"

namespace content {
namespace {

constexpr Tint kStone = 0x9c8c78;

void add_rock(Object& site, int number, Vec2 spot) {
  constexpr double kRadius = 1.9;
  Object& rock = Model(boulder(Vec3(2.25 * kRadius), number), matte(kStone))
                     .attach_child(site, fmt::format("R{}", number), at_level(spot, kRadius + 0.05))
                     .set_layer(kPropLayer);
  rock.add<SphereCollider>(kRadius).set_friction(0.15);
  rock.add<Rigidbody>(150).set_drag(0.9).set_angular_drag(4);
}

void add_rock_pad(Object& site) {
  constexpr Vec2 kSize{44, 110};
  Model model(plane(kSize.x, kSize.y), marking(kSignalYellow));
  model.add(rim(rectangle(kSize.x, kSize.y), 1, 0.02).turned(90, 0, 0), marking(0x24242a, 2));
  for (double z = -kSize.y / 2; z <= kSize.y / 2; z += 11) model.add(traffic_cone(), {kSize.x / 2, 0, z});
  model
      .add(sign_board("محل جمع‌آوری سنگ‌ها", 22, 4.5,
                      {.background = kSignalYellow, .ink = kBlack, .depth = 0.3}),
           {kSize.x / 2 + 2, 8, 0}, 90)
      .add(post(0.3, 7).at(kSize.x / 2 + 2.3, 0, 9).mirror_z(), Color(kDarkSteel));
  // The pad is 44 wide and centred at x = 44, so it begins at x = 22, clear of the rocks, which
  // start between -6 and 6.
  Object& pad = model.attach_child(site, "Rock pad", {22 + kSize.x / 2, 0, 0});
  // 3 less than the paint both ways, so the trigger begins 1.5 inside the painted edge.
  pad.add<BoxCollider>(Vec3{kSize.x - 3, 4, kSize.y - 3}, kUp * 2).set_trigger();
  pad.add<AudioSource>(waypoint_tone()).volume = 0.5;
  pad.add<Detect_level_rock>();
}

void add_balloon(Object& set, Vec3 spot, Tint color) {
  constexpr double kScale = 4.5;
  Object& balloon = set.add_child("Balloon", spot);
  const Shape rings = disc(3.2).colored(kWhite) + disc(2.2).at(0, 0, -0.05).colored(kSignalRed) +
                      disc(1).at(0, 0, -0.1).colored(kWhite);
  // The model has its knot at y = 0, so it is lowered by 1.4 * 4.5 = 6.3 to bring its widest part
  // near the centre of the sphere. The string runs on from the knot down to the level of the set,
  // which is spot.y below.
  Object& skin = Model()
                     .add(balloon_model(color), {0, -1.4 * kScale, 0}, 0, kScale)
                     .add(rings.at(0, 0, -kScale), lamp(kWhite, 0.3))
                     .add(rod({0, -1.4 * kScale, 0}, {0, -spot.y, 0}, 0.06, 3), kWhite)
                     .attach_child(balloon, "Skin");
  balloon.add<SphereCollider>(kScale * 1.05);
  // Only the skin bobs, by 0.4 each way; the collider on the parent stays still. Using spot.x as
  // the phase keeps the balloons out of step.
  balloon.add<Choreography>().arrange = [&skin, spot](double time) {
    skin.set_local_position(kUp * (0.4 * std::sin(time * 1.3 + spot.x)));
  };
  auto& target = balloon.add<Ballon_targets>();
  target.skin = skin;
  target.bang = sounds::explosion();
  // A child of the balloon and not of the skin, so the shreds can show while the skin is hidden.
  // With no steady rate and no looping, it gives a single burst of 60.
  target.burst = balloon.add_child("Burst").set_active(false);
  add_particles(*target.burst, "Shreds",
                {.sprite = Sprite::kChip,
                 .rate = 0,
                 .burst = 60,
                 .looping = false,
                 .lifetime = 2.5,
                 .speed = 22,
                 .size = 1.4,
                 .spread = 180,
                 .color = color,
                 .gravity = 0.8,
                 .drag = 1.2});
}

void add_red_zone(Object& set) {
  constexpr Vec3 kSize{60, 8, 20};
  const MaterialPtr glow = make_material({.blend = Blend::kAlpha, .unlit = true, .double_sided = true});
  // Half a turn brings the glowing wall to the side that faces the balloons, at z = -36 + 10 =
  // -26.
  Object& zone =
      Model(plane(kSize.x, kSize.z), marking(kSignalRed, 2))
          .add(quad(kSize.x, kSize.y).at(0, kSize.y / 2, -kSize.z / 2).gradient(rgb(0xff2010, 0.4), rgb(0xff2010, 0)),
               glow)
          .attach_child(set, "Red zone", {0, 0, -36}, {0, 180, 0});
  zone.add<BoxCollider>(kSize, kUp * kSize.y / 2).set_trigger();
  zone.add<Detect_R_GameoverOrWin>(false, 26);
}

void add_ring(const Pose& pose, bool solid) {
  constexpr int kPieces = 16;
  const double radius = solid ? 34 : 45, thickness = solid ? 1.8 : 1;
  const auto stripes = [](Vec3 center, Vec3) {
    // Wraps the angle to 0..360 and cuts it into 16 sectors of 22.5 degrees, in turn orange and
    // white: 100 degrees falls in sector 4, which is orange.
    return static_cast<int>(repeat(degrees(std::atan2(center.y, center.x)), 360) / 22.5) % 2 ? kWhite : rgb(0xff4a1c);
  };
  const Shape hoop = torus(radius, thickness, 2 * kPieces, 6).turned(90, 0, 0);
  Object& ring = create_object("Ring", pose);
  Model(solid ? hoop.faces_colored_by(stripes) : hoop.colored(0xffc21a), lamp(kWhite, 0.6)).attach(ring);
  // A square that stands in for the round opening: for radius 45 it is 67.5 wide, and its corners
  // reach about 1.06 radii from the centre.
  ring.add<BoxCollider>(Vec3{1.5 * radius, 1.5 * radius, 4}).set_trigger();
  ring.add<Detector_Level>();
  // Sixteen straight boxes follow the hoop. Each child is turned about the centre and its box
  // pushed out by the radius, with the length of one arc: 2 pi * 34 / 16, about 13.4. A ring that
  // is not solid gets none.
  for (int i = 0; i < kPieces && solid; ++i) {
    ring.add_child("Rim", {}, {0, 0, i * 360.0 / kPieces})
        .add<BoxCollider>(Vec3{2 * kPi * radius / kPieces, 2 * thickness, 2 * thickness}, kUp * radius);
  }
}

}  // namespace

Model balloon_model(Tint color) {
  return {
      lathe(
          {{0, 0.1}, {0.14, 0}, {0.06, 0.18}, {0.55, 0.6}, {0.92, 1.1}, {1, 1.5}, {0.86, 1.95}, {0.5, 2.28}, {0, 2.4}},
          12, 70),
      glossy(color, 0.6)};
}

Object& add_fallen_rocks() {
  Object& site = create_object("Fallen rocks", place("rockfall").pose()).set_active(false);
  int number = 0;
  for (const Vec2& spot : {Vec2{-3, -38}, {5, -23}, {-6, -8}, {2, 7}, {-2, 22}, {6, 37}})
    add_rock(site, ++number, spot);
  add_rock_pad(site);

  Model rubble;
  Random random(16);
  for (int i = 0; i < 70; ++i) {
    // The largest size allowed shrinks away from the slope: 2 at x = -52, 1.25 at -36 and 0.5 at
    // -20. x has to be drawn first, as the size depends on it.
    const double x = random.real(-52, 8), size = random.real(0.3, lerp(2, 0.5, inverse_lerp(-52, -20, x)));
    rubble.add(boulder(Vec3(size), i).at(x, size * 0.2, random.real(-48, 48)), kStone.shaded(random.real(0.7, 1.1)));
  }
  for (const double x : {-10, -5, 5, 10}) rubble.add(traffic_cone(), {x, 0, -62}).add(traffic_cone(), {x, 0, 62});
  rubble.attach(site);
  return site;
}

Object& add_balloon_targets() {
  // The set looks down the lane from its first point, so the balloons' positive z is ahead and the
  // red zone's negative z is behind the start.
  const Path& lane = test_lane(26).line;
  Object& set =
      create_object("Balloon targets", {lane.front(), look_rotation(lane.back() - lane.front())}).set_active(false);
  set.add<Targets_Maniger_Level26>();
  add_balloon(set, {-58, 11, 100}, 0xe82828);
  add_balloon(set, {-50, 21, 125}, 0xffc81e);
  add_balloon(set, {-22, 11, 90}, 0x2a7cf0);
  add_balloon(set, {-14, 22, 135}, 0x2cc058);
  add_balloon(set, {8, 12, 105}, 0xc040e0);
  add_red_zone(set);
  return set;
}

void add_rings(std::string_view route, bool solid) {
  const Path& points = mission_route(route);
  for (auto point = points.begin(); point != points.end(); ++point) {
    // A point that came earlier in the route already has its ring. This also drops a point equal
    // to the one just before it, which would give no direction below.
    if (std::find(points.begin(), point, *point) != point) continue;
    // The first point has none before it, so its ring is turned as seen from the apron. A later
    // one uses the point before it even if that got no ring.
    const Vec3 from = point == points.begin() ? place("apron").point() : point[-1];
    add_ring({*point, look_rotation(flat(*point - from))}, solid);
  }
}

}  // namespace content
