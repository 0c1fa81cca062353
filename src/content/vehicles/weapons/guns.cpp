/*
 * Builds guns with their shells, the city's automatic turret, and the effects and debris that
 * shots leave behind. A gun is a child object at the muzzle that carries its sound and a pool of
 * inactive shells, ready before the first shot. The turret puts such a gun on a turning head, so
 * that barrels and muzzle move as one. register_guns ties the turret, the blast, fire, smoke and
 * shrapnel to template names, through which other code can create them.
 */
#include "content/vehicles/weapons/guns.h"

#include "content/kit/effects.h"
#include "content/kit/model.h"
#include "content/sounds/weapons.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/aircraft/auto_turret.h"
#include "game/vehicle_features/weapons/bombs.h"

namespace content {
namespace {

using game::Tank_Script;

constexpr int kShellsInPool = 12;

void add_shell(Tank_Script& gun) {
  // Made inactive before its components go on, so that nothing on it starts while the pool is
  // being filled.
  Object& shell = gun.Pool_Bullet->add_child("Shell").set_layer(game::kPropLayer).set_active(false);
  shared_model("shell", [] { return Model(capsule(0.3, 1.6, 6).along_z(), lamp(0xffb347, 1.2)); }).attach(shell);
  shell.add<SphereCollider>(0.4);
  shell.add<Rigidbody>(30);
  shell.add<game::bullet_Script>();
  auto& bomb = shell.add<On_Enter_Bomb_With_Tarkesh>();
  bomb.gun = gun.object();
  bomb.shrapnel = {
      .min_Tarkesh_Rnd = 2, .Max_Tarkesh_Rnd = 5, .Max_Scale_Tarkesh = Vec3(0.9), .Timer_Destroy_tarkesh = 8};
}

void build_auto_turret(Object& root) {
  constexpr std::uint32_t kOlive = 0x59633c;
  // Twelve sandbags stand 30 degrees apart, and the upper row is turned by half of that, 15, to
  // cover the joints of the lower one.
  Model(frustum(4.2, 3.4, 2, 8).standing(), 0x9a968c)
      .add(rounded_box(2.4, 0.9, 1.3, 0.4, 1).at(0, 0.45, 5.6).ring(12) +
               rounded_box(2.4, 0.9, 1.3, 0.4, 1).at(0, 1.3, 5.6).turned(0, 15, 0).ring(12),
           cloth(0xb3a173))
      .attach(root);
  root.add<BoxCollider>(Vec3{8, 5, 8}, Vec3{0, 2.5, 0});
  // The ring of sandbags round it, as the octagon of two squares.
  for (const double turn : {0, 45})
    root.add_child("Sandbags", {}, {0, turn, 0}).add<BoxCollider>(Vec3{12.6, 1.8, 12.6}, kUp * 0.9);

  Object& head = root.add_child("Head", {0, 2, 0});
  // The same tilt serves the two barrels, the muzzle's position and the gun's own heading, so
  // shots leave along the barrels. Change it here and the three stay in line.
  const Quat raised = euler(-14, 0, 0);
  const Shape barrel = cylinder(0.16, 7, 8).along_z().at(0, 0, 4) + cylinder(0.28, 0.9, 8).along_z().at(0, 0, 7.3) +
                       cylinder(0.3, 2, 8).along_z().at(0, 0, 2);
  Model(cylinder(2.4, 0.5, 12).standing() + bevel_box(3.8, 2.4, 3.8, 0.4).tapered(0.8, 0.7).at(0, 1.7, 0),
        plastic(kOlive))
      .add(barrel.at(0.7, 0, 0).mirror_x().turned(raised).at(0, 2, 0), metal(0x33363b))
      .add(dome(0.9, 10).scaled(1, 0.4, 1).along(-kForward).at(0, 3.9, -1) + cylinder(0.1, 1, 6).at(0, 3.3, -1.2),
           metal())
      .add(sphere(0.22, 6).at(1.1, 3.1, 0), lamp(0xff2a20))
      .attach(head);
  add_far_sound(head, sounds::air_raid_siren());
  // The muzzle lies midway between the barrels and 9 out along them. From the turret's base that
  // is about 6.2 up and 8.7 forward, clear of the box, which ends at 5 and 4.
  auto& gun = add_gun(head, Tank_Script::Type_Script::autotirbar, kUp * 2 + raised * kForward * 9);
  gun.object().set_local_rotation(raised);
  head.add<game::Auto_Tir_Bar_Work>()._tank = gun;
}

}  // namespace

// A sound placed in the world that carries across the city. Starting and looping are left to the
// caller, who gets the source back for that.
AudioSource& add_far_sound(Object& object, AudioClipPtr clip) {
  auto& source = object.add<AudioSource>(std::move(clip));
  source.spatial_blend = 1;
  source.min_distance = 60;
  source.max_distance = 900;
  return source;
}

void add_loud_explosion(Object& object, double radius) {
  add_explosion(object, radius);
  auto& bang = add_far_sound(object, sounds::explosion());
  bang.play_on_enable = true;
  // Replaces the distances just set by add_far_sound, so the order matters. A radius of 6 gives 48
  // and 900, and one of 39 gives 312 and 5850.
  bang.min_distance = radius * 8;
  bang.max_distance = radius * 150;
}

const Model& target_beam() {
  return shared_model("target beam", [] {
    return Model(cylinder(0.5, 900, 6).standing() + torus(5, 0.3, 20, 4).at(0, 0.4, 0), lamp(0xff3020, 1.2));
  });
}

Tank_Script& add_gun(Object& carrier, Tank_Script::Type_Script type, Vec3 muzzle) {
  Object& object = carrier.add_child("Gun", muzzle);
  add_far_sound(object, sounds::gun_shot());
  auto& gun = object.add<Tank_Script>(type);
  // The pool must be set before the loop, because add_shell hangs each shell under it.
  gun.Pool_Bullet = object.add_child("Shells");
  for (int i = 0; i < kShellsInPool; ++i) add_shell(gun);
  return gun;
}

void register_guns() {
  register_template(kAutoTurretTemplate, build_auto_turret);
  register_template(kShellBurstTemplate, [](Object& burst) { add_loud_explosion(burst, 6); });
  register_template(Big_Atishe_Perefab, [](Object& fire) { add_fire(fire, 3); });
  register_template(SmokeEffect_Prerefab, [](Object& smoke) { add_particles(smoke, "Smoke", kBlackSmoke); });
  register_template(TarKesh_Prefab, [](Object& piece) {
    shared_model("shrapnel", [] { return Model(sphere(0.55, 5).roughened(0.15).faceted(), 0x2b2a28); }).attach(piece);
    // A box rather than a sphere lets the round-looking piece come to rest on a flat face instead
    // of rolling on.
    piece.set_layer(kPropLayer).add<BoxCollider>(Vec3(0.8));
    piece.add<Rigidbody>(3);
  });
}

}  // namespace content
