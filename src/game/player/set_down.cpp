#include "game/player/set_down.h"

#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/free_room.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/city/streaming/world_streamer.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/walker/walker_control.h"

namespace game {
namespace {

/// A walker needs room for his stride, and a way on that is longer than a pocket by a car's nose.
constexpr RoomSearch kWalkerNeeds{.margin = ThirdPersonUserControl::kStrideRoom, .way_on = 4};

Vec3 at_height(Vec3 point, double height) { return {point.x, height, point.z}; }

Bounds solids_of(const Object& body) {
  Bounds solids;
  for (const Collider* part : body.all_in_children<Collider>()) {
    if (part->enabled() && !part->is_trigger()) solids.add(part->bounds());
  }
  if (solids.empty()) solids.add(body.position());
  return solids;
}

/// Room near `wanted`, or else all round what the body leaves, at the foot of that; the way to it runs from the middle
/// of what it leaves and may cross that alone. A large body looks as much farther, and a long search in longer steps.
std::optional<Vec3> room_for(const BodyForm& form, const Pose& wanted, const Object* left, RoomSearch search) {
  const double across = form.own() ? length(flat(solids_of(*form.own()).size())) : 0;
  search.reach += across / 2;
  search.spacing = std::max(search.spacing, search.reach / 20);
  // The town's solids there may not be made yet, where no body has been.
  if (auto* streamer = find<WorldStreamer>()) streamer->make_solid(wanted.position, search.reach + across);
  if (!left) {
    if (auto room = free_room(form, wanted, search)) return room;
    // Land that rises higher than it looks, as on a hillside far ahead: on top of whatever stands there.
    constexpr double kHighest = 100;  ///< units over the place
    const auto top = raycast(wanted.position + kUp * kHighest, -kUp, 2 * kHighest, {.skip = form.own()});
    if (!top) return std::nullopt;
    const double lift = form.own() ? form.own()->position().y - solids_of(*form.own()).min.y : 0;
    return free_room(form, {at_height(wanted.position, top->point.y + lift), wanted.rotation}, search);
  }
  const Bounds solids = solids_of(*left);
  search.way_from = solids.center();
  search.passable = left;
  if (auto room = free_room(form, wanted, search)) return room;
  // Where it was to step out is walled off or built over, as can happen far out beside an airplane's wing.
  search.reach += length(flat(solids.size())) / 2;
  search.spacing *= 2;
  return free_room(form, {{solids.center().x, solids.min.y, solids.center().z}, wanted.rotation}, search);
}

void put(Object& body, Vec3 place) {
  body.set_position(place);
  if (auto* rigid = body.get<Rigidbody>()) rigid->set_velocity({}).set_angular_velocity({});
}

}  // namespace

void set_down(Object& body, Vec3 wanted) {
  // Beside a block of houses rather than on its roof.
  constexpr RoomSearch kAnyNeeds{.reach = 25};
  put(body, room_for(BodyForm::of(body), {wanted, body.rotation()}, nullptr, kAnyNeeds).value_or(wanted));
}

void set_down_walker(Object& walker, Vec3 wanted, const Object* left) {
  put(walker, room_for(BodyForm::of(walker), {wanted, walker.rotation()}, left, kWalkerNeeds).value_or(wanted));
}

Vec3 room_for_walker(Vec3 wanted, const Object& left) {
  constexpr double kSize = ThirdPersonUserControl::kNormalSize;
  const BodyForm walker = BodyForm::capsule(ThirdPersonUserControl::kCapsuleRadius * kSize,
                                            ThirdPersonUserControl::kCapsuleHeight * kSize, kWalkerLayer);
  return room_for(walker, {wanted}, &left, kWalkerNeeds).value_or(wanted);
}

}  // namespace game
