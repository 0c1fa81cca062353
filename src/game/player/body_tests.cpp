/*
 * Tells from a single collider whether it belongs to the walker, a car or another craft, and
 * whether that vehicle is being driven. car_of() and craft_of() climb a fixed number of parents to
 * the controller, and the vehicle tests build on them, taking an enabled controller as driven. A
 * false ISTest turns the result of the methods that take it into false or null.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/layers_and_tags.h"
#include "game/player/boarding/craft.h"
#include "game/player/body_markers.h"
#include "game/player/mode_controller.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

/// A vehicle's solid colliders sit this many levels below its controller; those of the own car's forms sit deeper.
constexpr int kColliderDepth = 2, kFormColliderDepth = 5;

// Checks only the object reached at the end, not those passed on the way: with 2 levels that is
// the collider's grandparent. A hierarchy that ends sooner gives null.
template <class Controller>
Controller* controller_above(const Collider& collider, int levels) {
  const Object* object = &collider.object();
  for (; object && levels > 0; --levels) object = object->parent();
  return object ? object->get<Controller>() : nullptr;
}

Mavik_CarControllerV3* car_of(const Collider& collider) {
  // A marked collider is tried at the deeper level first. If no car is there, the usual depth is
  // tried as well, so marked colliders at either depth are found.
  if (collider.object().get<tagplayerasli>()) {
    if (auto* car = controller_above<Mavik_CarControllerV3>(collider, kFormColliderDepth)) return car;
  }
  return controller_above<Mavik_CarControllerV3>(collider, kColliderDepth);
}

CraftController* craft_of(const Collider& collider) {
  // A car that can fly is still a car.
  return car_of(collider) ? nullptr : controller_above<CraftController>(collider, kColliderDepth);
}

// A car's controller is enabled at the end of TimerStart(), so a car whose start sound is still
// playing does not count as driven through that boarding yet.
bool is_driven(const Component* controller) { return controller && controller->enabled(); }

Rigidbody* body_of(const Component* controller) { return controller ? controller->object().get<Rigidbody>() : nullptr; }

}  // namespace

bool ManagePlayercontroler::IsCarAsli(const Object& object, bool ISTest) {
  return ISTest && object.get<tagplayerasli>();
}

bool ManagePlayercontroler::IS_Human(const Collider& collider, bool ISTest) {
  const auto* record = collider.object().get<playertypeobj>();
  return ISTest && record && record->_PlayerTypeSelected == PlayerTypeSelected::human;
}

bool ManagePlayercontroler::ISActiveCar(const Collider& collider, bool ISTest) {
  return ISTest && is_driven(car_of(collider));
}

bool ManagePlayercontroler::IS_Heli(const Collider& collider, bool ISTest) {
  return ISTest && is_driven(craft_of(collider));
}

bool ManagePlayercontroler::IsActiveplayer(const Collider& collider, bool ISTest) {
  return ISTest && (ISActiveCar(collider) || IS_Human(collider) || IS_Heli(collider));
}

// Unlike ISActiveCar(), this also answers for parked cars. It is null if the controller's object
// has no Rigidbody.
Rigidbody* ManagePlayercontroler::IS_Vehicle_Car(const Collider& collider, bool ISTest) {
  return ISTest ? body_of(car_of(collider)) : nullptr;
}

Rigidbody* ManagePlayercontroler::IS_Vehicle_heli_bycycle_aircraft(const Collider& collider, bool ISTest) {
  return ISTest ? body_of(craft_of(collider)) : nullptr;
}

bool is_player(const Collider& collider) {
  // The trigger and tag tests come first, which spares most of the climbing through parents, and a
  // driven vehicle's trigger volumes do not pass as the player.
  return !collider.is_trigger() && collider.object().tag() == kPlayerTag &&
         ManagePlayercontroler::IsActiveplayer(collider);
}

}  // namespace game
