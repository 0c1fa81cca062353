/*
 * Merges the still parts below an object into one mesh for each material and keeps that up to
 * date. For each view, add_all() measures the distance, has look_over() compare every part with
 * the last look, and hands the merged meshes to the list. look_over() calls rebuild() when a
 * joined part has left or new ones are ready, and rebuild() marks the renderers and fills the
 * slots through merge(). The mark drawn_together on a renderer and the flag joined in seen_ must
 * change together with merged_, or a part is drawn twice or not at all.
 */
#include "engine/render/drawn_together.h"

#include <functional>

#include "engine/core/clock.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Unscaled seconds that a changed part waits before it joins again, and that the group waits between two rebuilds that
/// only add parts.
constexpr double kCalmTime = 2;
/// Beyond its farthest distance by this share, a group lets its meshes go.
constexpr double kLetGoBeyond = 1.25;
/// From each distance on (units), a group leaves out its parts that are not that many units across: a few pixels at
/// 1280 × 720, such as a car's small fittings.
constexpr struct {
  double from, smallest;
} kFarLevels[] = {{60, 0.5}, {200, 1.6}};

// The result depends on the order of the values, so the same values in another order give another
// hash.
void mix(std::size_t& hash, std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); }

std::size_t address(const void* pointer) { return reinterpret_cast<std::size_t>(pointer); }

double distance_to(const Bounds& box, Vec3 point) { return distance(glm::clamp(point, box.min, box.max), point); }

Rgba tinted(Rgba color, Rgba tint) {
  // Adding 127 rounds to the nearest step, and a tint of 255 changes nothing: (200 * 255 + 127) /
  // 255 = 200.
  const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

}  // namespace

void DrawnTogether::add_all(DrawList& list, const View& view) {
  for (DrawnTogether* group : all()) {
    const Object& object = group->object();
    if (!(view.lens.layer_mask >> object.layer() & 1)) continue;
    const double gap = group->gap_from(view);
    // The margin keeps a group at its limit from being freed and rebuilt over and over: with a
    // maximum of 400 it stops drawing at 400 but keeps its meshes up to 500.
    if (group->distances_ && gap > group->distances_->max * kLetGoBeyond) {
      group->release();
      continue;
    }
    group->look_over();
    // merged_ is tested first: it holds something only after look_over() has set distances_, which
    // the other tests read. The minimum counts as inside and the maximum as outside, so groups
    // with adjoining ranges do not both draw at the border.
    if (group->merged_.empty() || gap < group->distances_->min || gap >= group->distances_->max) continue;
    // Only groups that are seen from afar pay for their far levels.
    if (!group->far_built_ && gap >= kFarLevels[0].from) group->add_far_levels();
    list.add(group->merged_, object.basis(), object.position());
  }
}

// Parts still marked as drawn together would have nothing left to draw them, so the marks are
// taken back here.
void DrawnTogether::on_disable() {
  Listed::on_disable();
  release();
}

// Brings the box into the group's space, so that parts with different poses can be compared. In a
// group at the origin, a part at x = 1 with a box from 0 to 4 and one at x = 3 with a box from -2
// to 2 both give 1 to 5.
DrawnTogether::Distances DrawnTogether::distances_of(const MeshRenderer& renderer) const {
  Distances distances{.min = renderer.min_distance, .max = renderer.max_distance};
  if (renderer.detail_bounds.empty()) return distances;
  const Mat3 into = glm::inverse(object().basis());
  const Object& at = renderer.object();
  distances.from = transformed(renderer.detail_bounds, into * at.basis(), into * (at.position() - object().position()));
  return distances;
}

bool DrawnTogether::may_join(const MeshRenderer& renderer) const {
  if (!renderer.copies().empty() || renderer.object().layer() != object().layer()) return false;
  const Distances own = distances_of(renderer);
  // The boxes went through matrices, so rounding is allowed for; two empty boxes count as equal.
  const auto near = [](const Bounds& a, const Bounds& b) {
    return a.empty() == b.empty() && (a.empty() || (distance(a.min, b.min) < 1e-6 && distance(a.max, b.max) < 1e-6));
  };
  if (own.min != distances_->min || own.max != distances_->max || !near(own.from, distances_->from)) return false;
  // A part with a coarse stand-in changes over with its own distance, which a merged mesh cannot.
  return std::ranges::all_of(renderer.parts, [](const MeshPart& part) {
    return !part.material ||
           (!part.mesh->has_stand_in() && (part.mesh->indices().empty() || !part.mesh->vertices().empty()));
  });
}

