/*
 * Collisions add up damage per named part, and a part that reaches its limit is hidden while a
 * copy falls off as debris. A hard enough hit on an airbag detector opens the airbag, which throws
 * off further parts and the front bumper. In a shared game only the host judges collisions, then
 * sends the part's name or the airbag action so that the other copies run the same methods. Flags
 * make each break and the opening happen once.
 */
#include "game/vehicle/parts/body_damage.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "game/accessories/accessory_slots.h"
#include "game/foundation/layers_and_tags.h"
#include "game/foundation/saved/run_time.h"
#include "game/player/body_markers.h"

namespace game {
namespace {

constexpr double kAirbagSpeed = 55;  ///< units/s
constexpr double kDebrisMass = 300;  ///< kg
constexpr double kDebrisTime = 15;   ///< seconds
constexpr int kBrokenNose = 1;       ///< a slot of the front-panel accessory
constexpr const char* kBreakOff = "Destory_With_Name_obj";
constexpr const char* kOpenAirbag = "Open_Airbage";

/// A copy falls and the part itself is only hidden, because accessories, lamps and paint still refer to it.
void throw_off(Object& part, Object& car) {
  // A part that is already hidden, or has nothing to measure, throws no debris.
  Bounds box = bounds_of(part);
  if (!part.active() || box.empty()) return;
  build([&] {
    Object& debris = create_object(part.name() + " debris", {box.center()});
    clone(part, part.pose()).set_parent(&debris);
    debris.set_layer_of_subtree(kPropLayer);
    // The box is 60 percent of the part's size but at least 0.2 a side: 1 becomes 0.6, and 0.1
    // becomes 0.2. It starts within the car's outline, so contact with the car's own colliders is
    // turned off.
    auto& shape = debris.add<BoxCollider>(glm::max(box.size() * 0.6, Vec3(0.2)));
    for (Collider* own : car.all_in_children<Collider>()) ignore_collision(shape, *own);
    debris.add<Rigidbody>(kDebrisMass).set_velocity(car.require<Rigidbody>().velocity()).add_force(kForward * 1000);
    debris.destroy(kDebrisTime);
  });
  part.set_active(false);
}

bool is_walker(const Collider& collider) {
  const auto* record = collider.object().get<playertypeobj>();
  return record && record->_PlayerTypeSelected == PlayerTypeSelected::human;
}

}  // namespace

void Destroy_car_body_maniger::on_collision_enter(const Collision& collision) {
  if (!enabled() || (SaveRuntTime::MultiPlayer_Is && !is_server()) || is_walker(collision.other)) return;
  const std::string& hit = collision.own.object().name();
  const double speed = length(collision.relative_velocity);

  for (Objs& part : Object_Destroy) {
    if (part.Destroyed___Dont_Change_this || part.Name_Obj != hit) continue;
    // The fraction is dropped, so a hit at 60.7 adds 60 and one below 1 adds nothing. At 60 a hit,
    // a limit of 3000 takes 50 hits.
    part.Current_health____Dont_Change_this += static_cast<int>(speed);
    if (part.Current_health____Dont_Change_this < part.Max_health) continue;
    Destory_With_Name_obj(hit);
    Rpc_Recive_Request(kBreakOff, hit);
  }
  if (!Is_Airbage_Lunche && speed >= kAirbagSpeed && hit.starts_with(kAirbagDetectorName)) {
    Open_Airbage();
    Rpc_Recive_Request(kOpenAirbag, "");
  }
}

void Destroy_car_body_maniger::take_request(const std::string& action, const std::string& name) {
  // The host has already acted before sending the request.
  if (is_server()) return;
  if (action == kBreakOff) Destory_With_Name_obj(name);
  if (action == kOpenAirbag) Open_Airbage();
}

void Destroy_car_body_maniger::Destory_With_Name_obj(std::string_view name) {
  for (Objs& part : Object_Destroy) {
    // The name is compared first, so the exchange marks only matching parts, and a second call for
    // the same name does nothing.
    if (part.Name_Obj != name || std::exchange(part.Destroyed___Dont_Change_this, true)) continue;
    if (part.looks) throw_off(*part.looks, object());
    for (Collider* collider : object().all_in_children<Collider>()) {
      if (collider->object().name() == name) collider->set_enabled(false);
    }
    AccessorySlots* nose = name == kFrontBumperName ? slots_on(object(), "Fenders") : nullptr;
    if (nose) nose->show({kBrokenNose});
  }
}

void Destroy_car_body_maniger::Open_Airbage() {
  // The airbag is tested first, so a car without one is never marked as having opened it.
  if (!Airbag || std::exchange(Is_Airbage_Lunche, true)) return;
  Airbag->set_active(true);
  call_after("Destroy_airbage_audiosource_particle", 140, [this] {
    for (auto* particles : Airbag->all_in_children<ParticleSystem>()) particles->destroy();
    for (auto* sound : Airbag->all_in_children<AudioSource>()) sound->destroy();
  });
  Add_Rigibody_To_Seppare();
}

void Destroy_car_body_maniger::Add_Rigibody_To_Seppare() {
  // Every phone must lose the same parts, so a shared game throws them all.
  const int all = std::ssize(Obj_Airbage_action);
  const int thrown = SaveRuntTime::MultiPlayer_Is ? all : rng().whole(0, all + 1);
  // Parts go from the front of the list: a draw of 2 throws the first two entries. `thrown` must
  // not exceed the list's size.
  for (const Ref<Object>& part : std::span(Obj_Airbage_action).first(thrown)) {
    if (part) throw_off(*part, object());
  }
  Destory_With_Name_obj(kFrontBumperName);
}

}  // namespace game
