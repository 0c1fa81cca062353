#include "game/accessories/roof_stack.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

/// Of what is seen of a piece, in the space of `frame`.
Bounds bounds_in(const Object& frame, const Object& piece) {
  const Mat3 into_frame = inverse(frame.basis());
  Bounds all;
  for_each_renderer(piece, [&](const MeshRenderer& renderer) {
    const Mat3 basis = into_frame * renderer.object().basis();
    const Vec3 offset = frame.to_local(renderer.object().position());
    for (const auto& [mesh, material] : renderer.parts) {
      if (!material || !is_light_or_shade(*material)) all.add(transformed(mesh->bounds(), basis, offset));
    }
  });
  return all;
}

double footprint(const Bounds& box) { return box.size().x * box.size().z; }

/// Whether the upper one would sink into the lower: they share a good part of their ground, and it stands lower than
/// the other's top.
bool sinks_into(const Bounds& upper, const Bounds& lower) {
  constexpr double kShare = 0.2, kTouch = 0.01;  ///< of the smaller footprint; units
  const double x = std::min(upper.max.x, lower.max.x) - std::max(upper.min.x, lower.min.x);
  const double z = std::min(upper.max.z, lower.max.z) - std::max(upper.min.z, lower.min.z);
  const double shared = std::max(x, 0.0) * std::max(z, 0.0);
  return shared > kShare * std::min(footprint(upper), footprint(lower)) && upper.min.y < lower.max.y - kTouch;
}

}  // namespace

RoofStack::RoofStack(std::vector<Ref<AccessorySlots>> layers, double roof_line)
    : layers_(std::move(layers)), roof_line_(roof_line) {
  // Each piece is remembered as it is made, before a copy of the car takes over the poses of the original.
  for (const Ref<AccessorySlots>& layer : layers_) {
    for (const int slot : layer->shown()) remember(*layer, slot);
    layer->slot_made.connect(*this, [this, &layer = *layer](int slot, Object&) { remember(layer, slot); });
    layer->switched.connect(*this, [this] { restack(); });
  }
}

void RoofStack::remember(AccessorySlots& layer, int slot) {
  for (const Ref<Object>& piece : layer.objects(slot)) {
    if (piece && !base_of(*piece)) bases_.push_back({piece, piece->local_position()});
  }
}

const RoofStack::Base* RoofStack::base_of(const Object& piece) const {
  const auto found = std::ranges::find_if(bases_, [&](const Base& base) { return base.piece.get() == &piece; });
  return found == bases_.end() ? nullptr : &*found;
}

void RoofStack::restack() {
  const Object& car = *object().parent();
  std::vector<Bounds> beneath;
  for (const Ref<AccessorySlots>& layer : layers_) {
    std::vector<const Base*> pieces;
    Bounds layer_bounds;
    for (const int slot : layer->shown()) {
      for (const Ref<Object>& piece : layer->objects(slot)) {
        const Base* base = piece ? base_of(*piece) : nullptr;
        if (!base) continue;
        piece->set_local_position(base->position);
        const Bounds seen = bounds_in(car, *piece);
        if (seen.empty() || seen.min.y < roof_line_) continue;
        pieces.push_back(base);
        layer_bounds.add(seen);
      }
    }
    if (pieces.empty()) continue;
    double lift = 0;  ///< units
    for (const Bounds& lower : beneath) {
      if (sinks_into(layer_bounds, lower)) lift = std::max(lift, lower.max.y - layer_bounds.min.y);
    }
    for (const Base* base : pieces) {
      const Vec3 up = base->piece->parent()->direction_to_local(car.direction_to_world(kUp * lift));
      base->piece->set_local_position(base->position + up);
    }
    layer_bounds.min.y += lift;
    layer_bounds.max.y += lift;
    beneath.push_back(layer_bounds);
  }
}

}  // namespace game
