/*
 * Finds the ends of the exhaust on a car and moves them to the pose that the car's owner saved.
 * Set_Locate_CLICK writes a pose to the preferences, and Refresh_locate reads it back through
 * saved_place and applies it to the pipes and then to the idle smoke. The same refresh runs once
 * after the start delay and again whenever the "Exps" slots signal a switch.
 */
#include "game/vehicle_features/boosts/exhaust_pipes.h"

#include "game/accessories/accessory_slots.h"
#include "game/accessories/special_selectors.h"
#include "game/foundation/saved/owner_values.h"
#include "game/foundation/saved/typed_prefs.h"
#include "game/vehicle/car.h"

namespace game {
namespace {

constexpr double kFarthestPlace = 10;  ///< units from the car's origin
constexpr double kWidestSet = 1.1;     ///< units; pipes further apart are on both sides of the car

std::vector<Object*> mouths_of(const Object& pipes) {
  std::vector<Object*> ends = pipes.children();
  std::erase_if(ends, [](const Object* child) { return !child->name().starts_with("Mouth"); });
  return ends;
}

/// A set that is built onto both sides has no other place to go.
void move_mouths(Object& pipes, const Pose& place) {
  // The mouths are direct children, so their local positions are in the space of the pipes. Mouths
  // at x -0.3 and 0.3 span 0.6 and move; at -0.7 and 0.7 they span 1.4 and stay.
  Bounds ends;
  for (const Object* mouth : mouths_of(pipes)) ends.add(mouth->local_position());
  if (ends.empty() || ends.size().x > kWidestSet) return;
  // Puts the centre of the mouths, not the origin of the pipes, on the place. With no turn, a
  // centre at z -2 and a place at z -2.2 give the pipes z -0.2.
  pipes.set_local_position(place.position - place.rotation * ends.center()).set_local_rotation(place.rotation);
}

}  // namespace

void SetGet_Locate_Eqzoze::on_start() {
  call_after("Refresh_locate", SaveRuntTime::Number_latency_Start_Customize, &SetGet_Locate_Eqzoze::Refresh_locate);
  if (AccessorySlots* slots = slots_on(object(), "Exps")) slots->switched.connect(*this, [this] { Refresh_locate(); });
}

int SetGet_Locate_Eqzoze::exhaust_number() const {
  const auto* selector = static_cast<const Exps*>(selector_on(object(), "Exps"));
  return selector ? selector->Save : 0;
}

// Only the first shown slot counts. The stock pipe stands in when there are no slots, none is
// shown, or the slot has no "Pipes" below it.
Object* SetGet_Locate_Eqzoze::fitted_pipes() const {
  AccessorySlots* slots = slots_on(object(), "Exps");
  const Object* slot = slots && !slots->shown().empty() ? slots->slot_object(slots->shown().front()) : nullptr;
  Object* pipes = slot ? slot->find_descendant("Pipes") : nullptr;
  return pipes ? pipes : stock_pipe.get();
}

std::vector<Object*> SetGet_Locate_Eqzoze::mouths() const {
  // Both bounds are valid numbers: with 5 items, 0 to 5 pass, while -1 and 6 give no mouths.
  if (exhaust_number() < 0 || exhaust_number() > selector_row("Exps").items) return {};
  return mouths_of(*fitted_pipes());
}

void SetGet_Locate_Eqzoze::Set_Locate_CLICK(const Pose& marker) {
  Mavik_TypedPrefs::SetVector3(kPlaceKey, marker.position);
  Mavik_TypedPrefs::SetQuaternion(kTurnKey, marker.rotation);
  Refresh_locate();
}

std::optional<Pose> SetGet_Locate_Eqzoze::saved_place() const {
  const std::string& creator = object().require<Car>().NetId_LocalPlayer_Created_This_obj;
  const Vec3 place = SaveRuntTime::Get_TypedPrefs_Multi_And_Single_Vector3(kPlaceKey, {}, creator);
  // A zero vector is the default for a key never saved. The negated test also rejects NaN, for
  // which both comparisons are false.
  if (!(length(place) > 0 && length(place) < kFarthestPlace)) return {};
  const Quat turn = SaveRuntTime::Get_TypedPrefs_Multi_And_Single_Quaternion(kTurnKey, {}, creator);
  return Pose{place, std::isfinite(length(turn)) ? glm::normalize(turn) : Quat()};
}

void SetGet_Locate_Eqzoze::Refresh_locate() {
  if (const std::optional<Pose> place = saved_place()) {
    move_mouths(*stock_pipe, *place);
    // When the stock pipe is the fitted one it is placed twice, harmlessly: the result comes from
    // the mouths' local positions and does not add up.
    move_mouths(*fitted_pipes(), *place);
  }
  const std::vector<Object*> ends = mouths();
  if (idle_smoke && !ends.empty()) idle_smoke->set_pose(ends.front()->pose());
}

}  // namespace game