std::size_t DrawnTogether::signature_of(const MeshRenderer& renderer) const {
  std::size_t hash = 0;
  // Stops below the group's own object: driving the whole car leaves every signature as it was,
  // while turning one wheel changes the signature of what hangs on it.
  for (const Object* at = &renderer.object(); at && at != &object(); at = at->parent()) mix(hash, at->pose_writes());
  for (const MeshPart& part : renderer.parts) {
    mix(hash, address(part.mesh.get()));
    mix(hash, part.mesh ? part.mesh->version() : 0);
    mix(hash, address(part.material.get()));
  }
  const Rgba tint = to_rgba(renderer.tint);
  mix(hash, tint.r | tint.g << 8 | tint.b << 16 | tint.a << 24);
  mix(hash, std::hash<double>{}(renderer.min_distance));
  mix(hash, std::hash<double>{}(renderer.max_distance));
  mix(hash, renderer.copies().size());
  return hash;
}

void DrawnTogether::look_over() {
  const int look = ++looks_;
  const double now = real_now();
  bool removed = false, waiting = false;
  order_.clear();
  const std::function<void(const Object&)> visit = [&](const Object& at) {
    for (const auto& component : at.components()) {
      auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
      if (!renderer || !renderer->enabled()) continue;
      if (!distances_) distances_ = distances_of(*renderer);
      const std::size_t signature = signature_of(*renderer);
      // The key is only an address, so the Ref inside tells whether the entry is really about this
      // renderer. A fresh entry has an empty one.
      Seen& seen = seen_[renderer];
      if (seen.renderer != renderer) {
        // What is there from the start may join at once.
        seen = {.renderer = renderer, .signature = signature, .calm_since = now - kCalmTime};
      } else if (seen.found_in != look - 1 || seen.signature != signature) {
        // Changed, or absent from the last look: the wait starts again. A part that last changed
        // at 10 s may rejoin at 12 s.
        seen.signature = signature;
        seen.calm_since = now;
      }
      seen.found_in = look;
      order_.push_back(renderer);
      const bool wanted = now - seen.calm_since >= kCalmTime && may_join(*renderer);
      if (wanted && !seen.joined) waiting = true;
      // A part that leaves forces a rebuild at once, as the merged mesh still shows its old state.
      // One that waits to join is drawn alone meanwhile and can take its time.
      if (!wanted && seen.joined) removed = true;
    }
    for (const Object* child : at.children()) {
      if (child->active_self() && !child->get<DrawnTogether>()) visit(*child);
    }
  };
  visit(object());
  for (auto it = seen_.begin(); it != seen_.end();) {
    // Destroyed renderers are erased, but those merely switched off stay, so that rebuild() can
    // still clear their marks.
    const bool gone = !it->second.renderer;
    if (it->second.found_in != look) removed |= it->second.joined;
    it = gone ? seen_.erase(it) : std::next(it);
  }
  if (removed || (waiting && (merged_.empty() || now - built_at_ >= kCalmTime))) rebuild();
}

// Settles who has joined and gives each material a slot in the order it is first met, then lets
// merge() fill the slots. merge() reads both the joined flags and the slots, so it has to come
// last.
void DrawnTogether::rebuild() {
  built_at_ = real_now();
  merged_.clear();
  far_built_ = false;
  std::unordered_map<const Material*, std::size_t> slot_of;
  for (Seen* seen : seen_for_order()) {
    MeshRenderer& renderer = *seen->renderer;
    seen->joined = seen->found_in == looks_ && real_now() - seen->calm_since >= kCalmTime && may_join(renderer);
    renderer.drawn_together = seen->joined;
    if (!seen->joined) continue;
    for (const MeshPart& part : renderer.parts) {
      if (!part.material || part.mesh->indices().empty()) continue;
      if (slot_of.try_emplace(part.material.get(), merged_.size()).second) merged_.push_back({nullptr, part.material});
    }
  }
  const std::vector<MeshPtr> meshes = merge(0);
  for (std::size_t slot = 0; slot < merged_.size(); ++slot) merged_[slot].mesh = meshes[slot];
}

