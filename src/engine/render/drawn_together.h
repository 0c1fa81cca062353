#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class DrawList;
struct View;

/// Draws the still meshes below its object as one mesh for each material, for a thing of many parts: a car. Every
/// renderer stays as it is for all but drawing. A part that moves, changes or is switched off is drawn alone again at
/// once, and rejoins the others once it has been still for a while. Renderers with copies, with other distances than
/// the first one found, or with coarse stand-ins of their own are always drawn alone. Seen from afar, the group leaves
/// out its smallest parts.
class DrawnTogether final : public Listed<DrawnTogether> {
 public:
  /// Brings each running one up to date and adds what it draws. Before the renderers are added.
  static void add_all(DrawList& list, const View& view);

  /// What it draws now, in its object's space.
  const MeshParts& parts() const { return merged_; }

 private:
  struct Seen {
    Ref<MeshRenderer> renderer;
    std::size_t signature = 0;
    double calm_since = 0;  ///< unscaled seconds
    int found_in = 0;       ///< the last look that found it
    bool joined = false;
  };
  struct Distances {
    double min = 0, max = 1e30;
    Bounds from;  ///< in this object's space; empty for the merged meshes' own bounds
    bool operator==(const Distances&) const = default;
  };

  void on_disable() override;
  /// Whether it may join: its distances are the group's, it has no copies and its meshes can be read.
  bool may_join(const MeshRenderer& renderer) const;
  Distances distances_of(const MeshRenderer& renderer) const;
  std::size_t signature_of(const MeshRenderer& renderer) const;
  /// Notes what changed since the last look, and builds afresh where that matters.
  void look_over();
  void rebuild();
  /// A mesh for each merged material, of the joined parts at least that many units across.
  std::vector<std::shared_ptr<Mesh>> merge(double smallest) const;
  void add_far_levels();
  /// Those found by the last look in its order, then the rest.
  std::vector<Seen*> seen_for_order();
  void release();
  double gap_from(const View& view) const;

  std::unordered_map<const MeshRenderer*, Seen> seen_;
  std::vector<const MeshRenderer*> order_;
  MeshParts merged_;
  std::optional<Distances> distances_;
  bool far_built_ = false;
  int looks_ = 0;
  double built_at_ = 0;
};

}  // namespace engine
