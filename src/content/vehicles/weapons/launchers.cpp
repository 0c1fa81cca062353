/*
 * Turns the drawn weapons on an accessory into working ones. arm_weapons looks for a turret and a
 * launcher by name, and a launcher becomes a guided missile if it holds one, or a rocket rack if
 * not. A missile's effects, triggers and cameras are prepared as inactive stages and handed to one
 * component that runs the flight. add_armed_fitting first rebuilds an accessory's tree of parts
 * and then arms it, and arm_city_car sets the result on a car's roof.
 */
#include "content/vehicles/weapons/launchers.h"

#include "content/accessories/frame/fitting.h"
#include "content/kit/effects.h"
#include "content/sounds/weapons.h"
#include "content/vehicles/models/saloon.h"
#include "content/vehicles/weapons/guns.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/weapons/missile.h"
#include "game/vehicle_features/weapons/turret.h"

namespace content {
namespace {

// Sets the reach of the blast trigger and, times 1.3, the size of the visible explosion, so the
// two grow together.
constexpr double kBlastRadius = 30;

void arm_turret(Object& turret) {
  auto& motor = add_far_sound(turret, sounds::servo_motor());
  motor.loop = true;
  motor.volume = 0.4;
  turret.add<Rotate_Tank>();
  // The gun hangs under the turret's own muzzle part, so it follows when the turret turns. A
  // turret without that part cannot be armed.
  add_gun(turret.descendant("Muzzle"), Tank_Script::Type_Script::Car, kForward * 0.5);
}

/// A flame, a trail and a roar behind something that flies along +z. It starts inactive.
Object& add_rocket_exhaust(Object& rocket) {
  Object& exhaust = rocket.add_child("Rocket exhaust", -kForward * 1.5).set_active(false);
  ParticleStyle flame = kJetFlame, trail = kTyreSmoke;
  flame.color = rgb(0xff9a30, 0.7);
  flame.size = 1.3;
  trail.rate = 50;
  // Just above what the trail can hold: 50 particles a second living 3 seconds make 150. A higher
  // rate or lifetime needs a higher cap, or the trail thins out.
  trail.max_particles = 160;
  trail.lifetime = 3;
  trail.size = 2.4;
  add_particles(exhaust, "Flame", flame, {}, -kForward);
  add_particles(exhaust, "Trail", trail, {}, -kForward);
  auto& roar = add_far_sound(exhaust, sounds::rocket_roar());
  // The roar begins when the exhaust is switched on, which is why the exhaust must start inactive.
  roar.loop = roar.play_on_enable = true;
  return exhaust;
}

void arm_rack(Object& launcher) {
  auto& rack = launcher.add<Padafand_Ramz>();
  // Whatever lies directly under the launcher counts as a rocket, and the rack keeps them in that
  // order. The exhausts are added below the rockets, so the list being walked does not change.
  for (Object* rocket : launcher.children()) {
    Object& motor = add_rocket_exhaust(*rocket);
    motor.add<RocketMotor>();
    rack.Tir.emplace_back(motor);
  }
}

Object& add_watching_camera(Object& system, Vec3 place, double field_of_view) {
  Object& camera = system.add_child("Missile camera", place).set_active(false);
  camera.add<Camera>(Lens{.field_of_view = field_of_view, .near_clip = 1});
  return camera;
}

void arm_missile(Object& launcher, Object& missile) {
  // A sibling of the launcher rather than a child, so that blast, impact, beacon and cameras do
  // not tilt or fly off with the weapon.
  Object& system = launcher.parent()->add_child("Missile system", launcher.local_position());
  auto& rules = system.add<shelik_misle>();
  rules.pivote_Luncher = launcher;
  rules.pivot_Missle = missile;
  // Whatever has long wings is a drone or a cruise missile, and leaves at a slant.
  const bool winged = missile.require<MeshRenderer>().mesh_bounds().size().x > 2;
  rules.Is_Rotate = true;
  rules.IS_Cruse_Shelik = winged;
  rules.IS_Red_While_Sherje = !winged;
  rules.endAngle_Rotate = winged ? -45 : -85;
  rules.Timer_To_Rotate = 2.5;
  rules.Speed_Forwared = 70;
  rules.Timer_To_Forwared = 4;
  rules.Ertefah_Target_Bala_sare = winged ? 300 : 500;
  rules.Speed_Move_Target_Bala_sare = winged ? 200 : 420;
  rules.Speed_Move_Main_Target = 170;
  rules.shrapnel = {.Min_Scale_Tarkesh = Vec3(0.4),
                    .Max_Scale_Tarkesh = {3, 1.5, 3},
                    .least_force = 0.1,
                    .Timer_Destroy_tarkesh = 250};

  rules.Level_Satart_Shelike_On = add_rocket_exhaust(missile);
  // The flame is a part of the exhaust, so it can go out while the trail and the roar carry on.
  // The exhaust has to be built first for it to be found.
  rules.Level_Sherje_Off = rules.Level_Satart_Shelike_On->descendant("Flame");
  // The dive is watched from hundreds of units away.
  rules.Sherje_scale_change_missile_renderer = Vec3(2);
  // The glow and the fuse ride on the missile itself, unlike the stages below, which belong to the
  // system.
  rules.Level_Sherje_Ta_Enfejare = halo(5, 0xff5020).attach_child(missile, "Glow").set_active(false);
  add_particles(*rules.Level_Sherje_Ta_Enfejare, "Sparks", kSparks, {}, -kForward);
  rules.Detector_colider_Enfejare = missile.add_child("Fuse").set_active(false);
  rules.Detector_colider_Enfejare->add<oncolosionenterm_report>()._shelikMisle = rules;

  rules.Detector_On_Enter_Bomb = system.add_child("Blast").set_active(false);
  rules.Detector_On_Enter_Bomb->add<SphereCollider>(kBlastRadius).set_trigger();
  rules.Detector_On_Enter_Bomb->add<On_Enter_Bomb>();
  rules.Level_Barkhored_On = system.add_child("Impact").set_active(false);
  // Its bang plays on enabling, so the object is inactive by the time the sound is added.
  add_loud_explosion(*rules.Level_Barkhored_On, kBlastRadius * 1.3);
  add_fire(*rules.Level_Barkhored_On, 10);
  rules.Active_Locate = target_beam().attach_child(system, "Beacon").set_active(false);
  rules._camera_1 = add_watching_camera(system, {-16, 3, 12}, 45);
  rules._camera_2 = add_watching_camera(system, {}, 35);
}

}  // namespace

void arm_weapons(Object& accessory) {
  if (Object* turret = accessory.find_child("Turret")) arm_turret(*turret);
  Object* launcher = accessory.find_child("Launcher");
  if (!launcher) return;
  Object* missile = launcher->find_child("Missile");
  // A missile takes precedence over a rack. An accessory with neither turret nor launcher passes
  // through unchanged.
  missile ? arm_missile(*launcher, *missile) : arm_rack(*launcher);
}

Object& add_armed_fitting(Object& parent, std::string_view selector, int slot) {
  const Fitting fitting = fitting_of(selector, slot);
  Object& whole = parent.add_child(selector);
  for (const Fitting::Piece& piece : fitting.pieces) piece.model.attach_child(whole, "Piece");
  for (const Fitting::Part& part : fitting.parts) {
    // A parent is looked up among the parts already built, so the fitting must list parents before
    // their children.
    Object& above = part.parent.empty() ? whole : whole.descendant(part.parent);
    Object& object = above.add_child(part.name, part.pivot.position).set_local_rotation(part.pivot.rotation);
    // A part without a mesh still gets its object, since it may serve as a pivot or mark a place
    // such as a muzzle.
    if (!part.model.parts().empty()) part.model.attach(object);
  }
  // Comes last because arming finds the parts by name and needs the whole tree.
  arm_weapons(whole);
  return whole;
}

void arm_city_car(Object& car, CarKind kind, int slot) {
  // Moves the fitting from the roof it was drawn for to this car's: with the anchor at a height of
  // 1.4 and a roof at 1.6, it rises by 0.2.
  add_armed_fitting(car.descendant("Body"), "Launchtank", slot)
      .set_local_position(car_layout(kind).roof - anchor(Anchor::kRoof));
  // Exactly one flag is raised, and rocket racks share the missile one because the test singles
  // out the gun slot alone.
  Car& rules = car.require<Car>();
  (slot == kRoofGunSlot ? rules.CarTrafice_Is_Tank_Option_Active : rules.CarTrafice_missle_Option_Active) = true;
}

}  // namespace content
