/*
 * Lays out a canvas by walking from the root down. `collect` first drops the old caches and
 * gathers the shown elements; then each parent settles its children's sizes and centres, and
 * `place` turns these into a screen placement and goes on into the child. Natural sizes come from
 * below through `measure`, which remembers its last width, so several steps may ask again cheaply.
 * Layout lengths are in the element's own units, with y running down from its top left corner;
 * placements and clips are in screen pixels.
 */
#include "engine/ui/arranger.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

constexpr double kScreenEdge = 8;  ///< units kept free around an element that is scaled down to fit

double sum(const std::vector<double>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0); }

// Three children with a gap of 10 take 20; none or one takes nothing, and the test also keeps the
// unsigned `count - 1` from wrapping.
double gaps(const Element& parent, std::size_t count) { return count > 1 ? parent.gap * (count - 1) : 0; }

// The share of the spare room that goes before the content. Centring and stretching both give a
// half, so a child that cannot stretch sits in the middle.
double share_before(Align align) { return align == Align::kStart ? 0 : align == Align::kEnd ? 1 : 0.5; }

/// The object's own turn and scale, for a y that runs down.
glm::dmat2 own_axes(const Object& object) {
  // Flipping y negates the terms that mix x and y. A quarter turn to the left sends the x axis to
  // (0, -1), which is up on the screen.
  const Mat3 turn = glm::mat3_cast(object.local_rotation());
  const Vec3 scale = object.local_scale();
  return {Vec2(turn[0].x, -turn[0].y) * scale.x, Vec2(-turn[1].x, turn[1].y) * scale.y};
}

}  // namespace

void Arranger::arrange_canvas(Element& root, Vec2 screen_size) {
  collect(root);
  root.rest_scale_ = canvas_scale();
  // A screen of 1920 by 1080 pixels at a scale of 1.5 is laid out as 1280 by 720 units.
  root.laid_out_size_ = screen_size / root.rest_scale_;
  const glm::dmat2 axes = own_axes(root.object()) * root.rest_scale_;
  // The origin is worked back from the centre, so the root's own turn and scale act about the
  // middle of the screen.
  root.placement_ = {screen_size / 2 - axes * (root.laid_out_size_ / 2), axes};
  root.clip_ = {{}, screen_size};
  arrange_children(root);
}

void Arranger::collect(Element& element) {
  // A size measured in an earlier pass may be stale, as text, children or flags can have changed
  // since.
  element.measured_for_.reset();
  element.widgets_.clear();
  element.children_.clear();
  for (const auto& component : element.object().components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->running()) element.widgets_.push_back(widget);
  }
  for (Object* object : element.object().children()) {
    // A skipped object hides its whole subtree from the layout. This also goes for an object
    // without an `Element`, even if its children have one; a nested canvas is left out as well.
    if (!object->active() || object->local_position().z >= kParkedDepth) continue;
    Element* child = object->get<Element>();
    if (!child || object->get<Canvas>()) continue;
    element.children_.push_back(child);
    collect(*child);
  }
}

Arranger::Elements Arranger::flowing_children(const Element& parent) {
  Elements children = parent.children_;
  std::erase_if(children, [](const Element* child) { return child->floating; });
  return children;
}

Vec2 Arranger::measure(Element& element, double available_width) {
  // A side above zero is fixed, and with both fixed nothing inside needs measuring.
  if (element.size.x > 0 && element.size.y > 0) return element.size;
  const double width = element.size.x > 0 ? element.size.x : std::min(available_width, element.max_size.x);
  if (element.measured_for_ == width) return element.measured_;

  // With 300 available, a `max_size.x` of 200 and a padding of 10, the content may use 180.
  // Content of 120 by 40 then gives an element of 140 by 60.
  const double inner_width = std::max(0.0, width - 2 * element.padding.x);
  Vec2 content = measure_children(element, inner_width);
  for (Widget* widget : element.widgets_) content = glm::max(content, widget->measure(inner_width));
  Vec2 size = glm::min(content + 2 * element.padding, Vec2(width, element.max_size.y));
  for (const int axis : {0, 1}) {
    if (element.size[axis] > 0) size[axis] = element.size[axis];
  }
  // Only one width is remembered. Asking with another one measures the subtree again and replaces
  // the entry.
  element.measured_for_ = width;
  return element.measured_ = size;
}

