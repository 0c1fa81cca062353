#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {

class GlyphAtlas;

/// What a shape is filled with.
struct Brush {
  Color color = kWhite;
  std::optional<Color> bottom_color;
  Texture* texture = nullptr;
  Rect texture_rect;  ///< where the whole picture would lie
};

/// One frame's flat shapes, as triangles in as few batches as can be. Shapes are given in the current element's units.
class DrawList {
 public:
  struct Vertex {
    glm::vec2 position;  ///< pixels
    glm::vec2 uv;
    Rgba color;
  };
  struct Batch {
    Texture* texture;  ///< null for the glyphs and plain colour
    Rect clip;
    std::size_t first_index;
  };
  /// What applies to everything that an element paints.
  struct State {
    Placement placement;
    double rest_scale = 1;  ///< pixels to a unit at which glyphs are drawn, so that a zoom needs no new ones
    double alpha = 1;
    Rect clip;  ///< pixels
  };

  explicit DrawList(GlyphAtlas& atlas) : atlas_(atlas) {}

  State state;

  void fill(const Rect& rect, double radius, const Brush& brush);
  void fill(const Rect& rect, double radius, Color color) { fill(rect, radius, Brush{color}); }
  void disc(Vec2 center, double radius, Color color) { fill(Rect::around(center, Vec2(2 * radius)), radius, color); }
  /// Inside the rectangle's edge.
  void stroke(const Rect& rect, double radius, double width, Color color);
  /// Outside it only, fading over `reach`.
  void shadow(const Rect& rect, double radius, double reach, Color color);
  /// Angles run clockwise from the top.
  void arc(Vec2 center, double outer_radius, double width, double from, double to, Color color);
  /// Colours at the top left, top right, bottom right and bottom left.
  void gradient(const Rect& rect, const std::array<Color, 4>& corners);
  void glyph(Glyph glyph, Vec2 pen, double size, Color color);

  void clear();
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  /// A point of an outline, and the way out of the shape there.
  struct Edge {
    Vec2 point, normal;
  };
  /// A copy of the outline, moved outward, with this share of the brush's alpha.
  struct Contour {
    double outset, alpha;
  };

  void trace(const Rect& rect, double radius);
  /// Joins each contour to the next, and returns the first one's first vertex.
  std::uint32_t add_bands(std::initializer_list<Contour> contours, const Rect& rect, const Brush& brush, bool closed);
  void add_stroke(double width, Color color, bool closed);
  /// A point of the shape, in the element's units, coloured and mapped by the brush.
  void add_point(Vec2 point, const Rect& rect, const Brush& brush, double alpha);
  void add_vertex(Vec2 pixel, Vec2 uv, Color color);
  void add_quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  void use(Texture* texture);
  std::uint32_t next_vertex() const { return static_cast<std::uint32_t>(vertices_.size()); }
  double half_pixel() const { return 0.5 / state.placement.scale(); }

  GlyphAtlas& atlas_;
  std::vector<Edge> outline_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace engine::ui
