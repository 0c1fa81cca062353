#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class DrawList;
class Widget;

inline constexpr Vec2 kDesignSize{1280, 720};  ///< units; no canvas is smaller in either direction
inline constexpr double kFit = 0;              ///< as a size: what the content needs
inline constexpr double kFill = -1;            ///< as a size: the parent's, or an equal share of what a row has left
inline constexpr double kParkedDepth = 5000;   ///< an element at this local z is active but neither drawn nor touched

inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeftEdge{0, 0.5}, kCenter{0.5, 0.5}, kRightEdge{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5, 1}, kBottomRight{1, 1};

/// How an element places its children. Rows and grids run from the right. Inactive children take no room.
enum class Layout { kFree, kRow, kColumn, kGrid };
/// The start is the right, or the top.
enum class Align { kStart, kCenter, kEnd, kStretch };

/// A rectangle of a screen, in canvas units with y down. Objects without one are no part of the screen.
///
/// The object's own pose acts on top of the layout: its position moves the element (y up), and its scale and its turn
/// about z (anticlockwise) work about the element's middle.
class Element final : public Component {
 public:
  Vec2 size{kFit, kFit};
  Vec2 max_size{1e9, 1e9};
  /// In a free parent, or when floating: this point of the element, as shares of its size, lies on the same point of
  /// the parent, moved by `offset`. One that is too large for a canvas or a layer is scaled down.
  Vec2 anchor = kCenter;
  Vec2 offset;
  std::optional<Vec2> pivot;  ///< another point of the element to put there, as for one that stands outside its parent
  bool floating = false;      ///< stands outside the parent's layout, and adds nothing to its size

  Layout layout = Layout::kFree;
  Vec2 padding;
  double gap = 0;
  Align align = Align::kCenter;    ///< across a row or a column
  Align justify = Align::kCenter;  ///< along it, when room is left
  int columns = 1;                 ///< of a grid
  bool left_to_right = false;

  double alpha = 1;           ///< of the whole subtree
  bool clips = false;         ///< the subtree shows only inside this rectangle
  bool pass_through = false;  ///< the subtree takes no touches

  /// Pixels, as of the last layout: see `update_layout`.
  Rect screen_rect() const;
  /// The part of `screen_rect` that is on the screen and not clipped away.
  Rect visible_rect() const { return screen_rect().cut_to(clip_); }
  Vec2 laid_out_size() const { return laid_out_size_; }
  /// Its own rectangle, from (0, 0).
  Rect rect() const { return {{}, laid_out_size_}; }
  const Placement& placement() const { return placement_; }

 private:
  friend class Arranger;
  friend class Screens;
  friend class ScrollView;

  // Found anew by each layout, and good only until objects next change.
  std::vector<Element*> children_;
  std::vector<Widget*> widgets_;
  std::optional<double> measured_for_;
  Vec2 measured_;

  Vec2 laid_out_size_;
  Placement placement_;
  double rest_scale_ = 1;  ///< pixels to a unit, without the objects' own scales
  Rect clip_;

  std::optional<int> scroll_axis_;
  double scroll_ = 0;
  double content_length_ = 0;
};

/// A component that gives an element looks or behaviour. A disabled one has neither.
class Widget : public Component {
 public:
  /// Adds one if the object has none.
  Element& element() const;
  /// Whether it puts anything of its own on the screen.
  virtual bool paints() const { return true; }

 protected:
  void on_create() override { element(); }

 private:
  friend class Arranger;
  friend class Screens;

  /// What it needs when it may be `width` wide at most.
  virtual Vec2 measure(double /*width*/) { return {}; }
  /// In the element's own units, under its children.
  virtual void paint(DrawList&) {}
  virtual void paint_over_children(DrawList&) {}
  /// Multiplies the alpha of the subtree.
  virtual double opacity() const { return 1; }
  virtual bool takes_touches() const { return false; }

  mutable Ref<Element> element_;
};

/// The root of a screen: an element as large as the window. It needs no camera.
class Canvas final : public Widget {
 public:
  explicit Canvas(int sort_order = 0) : sort_order(sort_order) {}

  bool paints() const override { return false; }

  int sort_order;  ///< higher lies on top; of equals, the one shown last

 private:
  void on_enable() override;
  void on_disable() override;
};

/// Brings every shown element's rectangle up to date. Drawing and touches do so by themselves.
void update_layout();
/// Pixels to a canvas unit.
double canvas_scale();
/// Hides or shows every canvas in what is drawn, as for a photograph.
void set_screens_drawn(bool drawn);

}  // namespace engine::ui
