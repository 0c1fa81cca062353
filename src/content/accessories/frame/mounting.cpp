/*
 * Hangs a Fitting on one particular car. The constructor records the car's parts by name; hang
 * then turns each mount into part names, finds the live carriers and adds an inactive object to
 * each. Models, child parts, stock replacements and wiring follow in that order, because the later
 * steps look up objects that the earlier ones made.
 */
#include "content/accessories/frame/mounting.h"

#include <fmt/format.h>

#include "content/vehicles/models/car_parts.h"
#include "game/accessories/fitted_parts.h"

namespace content {
namespace {

constexpr std::array kWheelNames{"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
constexpr std::array kOwnMounts{"Roof mount", "Trailer", "Army trailer"};

std::vector<std::string> carrier_names(Mount mount, Side side) {
  const char* hand = side == Side::kLeft ? "Left" : "Right";
  switch (mount) {
    case Mount::kBody: return {"Body"};
    case Mount::kRoof: return {"Roof mount"};
    case Mount::kHood: return {"Hood"};
    case Mount::kTrunk: return {"Trunk"};
    case Mount::kRearGlass: return {"Rear glass"};
    case Mount::kFrontBumper: return {"Front bumper"};
    case Mount::kRearBumper: return {"Rear bumper"};
    case Mount::kTrailer: return {"Trailer"};
    case Mount::kArmyTrailer: return {"Army trailer"};
    case Mount::kFrontDoor: return {fmt::format("Front {}", hand)};
    case Mount::kBackDoor: return {fmt::format("Back {}", hand)};
    case Mount::kFrontGlass: return {fmt::format("Front {} Glass", hand)};
    case Mount::kBackGlass: return {fmt::format("Back {} Glass", hand)};
    case Mount::kMirror: return {fmt::format("{} mirror", hand)};
    case Mount::kWheels:
    // Hubs name the wheels too; hang decides which of them becomes the parent.
    case Mount::kHubs: return {kWheelNames.begin(), kWheelNames.end()};
    case Mount::kSteeringWheel: return {"Steering wheel"};
    case Mount::kWipers: return {"Left wiper", "Right wiper"};
  }
  return {};
}

/// Where the car's origin lies, seen from a part that is shut.
Vec3 car_origin_from(const Object& carrier) {
  const auto& parts = car_parts(CarKind::kSaloon).parts;
  const auto part = std::ranges::find(parts, carrier.name(), &CarParts::Part::name);
  // A hinge is measured from the road and the car's origin lies kCarOriginHeight above it. For a
  // hinge at (0.8, 1, 1.2) the result is (-0.8, kCarOriginHeight - 1, -1.2). A part that isn't in
  // the table gets no offset.
  return part == parts.end() ? Vec3{} : kUp * kCarOriginHeight - part->hinge.position;
}

}  // namespace

CarMounts::CarMounts(Object& car) : body_(car.descendant("Body")) {
  // These must exist before the walk below, which is what records them. Where a name occurs twice,
  // the walk keeps the first.
  for (const char* name : kOwnMounts) body_->add_child(name);
  body_->for_each_in_subtree([&](Object& part) { stock_.try_emplace(part.name(), part); });
  // A wheel's name leads to its tyre, so that pieces on wheels hang on the tyre.
  for (const char* name : kWheelNames) stock_[name] = car.descendant(name).descendant("Tyre");
}

std::vector<Object*> CarMounts::carriers(Mount mount, Side side) const {
  std::vector<Object*> found;
  for (const std::string& name : carrier_names(mount, side)) {
    // `at` throws for a name that was never recorded, while a recorded part that is gone gives
    // null and is passed over.
    if (Object* carrier = stock_.at(name).get()) found.push_back(carrier);
  }
  return found;
}

void CarMounts::show_on(Object& object, const Model& model) const {
  if (model.parts().empty()) return;
  const auto own = [&](const char* part) { return stock_.at(part)->require<MeshRenderer>().material(); };
  for (MeshPart& part : model.attach(object).parts) {
    if (part.material == paint_stand_in()) part.material = own("Shell");
    if (part.material == glass_stand_in()) part.material = own("Rear glass");
  }
}

game::AccessorySlots::Objects CarMounts::hang(const Fitting& fitting, std::string_view name) const {
  // The object is already on the car, so no pieces, parts or wiring are handled for it.
  if (!fitting.stock_object.empty()) return {stock_.at(fitting.stock_object)};

  game::AccessorySlots::Objects objects;
  for (const Fitting::Piece& piece : fitting.pieces) {
    for (Object* carrier : carriers(piece.mount, piece.side)) {
      // A hub piece hangs on the body, since as a child of the wheel it would spin; FollowsHub
      // ties it to the wheel instead.
      Object& object = (piece.mount == Mount::kHubs ? *body_ : *carrier).add_child(name).set_active(false);
      // This relies on the order of Mount: all before kWheels are modelled in car space, so the
      // object is shifted to put its origin at the car's.
      if (piece.mount < Mount::kWheels) object.set_local_position(car_origin_from(*carrier));
      if (piece.mount == Mount::kHubs) object.add<game::FollowsHub>(*carrier);
      show_on(object, piece.model);
      objects.push_back(object);
    }
  }
  // Parts and wiring need an object to work on, even when no piece found a carrier.
  if (objects.empty()) objects.push_back(body_->add_child(name).set_active(false));

  Object& first = *objects.front();
  for (const Fitting::Part& part : fitting.parts) {
    // A parent is looked up among the objects already made, so it must come before its children in
    // the fitting's list.
    Object& parent = part.parent.empty() ? first : first.descendant(part.parent);
    show_on(parent.add_child(part.name, part.pivot.position).set_local_rotation(part.pivot.rotation), part.model);
  }
  for (const std::string& stock : fitting.replaces) {
    Object* part = stock_.at(stock).get();
    if (!part) continue;
    // Each of a pair answers for the part that it hangs on, since one may break off alone.
    const auto on_it = std::ranges::find_if(objects, [&](const Ref<Object>& each) { return each->parent() == part; });
    (on_it == objects.end() ? first : **on_it).add<game::ReplacesStockPart>(*part);
  }
  for (const auto& wire : fitting.wiring) wire(first);
  return objects;
}

}  // namespace content
