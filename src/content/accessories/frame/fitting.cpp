#include "content/accessories/frame/fitting.h"

#include <algorithm>
#include <list>
#include <map>

#include "content/vehicles/models/car_parts.h"
#include "game/accessories/selector_table.h"

namespace content {
namespace {

std::map<std::string_view, SlotBuilder> builders;

bool comes_in_pairs(Mount mount) { return mount >= Mount::kFrontDoor && mount <= Mount::kMirror; }

}  // namespace

void Fitting::put(const Model& model, Mount mount, Side side) {
  if (!comes_in_pairs(mount)) side = Side::kRight;
  for (Piece& piece : pieces) {
    if (piece.mount != mount || piece.side != side) continue;
    piece.model.add(model);
    return;
  }
  pieces.push_back({mount, side, model});
}

Fitting& Fitting::add(const Model& model, Mount mount) {
  put(model, mount, Side::kRight);
  return pictured_with(model);
}

Fitting& Fitting::pair(const Model& right, Mount mount) {
  return pair(right, Model().add(right, Pose{}, {-1, 1, 1}), mount);
}

Fitting& Fitting::pair(const Model& right, const Model& left, Mount mount) {
  add(right, mount);
  put(left, mount, Side::kLeft);
  return *this;
}

Fitting& Fitting::include(const Fitting& other) {
  for (const Piece& piece : other.pieces) put(piece.model, piece.mount, piece.side);
  parts.insert(parts.end(), other.parts.begin(), other.parts.end());
  replaces.insert(replaces.end(), other.replaces.begin(), other.replaces.end());
  wiring.insert(wiring.end(), other.wiring.begin(), other.wiring.end());
  return pictured_with(other.picture);
}

Fitting& Fitting::part(std::string name, const Pose& pivot, const Model& model, std::string parent) {
  Pose on_car = pivot;
  for (auto above = std::ranges::find(parts, parent, &Part::name); above != parts.end();
       above = std::ranges::find(parts, above->parent, &Part::name)) {
    on_car = {above->pivot.position + above->pivot.rotation * on_car.position, above->pivot.rotation * on_car.rotation};
  }
  picture.add(model, on_car);
  parts.push_back({std::move(name), std::move(parent), pivot, model});
  return *this;
}

Fitting& Fitting::replacing(std::string stock_part) {
  replaces.push_back(std::move(stock_part));
  return *this;
}

Fitting& Fitting::being(std::string stock_part) {
  stock_object = std::move(stock_part);
  return *this;
}

Fitting& Fitting::pictured_with(const Model& model) {
  picture.add(model);
  return *this;
}

Fitting& Fitting::pictured_as(const Model& model) {
  picture = model;
  return *this;
}

Fitting& Fitting::wired(std::function<void(Object&)> wire) {
  wiring.push_back(std::move(wire));
  return *this;
}

void set_slot_builder(std::string_view selector, SlotBuilder builder) {
  builders[game::selector_row(selector).name] = builder;
}

namespace {

/// Whether some car shows its meshes, which then stay in memory whether it is kept or not.
bool is_worn(const Fitting& fitting) {
  const auto shared = [](const Model& model) {
    return std::ranges::any_of(model.parts(), [](const MeshPart& part) { return part.mesh.use_count() > 1; });
  };
  return std::ranges::any_of(fitting.pieces, [&](const Fitting::Piece& piece) { return shared(piece.model); }) ||
         std::ranges::any_of(fitting.parts, [&](const Fitting::Part& part) { return shared(part.model); });
}

/// A car that wears an item on every selector carries hundreds of pieces, and each draw costs more than the few pixels
/// that most of them cover.
Fitting with_fewer_draws(Fitting fitting) {
  for (Fitting::Piece& piece : fitting.pieces) piece.model.fold_matte_into_glossy();
  for (Fitting::Part& part : fitting.parts) part.model.fold_matte_into_glossy();
  return fitting;
}

}  // namespace

Fitting fitting_of(std::string_view selector, int slot, Use use) {
  // The garage pictures thousands, which together would fill the memory. Beyond the most recent, only those that a
  // car wears are kept, so that the next car that wears them is quick to make. A picture is a whole copy of what it
  // shows, and the car that wears a fitting never shows it: it is kept only once asked for, while among the most
  // recent.
  constexpr std::size_t kMostKept = 48;
  struct Entry {
    std::pair<std::string, int> key;
    Fitting fitting;
    bool pictured = false;
  };
  static std::list<Entry> recent;
  const auto build = [&] {
    const auto builder = builders.find(selector);
    return builder == builders.end() ? Fitting() : builder->second(slot);
  };
  const std::pair key{std::string(selector), slot};
  const auto found = std::ranges::find(recent, key, &Entry::key);
  const bool fresh = found == recent.end();
  if (fresh)
    recent.push_front({key, with_fewer_draws(build())});
  else
    recent.splice(recent.begin(), recent, found);
  Entry& entry = recent.front();
  if (use == Use::kPictured) {
    if (!fresh && !entry.pictured) entry.fitting.picture = build().picture;
    entry.pictured = true;
  } else if (fresh) {
    entry.fitting.picture = Model();
  }
  const Fitting fitting = entry.fitting;
  std::size_t kept = 0;
  std::erase_if(recent, [&](Entry& each) {
    if (++kept <= kMostKept) return false;
    each.fitting.picture = Model();
    each.pictured = false;
    return !is_worn(each.fitting);
  });
  return fitting;
}

Finish body_paint() { return paint_stand_in(); }

Finish car_glass() { return glass_stand_in(); }

}  // namespace content
