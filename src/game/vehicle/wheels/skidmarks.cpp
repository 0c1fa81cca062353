/*
 * Records tyre marks as linked sections in a ring and rebuilds them into a mesh, with one ring for
 * each ground. A caller passes back the index it was last given to extend its strip. Indices keep
 * counting up and are wrapped only to find a slot, which lets the mesh builder tell when a
 * section's predecessor has been overwritten.
 */
#include "game/vehicle/wheels/skidmarks.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"

namespace game {
namespace {

constexpr double markWidth = 0.42;       ///< units
constexpr double groundOffset = 0.02;    ///< units
constexpr double minDistance = 0.1;      ///< units², between two sections of a strip
constexpr double updateInterval = 0.03;  ///< seconds
/// Opacity of the faintest mark, and what each unit of intensity adds: every slip that lays a mark shows on the road.
constexpr double kFaintest = 0.35, kDarkness = 2.2;

}  // namespace

int Mavik_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, double intensity, int lastIndex) {
  // A negative intensity ends the strip: passing the returned -1 back starts a new one.
  if (intensity < 0) return -1;
  MarkSection section{.pos = pos + normal * groundOffset,
                      .normal = normal,
                      .intensity = std::min(intensity, 1.0),
                      .lastIndex = lastIndex};
  if (lastIndex != -1) {
    MarkSection& last = skidmarks[lastIndex % maxMarks];
    const Vec3 along = section.pos - last.pos;
    // Compares squared lengths: 0.3 units gives 0.09 and adds nothing, 0.4 gives 0.16 and adds a
    // section. Returning the old index lets short moves add up until they are far enough.
    if (dot(along, along) < minDistance) return lastIndex;
    const Vec3 half_width = normalized(cross(along, normal)) * markWidth / 2;
    section.posl = section.pos + half_width;
    section.posr = section.pos - half_width;
    // A strip's first section has no direction of its own, so its edges are filled in once the
    // second one shows which way it runs.
    if (last.lastIndex == -1) {
      last.posl = last.pos + half_width;
      last.posr = last.pos - half_width;
    }
  }
  skidmarks[numMarks % maxMarks] = section;
  updated = true;
  return numMarks++;
}

void Mavik_Skidmarks::on_step() {
  // `updated` stays set when it is too early, so a waiting mark is drawn on a later step.
  if (!updated || now() - lastUpdateTime <= updateInterval) return;
  lastUpdateTime = now();
  updated = false;
  UpdateMesh();
}

void Mavik_Skidmarks::UpdateMesh() {
  // Vertices are floats, so they are measured from the newest mark rather than from the world's origin.
  const Vec3 origin = skidmarks[(numMarks - 1) % maxMarks].pos;
  // `updated` is set only after a mark is added, so `numMarks` is at least 1 here and the index is
  // not negative.
  object().set_position(origin);
  Mesh& mesh = *object().require<MeshRenderer>().parts[0].mesh;
  std::vector<Vertex>& vertices = mesh.edit_vertices();
  std::vector<std::uint32_t>& indices = mesh.edit_indices();
  vertices.clear();
  indices.clear();
  for (const MarkSection& section : skidmarks) {
    // Once `numMarks` is 1025, section 1024 has replaced section 0. A section that follows 0 is
    // skipped, since 0 <= 1; otherwise it would be joined to the unrelated newcomer.
    if (section.lastIndex == -1 || section.lastIndex <= numMarks - maxMarks) continue;
    // Corners 0 and 1 are the previous section's edges, 2 and 3 this one's. The indices must be
    // added before the four vertices, as they count from the current size.
    for (const std::uint32_t corner : {0, 2, 1, 2, 3, 1}) indices.push_back(vertices.size() + corner);
    for (const MarkSection& end : {skidmarks[section.lastIndex % maxMarks], section}) {
      // The ground's own colour may be see-through, but never past the faintest mark.
      const double opacity = std::max(kFaintest, color_.a * clamp01(kFaintest + end.intensity * kDarkness));
      // Intensity 0.1 gives 0.35 + 0.22 = 0.57 before the ground's alpha is applied; from about
      // 0.3 up it is clamped to 1.
      const Rgba color = to_rgba(color_.with_alpha(opacity));
      for (const Vec3& edge : {end.posl, end.posr}) {
        vertices.push_back({.position = edge - origin, .normal = pack_normal(end.normal), .color = color});
      }
    }
  }
}

Mavik_SkidmarksManager& Mavik_SkidmarksManager::Instance() {
  auto* found = find<Mavik_SkidmarksManager>();
  return found ? *found : create_object("Skidmarks").add<Mavik_SkidmarksManager>();
}

int Mavik_SkidmarksManager::AddSkidMark(Vec3 pos, Vec3 normal, double intensity, int lastIndex, int groundIndex) {
  // Each ground has its own ring, so an index returned for one ground means nothing on another; a
  // strip has to restart with -1 when the ground changes.
  Ref<Mavik_Skidmarks>& marks = skidmarks[groundIndex];
  if (!marks) {
    const GroundMaterialFrictions& ground = ground_materials().frictions[groundIndex];
    Object& holder = object().add_child("Skidmarks_" + ground.groundMaterial);
    holder.add<MeshRenderer>(
        MeshParts{{std::make_shared<Mesh>(), make_material({.blend = Blend::kAlpha, .decal = 3})}});
    marks = holder.add<Mavik_Skidmarks>(ground.skidmark);
  }
  return marks->AddSkidMark(pos, normal, intensity, lastIndex);
}

}  // namespace game
