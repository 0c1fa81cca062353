#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Mesh;
class Texture;

/// The built-in pictures for things that always face the camera.
enum class Sprite { kPuff, kGlow, kDot, kGlare, kMoon, kChip };

struct SpriteQuad {
  Sprite sprite = Sprite::kGlow;
  Vec3 position;
  double size = 1;  ///< across
  Color color;
  bool additive = false;
  double roll = 0;
  Vec3 tail;  ///< stretches it back along this
};

/// Gathers the sprites that one camera sees into meshes, with the camera at their origin.
class SpriteBatch {
 public:
  SpriteBatch(const Pose& eye, Color light) : eye_(eye), light_(light) {}

  const Pose& eye() const { return eye_; }
  /// What smoke and snow are lit by.
  Color light() const { return light_; }
  void add(const SpriteQuad& quad);
  std::size_t size() const { return quads_.size(); }
  /// Of the sprites from that one on, with the camera at the origin.
  Bounds bounds_from(std::size_t first) const;
  /// Leaves out the sprites from that one on.
  void drop_from(std::size_t first) { quads_.resize(std::min(first, quads_.size())); }
  /// The additive sprites or the others, from far to near.
  void fill(Mesh& mesh, bool additive);

 private:
  Pose eye_;
  Color light_;
  std::vector<SpriteQuad> quads_;
};

/// Every `Sprite`, side by side, in white.
std::shared_ptr<Texture> sprite_sheet();

}  // namespace engine
