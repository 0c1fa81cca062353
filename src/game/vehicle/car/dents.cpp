/*
 * Pushes in mesh vertices near contact points and later eases them back. The first hit on a mesh
 * part swaps its shared mesh for a private copy, and a Dent record keeps both. Offsets are
 * measured from originalMesh, so the two meshes must keep the same vertices in the same order.
 * Once smooth finds a copy close enough to its original, it hands the shared mesh back and drops
 * the record.
 */
#include "game/vehicle/car/dents.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr double minimumVertDistanceForDamagedMesh = 0.002;  ///< units
constexpr double kCrumpledDepth = 0.08;                      ///< units; from here on a dent has its own shading

/// The same for the same place, so that vertices which meet at a seam stay together.
Vec3 scatter(Vec3 place) {
  return normalized(Vec3(std::sin(place.y * 1000), std::sin(place.z * 1000), std::sin(place.x * 100)));
}

/// Shades the dents by their new faces, and leaves the rest as smooth as it was made.
void reshade(Mesh& mesh, const Mesh& rest) {
  mesh.recalculate_normals();
  std::vector<Vertex>& vertices = mesh.edit_vertices();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& made = rest.vertices()[i];
    // A vertex moved by 0.04 is halfway to 0.08, so its normal is an even blend of the made and
    // the new one. Unmoved vertices keep their packed normal bit for bit.
    const double depth = distance(vertices[i].position, made.position) / kCrumpledDepth;
    vertices[i].normal =
        depth == 0
            ? made.normal
            : pack_normal(normalized(lerp(unpack_normal(made.normal), unpack_normal(vertices[i].normal), depth)));
  }
}

}  // namespace

Dents::Dent& Dents::dent_in(MeshRenderer& renderer, std::shared_ptr<Mesh>& mesh) {
  // After the first hit the part already draws the private copy, so looking for that pointer finds
  // its record, and a further hit adds to the same dent.
  const auto known = std::ranges::find(dents_, mesh, &Dent::mesh);
  if (known != dents_.end()) return *known;
  const auto copy = std::make_shared<Mesh>(mesh->vertices(), mesh->indices());
  return dents_.emplace_back(Dent{renderer, std::exchange(mesh, copy), copy});
}

void Dents::DeformMesh(MeshRenderer& renderer, std::span<const ContactPoint> contacts, Vec3 push) {
  const Object& object = renderer.object();
  // A uniform scale of 2 gives 2 here, so a radius of 0.5 in the world becomes 0.25 in the mesh's
  // own units.
  const double scale = length(object.scale()) / std::sqrt(3.0);
  if (scale < 1e-6) return;
  const double radius = damageRadius / scale;
  const Vec3 local_push = object.to_local(object.position() + push);

  for (MeshPart& part : renderer.parts) {
    if (part.material->unlit) continue;  // shadows and glows
    Dent* dent = nullptr;
    for (const ContactPoint& contact : contacts) {
      const Vec3 centre = object.to_local(contact.point);
      const Bounds reach = part.mesh->bounds();
      // The clamped centre is the nearest point of the box. If even that is out of reach, the mesh
      // is left shared.
      if (reach.empty() || distance(glm::clamp(centre, reach.min, reach.max), centre) >= radius) continue;
      dent = &dent_in(renderer, part.mesh);
      std::vector<Vertex>& vertices = dent->mesh->edit_vertices();
      for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 place = vertices[i].position, rest = dent->originalMesh->vertices()[i].position;
        const double nearness = 1 - distance(place, centre) / radius;
        if (nearness <= 0) continue;
        // The old offset is part of the shift, so the limit holds for the sum of several hits. At
        // scale 1, an offset of 0.3 plus a push of 0.4 at nearness 0.75 makes 0.6, cut to 0.5.
        const Vec3 shift = place - rest + local_push * nearness + scatter(rest) * randomizeVertices / 500 / scale;
        vertices[i].position = rest + (maximumDamage > 0 ? clamp_length(shift, maximumDamage / scale) : shift);
      }
    }
    if (dent) reshade(*dent->mesh, *dent->originalMesh);
  }
}

void Dents::smooth(double share) {
  std::erase_if(dents_, [&](const Dent& dent) {
    if (!dent.renderer) return true;
    bool dented = false;
    std::vector<Vertex>& vertices = dent.mesh->edit_vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Vec3 rest = dent.originalMesh->vertices()[i].position;
      // Takes a share of what is left, so the steps shrink: at 0.1, an offset of 0.1 becomes 0.09,
      // then 0.081. The minimum distance is what lets the repair end.
      const Vec3 place = lerp(Vec3(vertices[i].position), rest, share);
      vertices[i].position = place;
      dented |= distance(place, rest) >= minimumVertDistanceForDamagedMesh;
    }
    if (dented) {
      reshade(*dent.mesh, *dent.originalMesh);
      return false;
    }
    for (MeshPart& part : dent.renderer->parts) {
      if (part.mesh == dent.mesh) part.mesh = dent.originalMesh;
    }
    return true;
  });
}

}  // namespace game
