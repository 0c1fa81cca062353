#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// Works out the size and the place of every shown element of a canvas.
class Arranger {
 public:
  static void arrange_canvas(Element& root, Vec2 screen_size);

 private:
  using Elements = std::vector<Element*>;

  static void collect(Element& element);
  static Elements flowing_children(const Element& parent);

  static Vec2 measure(Element& element, double available_width);
  static Vec2 measure_children(Element& parent, double width);
  /// Each child's length along a row or a column.
  static std::vector<double> share_out(const Element& parent, const Elements& children, int axis, Vec2 room);
  static double cell_width(const Element& grid, double width);
  static std::vector<double> row_heights(const Element& grid, const Elements& cells, double width);

  static void arrange_children(Element& parent);
  static void arrange_line(Element& parent, const Elements& children, int axis, const Rect& area);
  static void arrange_grid(Element& parent, const Elements& cells, const Rect& area);
  static void arrange_anchored(Element& child, Element& parent, const Rect& area);
  /// `rect` is as if the flow ran from the left and were not scrolled.
  static void place_in_flow(Element& child, Element& parent, Rect rect);
  static void place(Element& child, const Element& parent, Vec2 center, Vec2 size, double shrink = 1);
};

}  // namespace engine::ui
