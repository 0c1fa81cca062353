#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicle/ground_materials.h"

namespace game {

/// The tyre marks on one kind of ground: a ring of sections, the newest replacing the oldest, drawn as one mesh.
class Mavik_Skidmarks final : public Component {
 public:
  static constexpr int maxMarks = 1024;

  explicit Mavik_Skidmarks(Color color) : color_(color) {}

  /// Continues the strip that ends in section `lastIndex` (−1 starts one), and gives the section to continue from.
  int AddSkidMark(Vec3 pos, Vec3 normal, double intensity, int lastIndex);

 private:
  struct MarkSection {
    Vec3 pos, normal;
    Vec3 posl, posr;  ///< the strip's edges
    double intensity = 0;
    int lastIndex = -1;
  };

  void on_step() override;
  void UpdateMesh();

  Color color_;
  std::array<MarkSection, maxMarks> skidmarks;
  int numMarks = 0;
  bool updated = false;
  double lastUpdateTime = 0;
};

/// The scene's tyre marks, by ground.
class Mavik_SkidmarksManager final : public Component {
 public:
  /// Made on first use.
  static Mavik_SkidmarksManager& Instance();

  int AddSkidMark(Vec3 pos, Vec3 normal, double intensity, int lastIndex, int groundIndex);

 private:
  std::array<Ref<Mavik_Skidmarks>, kGroundCount> skidmarks;
};

}  // namespace game
