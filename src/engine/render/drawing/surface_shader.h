#pragma once

#include <span>

#include "engine/render/drawing/draw_list.h"

namespace engine {

/// Draws meshes. One source gives a few variants, so that each pixel pays only for what its material uses.
class SurfaceShader {
 public:
  SurfaceShader(const View& view, const glm::mat4& to_clip, std::span<const Lamp> lamps);

  /// Picks the variant and sets its uniforms and texture, unless they are set already.
  void use(const Material& material, std::uint32_t lamps);
  /// Another program was used in between.
  void forget() { material_ = nullptr; }

 private:
  const View& view_;
  glm::mat4 to_clip_;
  std::span<const Lamp> lamps_;
  int weather_;
  std::uint64_t prepared_ = 0;  ///< a bit for each variant that has this view's uniforms
  const Material* material_ = nullptr;
  std::uint32_t lamp_bits_ = 0;
};

/// The shader's variants in dry weather, as numbered for `shader_variant`.
inline constexpr int kShaderVariants = 32;
/// Which variant draws that material lit by that many lamps, in dry weather.
int shader_variant(const Material& material, int lamps);

/// A colour as a uniform.
inline glm::vec4 uniform_of(Color color, double w) { return {color.r, color.g, color.b, w}; }

}  // namespace engine
