/*
 * Runs a trailer while it is hitched and while it stands loose, and turns the looks of a trailer
 * fitted to a car into a separate body that the car can tow. In the city scene a delayed timer
 * creates an empty holder, on the spot in single player or through the host in multiplayer. The
 * holder is then offered to the car's starters, and the first with a trailer moves its looks in,
 * has them made towable and, outside a mission, hitches them. A hitched trailer is free to move; a
 * loose one in multiplayer ends up frozen.
 */
#include "game/vehicle_features/towing/trailer.h"

#include "engine/net/session.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "game/accessories/selector.h"
#include "game/foundation/saved/run_time.h"
#include "game/foundation/tools.h"
#include "game/multiplayer/local_player_scene.h"
#include "game/vehicle/car.h"
#include "game/vehicle_features/towing/tow_hitch.h"

namespace game {

using SaveRuntTime::MultiPlayer_Is;

void Triler_Conect::on_start() {
  if (is_joined) return;
  for (const Ref<Wheel>& wheel : WheelColliders) wheel->set_brake_torque(Rb->mass());
  begin_freezing();
}

void Triler_Conect::Set_Statuse(bool is_concet, Car& car) {
  is_joined = is_concet;
  _car = car;
  // Drops the timers of `begin_freezing`; otherwise a trailer hitched in its first second would
  // freeze while being towed.
  cancel_calls();
  is_concet ? set_frozen(false) : begin_freezing();
  set_active(lamps, is_concet);
  for (const Ref<Object>& leg : Payeh_Neghdarandeh) set_active(leg, !is_concet);
}

void Triler_Conect::begin_freezing() {
  // In single player a loose trailer is left as it is. In multiplayer, with the default timer, it
  // is frozen at 0 s, free at 0.5 s and frozen for good at 0.5 + 0.5 = 1 s.
  if (!MultiPlayer_Is) return;
  set_frozen(true);
  call_after("time_frezenone", 0.5, [this] { set_frozen(false); });
  call_after("time_frezall", 0.5 + Timer_without_freaze, [this] { set_frozen(true); });
}

void Triler_Conect::set_frozen(bool frozen) {
  Rb->set_freeze(frozen ? kFreezeAll : kFreezeNone);
  for (const Ref<Wheel>& wheel : WheelColliders) wheel->set_enabled(!frozen);
}

void Triler_Conect::on_step() {
  if (!is_joined || !_car || !_car->enabled()) return;
  // One rpm is 360 / 60 = 6 degrees per second, so 60 rpm turns the drawn wheels by 360 degrees
  // each second. The first wheel speaks for the rest, so the list must not be empty.
  const double turn = WheelColliders.front()->rpm() * 6 * kStepTime;
  for (const Ref<Object>& wheel : _Rotates) wheel->rotate(kRight * turn);
  if (_car->gasInput == 0) return;
  for (const Ref<Wheel>& wheel : WheelColliders) wheel->set_motor_torque(Power_Wheelcolider);
}

void Manage_Triler_MultiPlayer::on_start() {
  if (Tools_projects::IS_City_SCENE()) call_after("timer", 0.6, &Manage_Triler_MultiPlayer::timer);
}

bool Manage_Triler_MultiPlayer::has_trailer() const {
  if (Selector* chosen = selector_on(object().get_in_parents<Car>()->object(), selector)) chosen->finish_reading();
  // The meshes stay under `_Bar` after it has moved to a holder, so the flag is what keeps the
  // trailer from being given twice.
  return !handed_over_ && _Bar->get_in_children<MeshRenderer>();
}

void Manage_Triler_MultiPlayer::timer() {
  if (!has_trailer()) return;
  Car& car = *object().get_in_parents<Car>();
  if (!MultiPlayer_Is)
    return instantiate(Prefab_triler_main, _Bar->pose()).require<Triler_spawn_multiplayer>().set(car);
  if (Local_Player_Scene* host = net::is_host() ? Local_Player_Scene::local() : nullptr) {
    host->ttt2(net::spawn(Prefab_triler_main, _Bar->pose()), car.object());
  }
}

bool Manage_Triler_MultiPlayer::hand_over(Object& holder) {
  if (!has_trailer()) return false;
  handed_over_ = true;
  Car& car = *object().get_in_parents<Car>();
  auto& body = holder.require<Rigidbody>();
  holder.set_pose({_Bar->position(), car.object().rotation()});
  build([&] {
    _Bar->set_parent(&holder);
    _Bar->set_pose(holder.pose());
    make_towable(*_Bar).Rb = body;
  });
  // The body is let loose only after its wheels and colliders are built and in place.
  body.set_kinematic(false);

  // It stood hitched in the garage, and a mission is driven without it.
  if (car.Is_Lock_Yadakkesh || SaveRuntTime::Is_Level_Run) return true;
  // The hitch joins the car to `Rb_yadakkesh`, so this must be set before `Add_yadakkesh`.
  car.Rb_yadakkesh = body;
  car.object().require<TowHitch>().Add_yadakkesh();
  return true;
}

void Triler_spawn_multiplayer::on_create() {
  Local_Player_Scene::trailer_assigned.connect(*this, [this](Object& holder, Car& car) {
    // The signal reaches each holder, so one takes only the car that was meant for it.
    if (&holder == &object()) set(car);
  });
}

void Triler_spawn_multiplayer::set(Car& car) {
  for (auto* starter : car.object().all_in_children<Manage_Triler_MultiPlayer>()) {
    // Stops at the first starter that gives its trailer, because a holder carries just one.
    if (starter->hand_over(object())) return;
  }
}

void TrailerYard::on_start() {
  for (const auto& [path, pose] : trailers) {
    if (!MultiPlayer_Is) instantiate(path, pose);
    if (MultiPlayer_Is && net::is_host()) net::spawn(path, pose);
  }
}

}  // namespace game
