/*
 * Turns a function that builds a vehicle into a named template that can be boarded. Registering
 * wraps the builder, so each instance gets its body first, then a boarding trigger measured from
 * that body, and a proxy if the builder made none. Placing a vehicle, at once or through a
 * placeholder, looks the template up by the same path of mode and name, so registration has to
 * come first.
 */
#include "content/city/player/boardable.h"

#include "content/kit/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/multiplayer/proximity.h"
#include "game/player/boarding/car_boarding.h"
#include "game/player/boarding/craft_boarding.h"

namespace content {
namespace {

constexpr std::string_view kProxyName = "Proxy";
constexpr Vec3 kReach{3.2, 1, 2.2};          ///< units beyond the vehicle
constexpr double kSmallestProxyPart = 0.08;  ///< as a share of the whole vehicle

// Both car modes in use, the own car's and the town cars', fall through to the default.
BoardingTrigger& add_trigger_of_kind(Object& zone, PlayerTypeSelected mode) {
  switch (mode) {
    case PlayerTypeSelected::helecopter: return zone.add<Detectoronbtn>();
    case PlayerTypeSelected::airplane: return zone.add<Airplane_DetectorBtn>();
    case PlayerTypeSelected::motorcycle: return zone.add<Detecter_On_Motor>();
    default: return zone.add<GettingonCars>();
  }
}

/// Of its looks, along its own axes.
Bounds own_bounds(const Object& vehicle) {
  // Measured in the vehicle's own frame, because a box along the world's axes swells when the
  // vehicle is turned: a car of 2 by 4.5 parked at 45 degrees would come out about 4.6 square. The
  // result is in unscaled units, so callers apply the vehicle's scale themselves.
  Bounds bounds;
  for_each_renderer(vehicle, [&](const MeshRenderer& part) {
    // Lights and shadows reach past the body and would enlarge the box.
    if (part.parts.empty() || is_light_or_shade(*part.material())) return;
    bounds.add(transformed(part.mesh_bounds(), inverse(vehicle.basis()) * part.object().basis(),
                           vehicle.to_local(part.object().position())));
  });
  return bounds;
}

/// Its larger parts as they stand now, merged into one model.
void dress_like_vehicle(Object& proxy) {
  const Object& vehicle = *proxy.parent();
  // Taken to world size, since the parts below are compared by their world bounds. A vehicle of 2
  // by 1.5 by 4.5 has a diagonal of about 5.1, so parts with a diagonal under about 0.41 are
  // dropped.
  const double least = length(own_bounds(vehicle).size() * vehicle.scale()) * kSmallestProxyPart;
  Model merged;
  for_each_renderer(vehicle, [&](const MeshRenderer& part) {
    // The emptiness test also passes over the proxy's own renderer, which has no parts yet.
    if (part.parts.empty() || is_light_or_shade(*part.material())) return;
    // Parts with a least distance are meant for the far view and would double the near ones.
    if (part.min_distance > 0 || length(part.bounds().size()) < least) return;
    // A pose has no scale, so rotation is used here rather than the basis, and the scale goes to
    // the model separately.
    const Pose pose{vehicle.to_local(part.object().position()), inverse(vehicle.rotation()) * part.object().rotation()};
    merged.add(Model(part.parts), pose, part.object().scale() / vehicle.scale(), part.tint);
  });
  proxy.require<MeshRenderer>().parts = merged.parts();
}

std::string path_of(PlayerTypeSelected mode, std::string_view name) {
  return fmt::format("{}{}", vehicle_folder(mode), name);
}

}  // namespace

BoardingTrigger& add_boarding_trigger(Object& vehicle, PlayerTypeSelected mode, std::string_view name) {
  const Bounds body = own_bounds(vehicle);
  Object& zone = vehicle.add_child("Boarding");
  // The margin is in world units for each side, hence doubled and divided by the scale. A body 2
  // wide gets a zone 8.4 wide at scale 1; at scale 2 the collider grows by 3.2, which is again 6.4
  // in the world.
  zone.add<BoxCollider>(body.size() + 2 * kReach / vehicle.scale(), body.center()).set_trigger();
  BoardingTrigger& trigger = add_trigger_of_kind(zone, mode);
  trigger.Prefab_Name_obj = name;
  return trigger;
}

void add_proxy(Object& vehicle, Vec3 origin, Builder dress) {
  // Starts switched off and with its renderer disabled. The builder is only stored here, so the
  // meshes are made when it is called and show the vehicle as it is then.
  Object& proxy = vehicle.add_child(kProxyName, origin).set_active(false);
  proxy.add<MeshRenderer>().set_enabled(false);
  proxy.add<Optimize_Multiplayer>().dress_proxy = std::move(dress);
}

void register_boardable(PlayerTypeSelected mode, std::string_view name, Builder builder) {
  register_template(path_of(mode, name),
                    [mode, name = std::string(name), builder = std::move(builder)](Object& vehicle) {
                      // Has to run first: the trigger is sized from what it builds, and the search
                      // for a proxy must see one that it added. The name is captured as a string
                      // because the template outlives the view passed in.
                      builder(vehicle);
                      add_boarding_trigger(vehicle, mode, name);
                      if (!vehicle.find_child(kProxyName)) add_proxy(vehicle, {}, dress_like_vehicle);
                    });
}

Object& add_boardable(PlayerTypeSelected mode, std::string_view name, const Pose& pose) {
  return instantiate(path_of(mode, name), pose);
}

optimizecar& add_placeholder(PlayerTypeSelected mode, std::string_view name, const Pose& pose, double reach) {
  auto& placeholder = create_object(name, pose).add<optimizecar>();
  placeholder.reach = reach;
  // The path is captured by value for a later call, and the vehicle is built at the pose given
  // then, which need not be the one above.
  placeholder.build_vehicle = [path = path_of(mode, name)](const Pose& at) -> Object& { return instantiate(path, at); };
  return placeholder;
}

}  // namespace content
