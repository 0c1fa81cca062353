#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"

namespace engine {

class Texture;

enum class Blend {
  kOpaque,
  kCutOut,    ///< solid where alpha is over a half, absent elsewhere: leaves, fences, stickers
  kAlpha,     ///< see-through by its alpha; reflections stay bright, as on glass
  kAdditive,  ///< only adds light
};

/// How a surface looks. Colour, gloss and metal multiply those of the mesh's vertices. A change shows at once on
/// everything that shares the material.
struct Material {
  std::string name;
  Color color = kWhite;
  double gloss = 0;               ///< 0 matte, 1 a mirror finish; any gloss or metal is lit per pixel, which costs more
  double metal = 0;               ///< 1 shows only reflections, tinted by the colour
  Color specular = kWhite;        ///< tints highlights
  Color emission = kBlack;        ///< its own light, multiplied by the texture
  Color night_emission = kBlack;  ///< the same, but only as night falls
  Color window_light = kBlack;  ///< opaque only: shines at night where the texture's alpha is low (a facade's windows)
  std::shared_ptr<Texture> texture;
  Vec2 texture_offset{0, 0};
  Vec2 texture_scale{1, 1};
  Blend blend = Blend::kOpaque;
  bool unlit = false;
  bool double_sided = false;
  bool night_only = false;  ///< fades in as night falls and costs nothing by day: halos, pools of lamplight
  double fog = 1;           ///< the most that fog hides it; less keeps far mountains in view
  int decal = 0;  ///< of surfaces that lie on each other, the higher number shows: lane marks, stickers, shadows
  bool weathered = false;  ///< in the open wherever it goes, whatever its corners say: rain wets it, snow settles on it
};

/// A shadow or a glow, which does not count towards a thing's size.
inline bool is_light_or_shade(const Material& material) {
  return material.blend == Blend::kAdditive ||
         (material.blend == Blend::kAlpha && material.unlit && material.decal > 0);
}

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr make_material(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

}  // namespace engine
