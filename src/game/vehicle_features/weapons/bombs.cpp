/*
 * Throws, blackens and sets smoking the bodies that a blast or a bomb reaches, scatters shrapnel,
 * and launches rockets from a rack. Both kinds of bomb go through the same `hurt`, which marks its
 * victim by changing the object's name. That mark, and the name given to debris and effects, is
 * how later blasts know what to leave alone, so code that renames these objects affects who can be
 * hit again.
 */
#include "game/vehicle_features/weapons/bombs.h"

#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/player/aircraft/airplane.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

constexpr std::string_view kHitMark = " Terekideh_mrs ", kDebrisName = "Trakeshs";

bool is_spent(const Rigidbody& body) {
  const std::string& name = body.object().name();
  return name.find(kHitMark) != name.npos || name.find(kDebrisName) != name.npos;
}

void attach_effect(std::string_view path, Object& to, double duration) {
  instantiate(path, to).set_name(kDebrisName).destroy(duration);
}

/// A `gentle` hit hardly moves a body that is neither a car nor an airplane.
void hurt(Rigidbody& body, bool gentle) {
  Object& victim = body.object();
  victim.set_name(victim.name() + std::string(kHitMark));
  // Only the colour darkens; the alpha is kept, so glass stays see-through.
  for (MeshRenderer* looks : victim.all_in_children<MeshRenderer>()) looks->tint = rgb(0x181818, looks->tint.a);

  auto* car = victim.get<Car>();
  auto* airplane = victim.get<AircraftPhysics>();
  attach_effect(SmokeEffect_Prerefab, victim, car || airplane ? 300 : 200);
  // A light thing is thrown no faster than a car.
  const double hard = rng().whole(300, 1000) * std::min(1.0, body.mass() / 1200) / 4;
  // A body of 600 kg with a draw of 800 gets 800 * 0.5 / 4 = 100. From 1200 kg up the mass no
  // longer matters.
  On_Enter_Bomb::ApplyMissileHit(body, car || airplane || !gentle ? hard : 1);
  if (airplane) airplane->TurnOn_BigBang(false);
  if (!car) return;
  attach_effect(Big_Atishe_Perefab, victim, 150);
  car->act("ramz_bedoneLastic");
}

}  // namespace

void Shrapnel::throw_from(Vec3 position) const {
  for (int left = rng().whole(min_Tarkesh_Rnd, Max_Tarkesh_Rnd); left > 0; --left) {
    Vec3 offset, scale;
    for (int axis = 0; axis < 3; ++axis) {
      // Whole steps from 0 to 9 on each axis, so the pieces start spread out instead of inside one
      // another.
      offset[axis] = rng().whole(0, 10);
      scale[axis] = rng().real(Min_Scale_Tarkesh[axis], Max_Scale_Tarkesh[axis]);
    }
    Object& piece = instantiate(TarKesh_Prefab, {position + offset}).set_name(kDebrisName).set_local_scale(scale);
    On_Enter_Bomb::ApplyMissileHit(piece.require<Rigidbody>(), rng().real(least_force, ForceMove_Tarkesh));
    piece.destroy(Timer_Destroy_tarkesh);
  }
}

void On_Enter_Bomb::ApplyMissileHit(Rigidbody& rb, double Zarib_Force) {
  const Vec3 way = rng().direction();
  // The absolute value keeps the push upward whatever direction is drawn: a `way.y` of -0.5 gives
  // 80 * 0.5 + 30 = 70 times the factor.
  rb.add_force(Vec3{80 * way.x, 80 * std::abs(way.y) + 30, 80 * way.z} * Zarib_Force, ForceMode::kImpulse);
  rb.add_torque(rng().direction() * (20 * Zarib_Force), ForceMode::kImpulse);
}

void On_Enter_Bomb::on_trigger_enter(Collider& other) {
  Rigidbody* body = other.is_trigger() ? nullptr : other.body();
  if (body && !is_spent(*body)) hurt(*body, ManagePlayercontroler::IS_Human(other));
}

void On_Enter_Bomb_With_Tarkesh::on_collision_enter(const Collision& collision) {
  Rigidbody* body = collision.other.body();
  // The gun is tested first, so brushing against its carrier does not use the bomb up. The
  // exchange then lets one contact through until the object is enabled again.
  if ((gun && body && gun->is_within(body->object())) || std::exchange(Is_Worked, true)) return;
  if (body && is_spent(*body)) return;
  if (body) hurt(*body, true);
  shrapnel.throw_from(object().position());
  instantiate(kShellBurstTemplate, {collision.contacts[0].point}).destroy(4);
  // Put off by a call without delay, so the object is still active while this collision is being
  // handled.
  call_after("hide", 0, [this] { object().set_active(false); });
}

void Padafand_Ramz::Start_Shelick() {
  // Passes over rockets that are already destroyed or flying. Activating one marks it as used, so
  // the next call takes the one after it; with none left nothing happens.
  const auto next =
      std::ranges::find_if(Tir, [](const Ref<Object>& rocket) { return rocket && !rocket->active_self(); });
  if (next != Tir.end()) (*next)->set_active(true).destroy(Destroy_time);
}

void RocketMotor::on_enable() {
  // Put off, so the parent is not moved in the scene while it is still being activated.
  call_after("leave", 0, [this] { object().parent()->set_parent(nullptr); });
}

void RocketMotor::on_frame() {
  // From 20 to 260 units/s at 120 units/s² takes 2 seconds; after that the speed is constant.
  speed_ = move_towards(speed_, 260, 120 * frame_time());
  object().parent()->translate(kForward * (speed_ * frame_time()));
}

}  // namespace game
