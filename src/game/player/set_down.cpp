#include "game/player/set_down.h"

#include "engine/physics/collider.h"
#include "engine/physics/free_room.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/walker/walker_control.h"

namespace game {
namespace {

/// A walker needs room for his stride, and a way on that is longer than a pocket by a car's nose.
constexpr RoomSearch kWalkerNeeds{.margin = ThirdPersonUserControl::kStrideRoom, .way_on = 4};

/// Room near `wanted`, or else all round what the body leaves, at the foot of that; the way to it runs from the middle
/// of what it leaves and may cross that alone.
std::optional<Vec3> room_for(const BodyForm& form, const Pose& wanted, const Object* left, RoomSearch search) {
  if (!left) return free_room(form, wanted, search);
  Bounds solids;
  for (const Collider* part : left->all_in_children<Collider>()) {
    if (part->enabled() && !part->is_trigger()) solids.add(part->bounds());
  }
  if (solids.empty()) solids.add(left->position());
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
  put(body, room_for(BodyForm::of(body), {wanted, body.rotation()}, nullptr, {}).value_or(wanted));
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
