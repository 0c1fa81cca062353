#pragma once

#include <functional>
#include <string_view>

#include "content/kit/shapes/outline.h"
#include "content/kit/shapes/shape.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text_layout.h"

namespace content {

/// What a painter fills with: a colour, or a colour for each point.
class Brush {
 public:
  Brush(Color color) : color_(color) {}
  Brush(std::uint32_t hex) : color_(rgb(hex)) {}
  explicit Brush(std::function<Color(Vec2)> pattern) : pattern_(std::move(pattern)) {}

  static Brush linear(Vec2 from, Tint first, Vec2 to, Tint last);
  static Brush radial(Vec2 center, double radius, Tint inner, Tint outer);
  /// Upright at angle 0; `width` is of one stripe.
  static Brush stripes(Tint first, Tint second, double width, double angle = 0);
  static Brush checks(Tint first, Tint second, double size);
  /// Cloudy patches about `size` across. It tiles over `period` pixels.
  static Brush mottled(Tint first, Tint second, double size, int period = 256, int seed = 0);
  /// Each brick a little different, its top edge catching the light and its foot in shade.
  static Brush bricks(Tint brick, Tint mortar, Vec2 size, double joint = 2);

  Color at(Vec2 point) const { return pattern_ ? pattern_(point) : color_; }

 private:
  Color color_;
  std::function<Color(Vec2)> pattern_;
};

/// A rectangle of pixels.
struct Patch {
  double x = 0, y = 0, width = 0, height = 0;

  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  Patch shrunk(double margin) const { return {x + margin, y + margin, width - 2 * margin, height - 2 * margin}; }
};

/// Paints a picture, each stroke over the last, with smooth edges. Places are pixels from the top left. For textures,
/// choose sides that are powers of two.
class Painter {
 public:
  Painter(int width, int height, Tint background = kClear);

  Patch whole() const;

  Painter& fill(const Brush& brush);
  Painter& rect(Patch patch, const Brush& brush, double corner_radius = 0);
  /// A border just inside the patch.
  Painter& frame(Patch patch, double thickness, const Brush& brush, double corner_radius = 0);
  Painter& circle(Vec2 center, double radius, const Brush& brush);
  Painter& ring(Vec2 center, double radius, double thickness, const Brush& brush);
  Painter& polygon(const Outline& points, const Brush& brush);
  /// One of the kit's outlines (whose y is up), upright at that place: `figure(star(5, 40, 16), center, gold)`.
  Painter& figure(const Outline& outline, Vec2 center, const Brush& brush);
  /// With round ends and joints.
  Painter& line(const Outline& points, double thickness, const Brush& brush);
  /// Persian or Latin, in the middle of the patch and shrunk to fit it.
  Painter& text(std::string_view text, Patch patch, const Brush& brush, const ui::TextStyle& style);
  /// The same in bold, as large as fits.
  Painter& text(std::string_view text, Patch patch, const Brush& brush);
  /// By its Material Design name.
  Painter& icon(std::string_view name, Vec2 center, double size, const Brush& brush);
  /// Stretched over the patch; `tint` multiplies its colours.
  Painter& picture(const Image& image, Patch patch, Color tint = kWhite);
  /// Makes each pixel lighter or darker at random, by up to that share: asphalt, plaster, cloth.
  Painter& grain(double amount, int seed = 1);
  /// Calls `mark` at `count` places strewn at random, each with a generator of its own: stones, blades of grass,
  /// stains. A mark that reaches no farther than `reach` pixels from its place is repeated over the edges, so that the
  /// picture still tiles.
  Painter& strew(int count, double reach, int seed, const std::function<void(Painter&, Vec2, Random&)>& mark);
  /// A crack that runs jaggedly about `way` (degrees, 0 to the right) for `length` pixels, forking now and then.
  Painter& crack(Vec2 from, double way, double length, double thickness, const Brush& brush, Random& random);
  /// Marks a window as lit at night, for `Material::window_light`. It lowers alpha, so do it last.
  Painter& lit_at_night(Patch patch, double amount = 1);

  const Image& image() const { return image_; }
  TexturePtr texture(TextureOptions options = {}) const { return make_texture(image_, options); }

 private:
  /// Fills what the outlines enclose; one that runs the other way makes a hole.
  Painter& fill_outlines(const std::vector<Outline>& outlines, const Brush& brush);
  Painter& stamp(const ui::Coverage& ink, Vec2 corner, const Brush& brush);
  void blend(int x, int y, Color color, double coverage);

  Image image_;
};

/// A texture that is painted only if it is ever drawn.
TexturePtr painted_texture(int width, int height, std::function<void(Painter&)> paint, TextureOptions options = {});

}  // namespace content