Vec2 Arranger::measure_children(Element& parent, double width) {
  const Elements children = flowing_children(parent);
  // What scrolls sideways may be as wide as it likes, so a row in it does not take the branch that
  // squeezes widths.
  if (parent.scroll_axis_ == 0) width = kUnlimited;
  Vec2 largest, total, largest_filler;
  glm::ivec2 fillers;
  for (Element* child : children) {
    const Vec2 size = measure(*child, width);
    largest = glm::max(largest, size);
    for (const int axis : {0, 1}) {
      if (child->size[axis] != kFill) {
        total[axis] += size[axis];
      } else {
        ++fillers[axis];
        largest_filler[axis] = std::max(largest_filler[axis], size[axis]);
      }
    }
  }
  // Fillers will get equal shares, so each counts as the largest. Fillers of 50 and 80 beside a
  // fixed 100, with gaps of 10, need 80 + 80 + 100 + 20 = 280.
  total += largest_filler * Vec2(fillers) + gaps(parent, children.size());

  switch (parent.layout) {
    case Layout::kFree: return largest;
    case Layout::kColumn: return {largest.x, total.y};
    case Layout::kRow: {
      if (total.x <= width) return {total.x, largest.y};
      // Too wide: the children are squeezed as they will be when placed, then measured again,
      // since a narrower text may wrap and grow taller.
      const std::vector<double> widths = share_out(parent, children, 0, {width, 0});
      for (std::size_t i = 0; i < widths.size(); ++i)
        largest.y = std::max(largest.y, measure(*children[i], widths[i]).y);
      return {width, largest.y};
    }
    case Layout::kGrid: {
      // Every column is as wide as the widest cell, unless that exceeds the width on offer.
      const double grid_width = std::min(width, largest.x * parent.columns + gaps(parent, parent.columns));
      const std::vector<double> heights = row_heights(parent, children, grid_width);
      return {grid_width, sum(heights) + gaps(parent, heights.size())};
    }
  }
  return {};
}

std::vector<double> Arranger::share_out(const Element& parent, const Elements& children, int axis, Vec2 room) {
  const bool scrolls = parent.scroll_axis_ == axis;
  // Along a scrolling axis there is no room to fill, so fillers keep their measured length there.
  const auto fills = [&](const Element* child) { return child->size[axis] == kFill && !scrolls; };
  std::vector<double> lengths;
  double flexible = 0;
  for (Element* child : children) {
    lengths.push_back(fills(child) ? 0 : measure(*child, room.x)[axis]);
    if (child->size[axis] == kFit) flexible += lengths.back();
  }
  if (scrolls) return lengths;

  // With room 300, gaps of 10, a fixed 100 and two fillers, 180 is left and each filler gets 90.
  // With a fixed 100 and fitting children of 150 and 100, `left` is -70, so the fitting ones
  // shrink by 1 - 70 / 250 = 0.72 to 108 and 72. Fixed lengths never give way, and fillers then
  // stay at zero.
  const double left = room[axis] - gaps(parent, children.size()) - sum(lengths);
  const auto fillers = std::ranges::count_if(children, fills);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (left > 0 && fills(children[i])) lengths[i] = left / fillers;
    if (left < 0 && children[i]->size[axis] == kFit && flexible > 0) lengths[i] *= clamp01(1 + left / flexible);
  }
  return lengths;
}

double Arranger::cell_width(const Element& grid, double width) {
  return (width - gaps(grid, grid.columns)) / grid.columns;
}

std::vector<double> Arranger::row_heights(const Element& grid, const Elements& cells, double width) {
  // Rounds up: 7 cells in 3 columns make 3 rows. `columns` is a divisor here and in `cell_width`,
  // so it must not be zero.
  std::vector<double> heights((cells.size() + grid.columns - 1) / grid.columns);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    double& height = heights[i / grid.columns];
    height = std::max(height, measure(*cells[i], cell_width(grid, width)).y);
  }
  return heights;
}

void Arranger::arrange_children(Element& parent) {
  if (parent.children_.empty()) return;
  // The `max` keeps the area from turning inside out when the padding is larger than the element.
  const Rect inside{parent.padding, glm::max(parent.padding, parent.laid_out_size_ - parent.padding)};
  if (parent.layout == Layout::kGrid) {
    arrange_grid(parent, flowing_children(parent), inside);
  } else if (parent.layout != Layout::kFree) {
    arrange_line(parent, flowing_children(parent), parent.layout == Layout::kRow ? 0 : 1, inside);
  }
  for (Element* child : parent.children_) {
    if (parent.layout == Layout::kFree) {
      arrange_anchored(*child, parent, inside);
    } else if (child->floating) {
      // A floating child ignores the padding and takes no part in the flow.
      arrange_anchored(*child, parent, parent.rect());
    }
  }
}

