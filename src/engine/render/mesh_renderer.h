#pragma once

#include <memory>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {

class Mesh;

/// One draw. Parts that share both mesh and material are drawn together, wherever they stand.
struct MeshPart {
  std::shared_ptr<Mesh> mesh;
  MaterialPtr material;
};

using MeshParts = std::vector<MeshPart>;

/// Where one of a renderer's copies stands, in its object's space.
struct Placement {
  Vec3 position;
  double yaw = 0;
  double scale = 1;
  Color tint = kWhite;
};

/// Shows meshes at its object's pose.
class MeshRenderer final : public Listed<MeshRenderer> {
 public:
  explicit MeshRenderer(MeshParts parts = {}) : parts(std::move(parts)) {}

  MeshParts parts;
  /// Multiplies the colour of every part, without a material of its own.
  Color tint = kWhite;
  /// Drawn only while the camera is this far from its bounds (from each copy's position, where it has copies). Give two
  /// renderers adjoining ranges for levels of detail.
  double min_distance = 0, max_distance = 1e30;
  /// Bounds from which those distances are measured instead, in its object's space: levels of detail that share them
  /// change over at the same moment.
  Bounds detail_bounds;
  /// Set while a `DrawnTogether` above it draws its meshes along with others'.
  bool drawn_together = false;

  /// Shared: a change shows on everything that uses it.
  const MaterialPtr& material(int slot = 0) const { return parts.at(slot).material; }
  void set_material(MaterialPtr material, int slot = 0) { parts.at(slot).material = std::move(material); }
  /// A copy that only this renderer uses, made on the first call.
  Material& own_material(int slot = 0);
  Mesh& own_mesh(int slot = 0);

  /// Draws the parts once at each placement, each culled by itself: trees, lamp posts, fence panels.
  void set_copies(std::vector<Placement> copies);
  const std::vector<Placement>& copies() const { return copies_; }

  /// Of the parts alone, without copies.
  Bounds mesh_bounds() const;
  Bounds local_bounds() const;
  /// In the world.
  Bounds bounds() const;
  /// Whether a running camera has it in view now, hidden behind something or not.
  bool is_visible() const;

 private:
  void clone_to(Object& copy) const override;
  void carry_over(const Component& source) override;
  void take_materials(const MeshRenderer& source);
  bool owns(const void* resource) const;

  std::vector<Placement> copies_;
  Bounds copy_positions_;
  double largest_copy_ = 0;
  std::vector<std::shared_ptr<const void>> owned_;
};

/// The box round a box that is turned and scaled by `basis`, then moved by `offset`.
Bounds transformed(const Bounds& box, const Mat3& basis, Vec3 offset);
/// Visits the enabled renderers that show when `root` does, whether or not `root` itself is active.
void for_each_renderer(const Object& root, const std::function<void(const MeshRenderer&)>& visit);
/// The world bounds of those renderers, without their shadows and halos.
Bounds bounds_of(const Object& root);

}  // namespace engine
