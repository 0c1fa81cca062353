#pragma once

#include <memory>

#include "engine/scene/system.h"
#include "engine/ui/pointer_router.h"

namespace engine::ui {

class Drawer;

/// A control that draws nothing, itself or through its parts that are no controls of their own (a bare surface, as for
/// dragging the camera or scrolling a list), or that fills the screen (the veil behind a box). A notice may lie over
/// one: it hides nothing there that a player must read.
bool is_backdrop(Object& control);

/// Keeps the shown canvases. They are laid out only to be drawn, touched or asked about, so that an undrawn frame
/// without a touch costs next to nothing.
class Screens final : public System {
 public:
  struct Shown {
    Element* element;
    double alpha;  ///< with its ancestors'
    bool touchable;
    bool in_notice;  ///< it is a notice or lies in one
  };

  Screens();
  ~Screens() override;

  bool drawn = true;
  PointerRouter router;

  void add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

  void lay_out();
  /// As `lay_out`, unless that was done since this frame began, as for its touches: for what a frame's rules ask of
  /// the screens.
  void lay_out_once_a_frame();
  // These tell of the last layout, and hold only until objects next change.
  /// From the bottom up.
  const std::vector<Shown>& shown() const { return shown_; }
  /// `through_notices` looks as though no notice were shown.
  Element* element_at(Vec2 pixel, bool through_notices = false) const;
  Object* handler_at(Vec2 pixel) const;
  std::optional<Vec2> touch_point(Object& target, bool through_notices = false) const;
  /// Pixels.
  std::vector<Rect> notice_rects() const;

  /// What the mouse is over while the screens are painted.
  const Object* hovered() const { return hovered_; }

 private:
  SystemOrder order() const override { return SystemOrder::kScreens; }
  void begin_frame() override { router.route(*this); }
  void draw() override;

  void list(Element& element, double alpha, bool touchable, bool in_notice);
  static void paint(Element& element, double alpha, DrawList& list);

  std::vector<Canvas*> canvases_;
  std::vector<Shown> shown_;
  std::vector<Element*> roots_;
  std::vector<const Element*> notices_;
  const Object* hovered_ = nullptr;
  std::uint64_t laid_out_in_frame_ = 0;
  std::unique_ptr<Drawer> drawer_;
};

}  // namespace engine::ui
