/*
 * Registers the builders of a barrel, a shell, a mine and a tank under template names, then places
 * them through content zones and rings the world with triggers. The names are the link between the
 * parts: the zone fillers and the tank's gunner ask for a template by its name, so
 * register_hazards has to run before a zone is filled or a shot is fired. Blasts and bursts are
 * inactive children whose contents are built when they are shown, which keeps a yard full of
 * barrels cheap until one goes off.
 */
#include "content/city/hazards/hazards.h"

#include "content/city/props/parts.h"
#include "content/kit/effects.h"
#include "content/sounds/town.h"
#include "content/sounds/weapons.h"
#include "content/vehicles/weapons/guns.h"
#include "content/world/places/parts.h"
#include "content/world/plan/places.h"
#include "content/world/plan/relief.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/city/hazards/chasing_tank.h"
#include "game/city/hazards/explosives.h"
#include "game/city/hazards/roadside.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/widgets/motions.h"

namespace content {
namespace {

constexpr std::string_view kBarrelTemplate = "Hazards/Barrel", kShellTemplate = "Hazards/Shell",
                           kMineTemplate = "Hazards/Mine";
constexpr Tint kOlive = 0x59633c, kSoot = 0x26262a;

/// The tank heads for the middle of what it chases; its hull keeps to the ground meanwhile.
class OnTheGround final : public Component {
  // Takes the root's place on the map and its yaw, and drops its height, pitch and roll. A root at
  // height 5 over ground at 2 still has its hull at 2. The muzzle hangs under the hull and follows
  // it, while the box collider sits on the root and does not. The component needs a parent, so it
  // belongs on a child of the tank.
  void after_frame() override {
    const Object& tank = *object().parent();
    const Vec2 place = on_map(tank.position());
    object().set_pose({at_level(place, ground_height(place)), euler(0, yaw_of(tank.forward()), 0)});
  }
};

void build_blast(Object& blast) {
  add_loud_explosion(blast, 10);
  add_fire(blast, 2);
  const Model& shard =
      shared_model("barrel shard", [] { return Model(box(1.4, 1.3, 0.1).subdivided().bent(1.1), kSignalRed); });
  auto& scatter = blast.add<OnEnable_Add_rigibodys>();
  scatter.Mass_Rb = 2;
  scatter.Force_Rb = 34;
  scatter.Destroy_Time = 8;
  // Five shards stand 72 degrees apart, 1.4 out from the middle, and climb by 0.5 a step from
  // height 1 to 3, while their tilt grows from 0 to 80 degrees.
  for (int i = 0; i < 5; ++i) {
    Object& piece =
        shard.attach_child(blast, "Shard", at_level(heading(i * 72) * 1.4, 1 + 0.5 * i), {20.0 * i, i * 72.0, 0});
    piece.set_layer(kPropLayer).add<BoxCollider>(Vec3{1.4, 1.3, 0.3});
    // The shards have colliders but no rigid body of their own here; the scatter component gets
    // them as a list.
    scatter.Objcts_add_rigibodys.emplace_back(piece);
  }
}

void build_barrel(Object& root) {
  const Model& drum = shared_model("explosive barrel", [] {
    // Pairs of radius and height, from the ground up: two ribs swell from 1.1 to 1.2 at heights 1
    // and 2.4, and the lid sinks from 3.3 at the rim to 3.2 in the middle.
    const Shape body = lathe(
        {{1.1, 0}, {1.1, 0.9}, {1.2, 1}, {1.1, 1.1}, {1.1, 2.3}, {1.2, 2.4}, {1.1, 2.5}, {1.1, 3.3}, {0, 3.2}}, 12);
    Model model(body, paint(kSignalRed));
    const Model label =
        sign_board("", 1.1, 1.1, {.background = kSignalYellow, .ink = kBlack, .icon = "fire", .border = false});
    // At 1.13 the labels just clear the side at 1.1. They reach from height 1.15 to 2.25, which
    // fits between the two ribs.
    for (const double yaw : {0, 120, 240}) model.add(label, at_level(-heading(yaw) * 1.13, 1.7), yaw);
    return model.add(blob_shadow(2.4, 2.4));
  });
  root.set_layer(kPropLayer).add<Rigidbody>(60).set_kinematic(true);
  auto& bomb = root.add<TNT_Bomb>();
  bomb.disableOnExplosion = drum.attach_child(root, "Drum");
  // The collider sits on the drum, so it goes when the drum is switched off. The blast is a child
  // of the root for the same reason: under the drum it would be switched off too.
  bomb.disableOnExplosion->add<BoxCollider>(Vec3{2.1, 3.3, 2.1}, kUp * 1.65);
  bomb.enableOnExplosion = root.add_child("Blast").set_active(false);
  bomb.enableOnExplosion->add<BuildWhenShown>(build_blast);
}

// Shared by the shell and the mine: gives the bomb its far sound and an inactive burst, which the
// bomb's component holds by reference.
void arm(Object& bomb) {
  add_far_sound(bomb, sounds::explosion());
  Object& burst = bomb.add_child("Burst").set_active(false);
  burst.add<BuildWhenShown>([](Object& shown) { add_explosion(shown, 7); });
  bomb.add<bullet_bomb_maniger>().BigExplosionEffect = burst;
}

void build_shell(Object& root) {
  shared_model("tank shell", [] { return Model(sphere(0.6, 8), lamp(0xff7828)); }).attach(root);
  root.set_layer(kPropLayer).add<SphereCollider>(0.6);
  root.add<Rigidbody>(20).set_angular_drag(8);
  arm(root);
}

void build_mine(Object& root) {
  shared_model("mine", [] {
    // The spike is moved out to 1.9 before it is turned, so that turning swings it round the
    // middle of the mine: seven lean at 60 degrees and four at 28.
    const Shape spike = cone(0.25, 1, 5).at(0, 1.9, 0);
    return Model(dome(1.6, 10) + spike.turned(60, 0, 0).ring(7) + spike.turned(28, 25, 0).ring(4), metal(kSoot))
        .add(sphere(0.3, 6).at(0, 1.7, 0), lamp(0xff2a20));
  }).attach(root);
  // Round its spikes too.
  root.set_layer(kPropLayer).add<SphereCollider>(2);
  arm(root);
}

Model tank_model() {
  const Shape track = extrude_x(rounded({{-5.6, 0}, {5.2, 0}, {6.8, 2.2}, {-6.6, 2.2}}, 0.8, 2), 1.6);
  // Modelled upright, with the mouth at 8.2, and laid along z below.
  const Shape barrel =
      cylinder(0.28, 8, 8).at(0, 4, 0) + cylinder(0.45, 1.2, 8).at(0, 7.6, 0) + cylinder(0.55, 1.6, 8).at(0, 0.6, 0);
  return Model(extrude_x({{-6.4, 1}, {5.6, 1}, {6.9, 2.3}, {4, 3.4}, {-6.2, 3.4}}, 5.4, 0.15) +
                   box(7.6, 0.3, 13).at(0, 2.45, 0),
               kOlive)
      .add(bevel_box(4.8, 1.8, 6, 0.4).tapered(0.75, 0.7).at(0, 4.3, -0.6) + cylinder(0.8, 0.5, 8).at(0.7, 5.3, -1),
           kOlive.shaded(1.15))
      .add(barrel.along_z().turned(-5, 0, 0).at(0, 4.3, 1.6) + rod({-1.2, 5, -2.4}, {-1.2, 9, -3}, 0.04, 3),
           kOlive.shaded(0.7))
      .add(track.at(2.9, 0, 0).mirror_x(), kSoot)
      .add(cylinder(0.8, 1.8, 10).along_x().at(2.9, 1.05, -0.1).spread(6, {0, 0, 1.9}).mirror_x(), kOlive.shaded(0.85))
      .add(sphere(0.3, 6).at(2, 2.8, 5.7).mirror_x(), lamp(0xfff0b0))
      .add(blob_shadow(7.6, 13));
}

void build_tank(Object& root) {
  root.set_layer(kVehicleLayer).add<Rigidbody>(30'000).set_kinematic(true);
  root.add<BoxCollider>(Vec3{7.4, 5, 13}, kUp * 1.5);
  Object& hull = shared_model("tank", tank_model).attach_child(root, "Hull");
  hull.add<OnTheGround>();
  // The barrel starts at height 4.3, 1.6 forward, and rises by 5 degrees. At 11 forward that gives
  // 4.3 + 9.4 * tan 5 = 5.1, so the muzzle lies on the barrel's line, past its mouth and clear of
  // the box collider, which ends at 6.5. Move it along with the barrel.
  Object& muzzle = hull.add_child("Muzzle", {0, 5.1, 11}, {-5, 0, 0});
  add_far_sound(muzzle, sounds::gun_shot());
  auto& gunner = muzzle.add<TankGunner>();
  gunner.shell_template = kShellTemplate;
  auto& chase = root.add<Follow_tank>();
  chase.Acces_near_target = 5;
  chase._work_tank_things = {Ref<Component>(gunner)};
  chase.Tank_sound = add_loop_at(root, sounds::tank_tracks(), 40, 400);
}

void fill_barrel_yard(Object& yard) {
  // Rings round a point 25 behind the middle: one barrel, then 6 at 28 and 11 at 58, which stand
  // about 29 and 33 apart.
  for (const auto& [count, radius] : {std::pair(1, 0), {6, 28}, {11, 58}}) {
    for (int i = 0; i < count; ++i)
      instantiate(kBarrelTemplate, yard, {flat_at(Vec2{0, -25} + heading(i * 360.0 / count) * radius)});
  }
}

void guard_forbidden_city(Object& city) {
  auto& chase = instantiate(kChasingTankTemplate, city, {{0, 0, 40}, euler(0, 180, 0)}).require<Follow_tank>();
  chase.Center_rang = city;
  chase.acces_rang_move = 280;
  chase.speed = 14;
  // Mines alternate between 8 left and 8 right of the middle line, 22 apart, from z = -230 to 12.
  for (int i = 0; i < 12; ++i) instantiate(kMineTemplate, city, {{i % 2 ? 8 : -8, 0, i * 22 - 230}});
}

void add_boundary() {
  // Round the farthest places, with room to turn an airplane; and under the ground, for whatever falls through.
  constexpr Vec3 kLow{-9'500, -300, -15'000}, kHigh{49'500, 20'000, 14'000};
  constexpr double kThickness = 400;
  Object& boundary = create_object("Boundary");
  boundary.add<Manage_City_Exit_Range>();
  // Each slab starts as the whole box and is then flattened along one axis to 400, centred on the
  // bound. The floor, at -300, thus fills -500 to -100. A thin trigger could be skipped by a fast
  // body between two physics steps. The top has no slab.
  for (const auto& [axis, at] : {std::pair(0, kLow.x), {0, kHigh.x}, {2, kLow.z}, {2, kHigh.z}, {1, kLow.y}}) {
    Vec3 size = kHigh - kLow, middle = (kLow + kHigh) / 2;
    size[axis] = kThickness;
    middle[axis] = at;
    boundary.add<BoxCollider>(size, middle).set_trigger();
  }
}

}  // namespace

void register_hazards() {
  register_template(kBarrelTemplate, build_barrel);
  register_template(kShellTemplate, build_shell);
  register_template(kMineTemplate, build_mine);
  register_template(kChasingTankTemplate, build_tank);
}

void add_hazards() {
  add_content_zone("Barrels", place("barrel yard").pose(), 600, fill_barrel_yard);
  add_content_zone("Guards", place("forbidden city").pose(), 700, guard_forbidden_city);
  add_boundary();
}

}  // namespace content
