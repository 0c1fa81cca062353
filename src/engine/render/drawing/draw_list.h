#pragma once

#include <vector>

#include "engine/render/drawing/occlusion.h"
#include "engine/render/drawing/view.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// A spot or point light, with the camera at the origin.
struct Lamp {
  Vec3 position, direction;
  Vec3 light;  ///< red, green and blue
  double range = 0;
  double cone = -2;  ///< the cosine of half its angle; below −1 for a point
};

inline constexpr int kLampsPerDraw = 4;

/// In the order of drawing. The sky comes after the solids, so that it only fills what they left.
enum class Pass { kSolid, kSky, kDecal, kSeeThrough, kAdditive };

/// What a view shows: culled, grouped into instanced draws and put in order.
class DrawList {
 public:
  /// As the surface shader reads it.
  struct Instance {
    glm::vec4 rows[3];
    glm::vec4 tint;
  };
  struct Draw {
    Pass pass;
    double order;
    Mesh* mesh;
    const Material* material;
    std::uint32_t lamps;  ///< a bit for each lamp that lights it
    bool mirrored;
    int first, count;  ///< instances
  };

  explicit DrawList(const View& view);

  /// Before any mesh is added.
  void add_running_lamps();
  void add_lamp(const Lamp& lamp);
  /// Before any mesh is added: from then on, what the running occluders hide is left out.
  void add_occluders();
  void add(const MeshRenderer& renderer);
  /// The parts must outlive the list. `position` is in the world.
  void add(const MeshParts& parts, const Mat3& basis, Vec3 position, Color tint = kWhite);
  /// Around the camera, last in its pass, and never culled.
  void add_overlay(const MeshPart& part, Pass pass, double scale = 1);
  /// Whether a box, with the camera at the origin, may show: some of it is in view and the occluders leave it out.
  bool may_show(const Bounds& box) const { return frustum_.touches(box) && !occlusion_.hides(box); }
  /// After the last `add`.
  void finish();

  const std::vector<Draw>& draws() const { return draws_; }
  const std::vector<Instance>& instances() const { return instances_; }
  const std::vector<Lamp>& lamps() const { return lamps_; }
  /// The distance to the nearest thing in it.
  double nearest() const { return nearest_; }

 private:
  void add_draw(Draw draw, const Mat3& basis, Vec3 offset, Color tint);
  std::uint32_t lamps_on(const Bounds& box) const;

  const View& view_;
  Frustum frustum_;
  OcclusionMap occlusion_;
  double pixels_per_slope_;
  double nearest_ = 1e30;
  std::vector<Lamp> lamps_;
  std::vector<Draw> draws_;
  std::vector<Instance> instances_;
};

}  // namespace engine
