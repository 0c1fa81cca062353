#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collision.h"
#include "game/game.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

/// The dents in a car's meshes. Cars share their meshes, so a mesh is copied when it is first dented and given back
/// when it is smooth again.
class Dents {
 public:
  double damageRadius = 0.5;   ///< units round a contact in which vertices move
  double maximumDamage = 0.5;  ///< units that a vertex may leave its place by; 0 is no limit
  double randomizeVertices = 1;

  /// Pushes the vertices near the contacts by up to `push`, in the world's axes.
  void DeformMesh(MeshRenderer& renderer, std::span<const ContactPoint> contacts, Vec3 push);
  /// Takes every vertex that share of its way back.
  void smooth(double share);
  bool empty() const { return dents_.empty(); }

 private:
  struct Dent {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> originalMesh, mesh;
  };

  Dent& dent_in(MeshRenderer& renderer, std::shared_ptr<Mesh>& mesh);

  std::vector<Dent> dents_;
};

}  // namespace game