std::vector<MeshPtr> DrawnTogether::merge(double smallest) const {
  std::unordered_map<const Material*, std::size_t> slot_of;
  for (std::size_t slot = 0; slot < merged_.size(); ++slot) slot_of[merged_[slot].material.get()] = slot;
  std::vector<std::vector<Vertex>> vertices(merged_.size());
  std::vector<std::vector<std::uint32_t>> indices(merged_.size());
  const Mat3 into = glm::inverse(object().basis());
  for (const MeshRenderer* renderer : order_) {
    const Seen& seen = seen_.at(renderer);
    if (!seen.joined) continue;
    const Mat3 basis = into * renderer->object().basis();
    const Vec3 offset = into * (renderer->object().position() - object().position());
    // The inverse transpose keeps normals at right angles to their surfaces where a part is scaled
    // unevenly.
    const Mat3 normals = glm::transpose(glm::inverse(basis));
    const bool mirrored = glm::determinant(basis) < 0;
    const Rgba tint = to_rgba(renderer->tint);
    for (const MeshPart& part : renderer->parts) {
      // Compares the diagonal of the part's box in the group's space: 0.3 by 0.3 by 0.1 has a
      // diagonal of 0.44 and is left out at 0.5. With 0 nothing is too small.
      if (!part.material || part.mesh->indices().empty() ||
          length(transformed(part.mesh->bounds(), basis, offset).size()) < smallest)
        continue;
      const std::size_t slot = slot_of.at(part.material.get());
      std::vector<Vertex>& into_vertices = vertices[slot];
      std::vector<std::uint32_t>& into_indices = indices[slot];
      const auto first = static_cast<std::uint32_t>(into_vertices.size());
      for (Vertex vertex : part.mesh->vertices()) {
        vertex.position = glm::vec3(basis * Vec3(vertex.position) + offset);
        vertex.normal =
            with_exposure(pack_normal(normalized(normals * unpack_normal(vertex.normal))), exposure_of(vertex.normal));
        vertex.color = tinted(vertex.color, tint);
        into_vertices.push_back(vertex);
      }
      const std::vector<std::uint32_t>& corners = part.mesh->indices();
      // A mirroring pose turns triangles inside out, so two corners change places: with first =
      // 100, corners 0, 1, 2 become 100, 102, 101.
      for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        into_indices.push_back(first + corners[i]);
        into_indices.push_back(first + corners[i + (mirrored ? 2 : 1)]);
        into_indices.push_back(first + corners[i + (mirrored ? 1 : 2)]);
      }
    }
  }
  std::vector<MeshPtr> meshes;
  for (std::size_t slot = 0; slot < merged_.size(); ++slot) {
    auto& mesh = meshes.emplace_back(std::make_shared<Mesh>(std::move(vertices[slot]), std::move(indices[slot])));
    // The bounds are worked out while the vertices are still in memory; gap_from() asks for them
    // later.
    mesh->bounds();
    mesh->keep_only_on_gpu();
  }
  return meshes;
}

// Chains the levels slot by slot: the full mesh passes to the first far mesh at 60 units, and that
// one to the second at 200. merge() returns a mesh for every slot, even an empty one, so the
// indices match. rebuild() resets far_built_ because its new meshes have no chain yet.
void DrawnTogether::add_far_levels() {
  far_built_ = true;
  std::vector<Mesh*> nearer;
  for (const MeshPart& part : merged_) nearer.push_back(part.mesh.get());
  for (const auto& [from, smallest] : kFarLevels) {
    const std::vector<MeshPtr> meshes = merge(smallest);
    for (std::size_t slot = 0; slot < meshes.size(); ++slot) {
      nearer[slot]->set_coarse(meshes[slot], from);
      nearer[slot] = meshes[slot].get();
    }
  }
}

// Following order_ rather than the hash map keeps the order of the material slots steady. The rest
// are live renderers that the last look did not find.
std::vector<DrawnTogether::Seen*> DrawnTogether::seen_for_order() {
  std::vector<Seen*> ordered;
  for (const MeshRenderer* renderer : order_) ordered.push_back(&seen_.at(renderer));
  for (auto& [renderer, seen] : seen_) {
    if (seen.found_in != looks_ && seen.renderer) ordered.push_back(&seen);
  }
  return ordered;
}

// distances_ stays, since add_all() needs the maximum to know when the group is near enough again.
// With seen_ empty, the next look takes all parts for new and lets them join without a wait.
void DrawnTogether::release() {
  for (auto& [renderer, seen] : seen_) {
    if (MeshRenderer* live = seen.renderer.get()) live->drawn_together = false;
  }
  seen_.clear();
  order_.clear();
  merged_.clear();
}

// Measures to the nearest point of the box, so the gap is 0 inside it. Before anything is known or
// merged, the box is just the object's position.
double DrawnTogether::gap_from(const View& view) const {
  const Object& at = object();
  Bounds box{at.position(), at.position()};
  if (distances_ && !distances_->from.empty()) {
    box = transformed(distances_->from, at.basis(), at.position());
  } else if (!merged_.empty()) {
    for (const MeshPart& part : merged_) box.add(transformed(part.mesh->bounds(), at.basis(), at.position()));
  }
  return distance_to(box, view.eye.position);
}

}  // namespace engine
