/*
 * Works out where a renderer's meshes stand and which materials and meshes it shares. Parts share
 * theirs until own_material or own_mesh swaps in a private copy, which owned_ records; cloning
 * reads that record to copy what is private and share the rest. Bounds grow from parts to copies
 * to the world, and the functions at the end gather them over a tree of objects.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {

bool MeshRenderer::owns(const void* resource) const {
  return std::ranges::any_of(owned_, [&](const auto& owned) { return owned.get() == resource; });
}

Material& MeshRenderer::own_material(int slot) {
  MaterialPtr& material = parts.at(slot).material;
  // Holding the copy in owned_ also keeps its address from being reused, so comparing pointers is
  // enough. A slot without a material gets a default one, and a slot that is given a shared one
  // later is copied afresh.
  if (!owns(material.get())) owned_.push_back(material = make_material(material ? *material : Material{}));
  return *material;
}

Mesh& MeshRenderer::own_mesh(int slot) {
  MeshPtr& mesh = parts.at(slot).mesh;
  if (!owns(mesh.get())) owned_.push_back(mesh = std::make_shared<Mesh>(*mesh));
  return *mesh;
}

void MeshRenderer::set_copies(std::vector<Placement> copies) {
  copies_ = std::move(copies);
  copy_positions_ = {};
  largest_copy_ = 0;
  for (const Placement& copy : copies_) {
    copy_positions_.add(copy.position);
    largest_copy_ = std::max(largest_copy_, copy.scale);
  }
}

Bounds MeshRenderer::mesh_bounds() const {
  Bounds box;
  for (const MeshPart& part : parts) box.add(part.mesh->bounds());
  return box;
}

Bounds MeshRenderer::local_bounds() const {
  const Bounds box = mesh_bounds();
  if (copies_.empty() || box.empty()) return box;
  // A copy may have any yaw, so sideways the box must hold the whole circle that its farthest
  // corner draws. With x from -3 to 3, z from -4 to 4, y from 0 to 2 and a largest scale of 2, the
  // reach is 10 sideways and 4 up, and nothing is added below.
  const Vec3 farthest = glm::max(glm::abs(box.min), glm::abs(box.max));
  const Vec3 reach = Vec3{length(flat(farthest)), farthest.y, length(flat(farthest))} * largest_copy_;
  return {copy_positions_.min - Vec3{reach.x, std::max(-box.min.y, 0.0) * largest_copy_, reach.z},
          copy_positions_.max + reach};
}

Bounds MeshRenderer::bounds() const { return transformed(local_bounds(), object().basis(), object().position()); }

bool MeshRenderer::is_visible() const { return running() && is_seen(bounds(), object().layer()); }

void MeshRenderer::take_materials(const MeshRenderer& source) {
  // The two may differ in their number of parts; slots beyond the shorter list are left alone.
  for (int slot = 0; slot < std::min(std::ssize(parts), std::ssize(source.parts)); ++slot) {
    parts[slot].material = source.material(slot);
    // The source's private material was just put in this slot, so this call copies it. Without
    // that, a change to one renderer would show on the other.
    if (source.owns(source.material(slot).get())) own_material(slot);
  }
  tint = source.tint;
  set_enabled(source.enabled());
}

void MeshRenderer::clone_to(Object& copy) const {
  // The twin starts with the same meshes; the loop at the end copies those that are private here.
  MeshRenderer& twin = copy.add<MeshRenderer>(parts);
  twin.min_distance = min_distance;
  twin.max_distance = max_distance;
  twin.detail_bounds = detail_bounds;
  twin.set_copies(copies_);
  twin.take_materials(*this);
  for (int slot = 0; slot < std::ssize(parts); ++slot) {
    if (owns(parts[slot].mesh.get())) twin.own_mesh(slot);
  }
}

void MeshRenderer::carry_over(const Component& source) { take_materials(static_cast<const MeshRenderer&>(source)); }

Bounds transformed(const Bounds& box, const Mat3& basis, Vec3 offset) {
  if (box.empty()) return box;
  const Vec3 center = basis * box.center() + offset, half = box.size() / 2;
  // Each axis adds its size without its sign, which covers all eight corners: a box of half sizes
  // 1 turned by 45 degrees reaches about 1.41 along x and z.
  const Vec3 reach = glm::abs(basis[0]) * half.x + glm::abs(basis[1]) * half.y + glm::abs(basis[2]) * half.z;
  return {center - reach, center + reach};
}

void for_each_renderer(const Object& root, const std::function<void(const MeshRenderer&)>& visit) {
  for (const auto& component : root.components()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
    if (renderer && renderer->enabled()) visit(*renderer);
  }
  for (const Object* child : root.children()) {
    // An inactive child hides its whole branch, so the walk stops there.
    if (child->active_self()) for_each_renderer(*child, visit);
  }
}

Bounds bounds_of(const Object& root) {
  Bounds all;
  for_each_renderer(root, [&](const MeshRenderer& renderer) {
    // The loop below places parts at the object's own pose only, so a renderer with copies gives
    // its combined box instead.
    if (!renderer.copies().empty()) return all.add(renderer.bounds());
    for (const auto& [mesh, material] : renderer.parts) {
      if (material && is_light_or_shade(*material)) continue;
      all.add(transformed(mesh->bounds(), renderer.object().basis(), renderer.object().position()));
    }
  });
  return all;
}

}  // namespace engine