void Arranger::arrange_line(Element& parent, const Elements& children, int axis, const Rect& area) {
  const int across = 1 - axis;
  const Vec2 room = area.size();
  const std::vector<double> lengths = share_out(parent, children, axis, room);
  const double length = sum(lengths) + gaps(parent, lengths.size());
  // Must be set before the loop, because `place_in_flow` limits the scroll by it.
  parent.content_length_ = length + 2 * parent.padding[axis];
  // Scrolled content starts at the beginning whatever `justify` says. Otherwise 100 units of spare
  // room put 0, 50 or 100 before the first child.
  double along = parent.scroll_axis_ ? 0 : (room[axis] - length) * share_before(parent.justify);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Element& child = *children[i];
    // In a row the child is measured at its final width, so that its height suits the wrapped
    // text.
    Vec2 size = measure(child, axis == 0 ? lengths[i] : room.x), corner;
    size[axis] = lengths[i];
    if (child.size[across] == kFill || (child.size[across] == kFit && parent.align == Align::kStretch)) {
      size[across] = std::min(room[across], child.max_size[across]);
    }
    // A fitting child is cut to the room across; a fixed one may stick out.
    if (child.size[across] == kFit) size[across] = std::min(size[across], room[across]);
    corner[axis] = along;
    corner[across] = (room[across] - size[across]) * share_before(parent.align);
    place_in_flow(child, parent, {area.min + corner, area.min + corner + size});
    along += lengths[i] + parent.gap;
  }
}

void Arranger::arrange_grid(Element& parent, const Elements& cells, const Rect& area) {
  const std::vector<double> heights = row_heights(parent, cells, area.size().x);
  const double width = cell_width(parent, area.size().x);
  parent.content_length_ = sum(heights) + gaps(parent, heights.size()) + 2 * parent.padding.y;
  double top = area.min.y;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::size_t row = i / parent.columns, column = i % parent.columns;
    if (row > 0 && column == 0) top += heights[row - 1] + parent.gap;
    Vec2 size{width, heights[row]};
    // Taken from the full cell before the size is reduced, so a smaller fixed child sits in the
    // middle of its cell.
    const Vec2 center = Vec2(area.min.x + column * (width + parent.gap), top) + size / 2;
    for (const int axis : {0, 1}) {
      if (cells[i]->size[axis] > 0) size[axis] = std::min(size[axis], cells[i]->size[axis]);
    }
    place_in_flow(*cells[i], parent, Rect::around(center, size));
  }
}

void Arranger::arrange_anchored(Element& child, Element& parent, const Rect& area) {
  const Vec2 room = area.size();
  // A child with a pivot of its own may grow past the area, so its width is not limited by the
  // room.
  Vec2 size = measure(child, child.pivot && child.size.x != kFill ? kUnlimited : room.x);
  double shrink = 1;
  for (const int axis : {0, 1}) {
    if (child.size[axis] == kFill) {
      size[axis] = std::min(room[axis], child.max_size[axis]);
    } else if (parent.size == Vec2(kFill) && !parent.clips && !child.pivot && size[axis] > room[axis]) {
      // An oversized child of an element that fills both ways is scaled down as a whole: 1000
      // units in a room of 800 give (800 - 16) / 1000 = 0.784. The tighter axis decides for both,
      // which keeps the proportions.
      shrink = std::min(shrink, std::max(0.0, room[axis] - 2 * kScreenEdge) / size[axis]);
    } else if (child.size[axis] == kFit && !child.floating) {
      size[axis] = std::min(size[axis], room[axis]);
    }
  }
  // `place` wants the centre. Without a pivot the anchor serves as one, so a 100 by 40 child
  // anchored at (1, 1) has its centre 50 left of and 20 above that corner.
  const Vec2 from_pivot = (kCenter - child.pivot.value_or(child.anchor)) * size * shrink;
  place(child, parent, area.min + child.anchor * room + child.offset + from_pivot, size, shrink);
}

void Arranger::place_in_flow(Element& child, Element& parent, Rect rect) {
  Vec2 center = rect.center();
  if (const auto axis = parent.scroll_axis_) {
    // Content of 900 in an element of 400 scrolls from 0 to 500; shorter content cannot scroll.
    // The limited value is written back, so the scroll is right again after the content shrinks.
    parent.scroll_ = clamp(parent.scroll_, 0, std::max(0.0, parent.content_length_ - parent.laid_out_size_[*axis]));
    center[*axis] -= parent.scroll_;
  }
  // Mirrors the finished place, which swaps the left and right padding too.
  if (!parent.left_to_right) center.x = parent.laid_out_size_.x - center.x;
  place(child, parent, center, rect.size());
}

void Arranger::place(Element& child, const Element& parent, Vec2 center, Vec2 size, double shrink) {
  // The object's own position is an offset added after layout: moving it does not disturb its
  // siblings. Its y runs up, hence the sign.
  const Vec3 moved = child.object().local_position();
  const glm::dmat2 axes = parent.placement_.axes * own_axes(child.object()) * shrink;
  child.placement_ = {parent.placement_.to_screen(center + Vec2(moved.x, -moved.y)) - axes * (size / 2), axes};
  // Stays unshrunk: the children are laid out at full size, and the shrink reaches them through
  // the axes.
  child.laid_out_size_ = size;
  child.rest_scale_ = parent.rest_scale_ * shrink;
  child.clip_ = parent.clips ? parent.visible_rect() : parent.clip_;
  // Comes last, since the children build on this placement, size, scale and clip.
  arrange_children(child);
}

}  // namespace engine::ui
