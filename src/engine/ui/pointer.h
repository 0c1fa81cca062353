#pragma once

#include "engine/core/signal.h"
#include "engine/ui/element.h"

namespace engine::ui {

/// A finger or the mouse, as the element that it went down on sees it. y runs down.
struct Pointer {
  int id = 0;
  Vec2 position;  ///< pixels of the screen
  Vec2 local;     ///< the element's units, from its top left corner
  Vec2 moved;     ///< canvas units since the last event
};

/// The base of every component that reacts to touches. A touch goes to the topmost element under it that takes
/// touches, or to its nearest ancestor with a handler, and stays there until it lifts. Every handler of that object
/// hears of it.
class PointerHandler : public Widget {
 public:
  /// A handler is a behaviour of what draws it, unless it draws itself.
  bool paints() const override { return false; }

 private:
  friend class PointerRouter;

  virtual void on_pointer_down(const Pointer&) {}
  virtual void on_drag(const Pointer&) {}
  /// Also when the element is hidden while held, or a list around it takes the drag over.
  virtual void on_pointer_up(const Pointer&) {}
  /// After `on_pointer_up`, if the pointer lifted over the element.
  virtual void on_click() {}
  /// True if the wheel was used here; otherwise the handlers further up are asked.
  virtual bool on_wheel(double /*notches*/) { return false; }
  /// Whether a drag stays here, instead of scrolling a list around the element.
  virtual bool keeps_drag() const { return false; }
  /// A handler that says no still covers what lies under it.
  virtual bool listens() const { return true; }
  bool takes_touches() const override { return true; }
};

/// An invisible surface to drag and pinch on, as for turning a camera.
class TouchArea final : public PointerHandler {
 public:
  Signal<const Pointer&> pressed, released;
  Signal<Vec2> dragged;    ///< by one finger: canvas units, y down
  Signal<double> pinched;  ///< the factor by which two fingers spread; the wheel does it too

  bool held() const { return !fingers_.empty(); }

 private:
  void on_pointer_down(const Pointer& pointer) override;
  void on_drag(const Pointer& pointer) override;
  void on_pointer_up(const Pointer& pointer) override;
  bool on_wheel(double notches) override;
  bool keeps_drag() const override { return true; }

  std::vector<Pointer> fingers_;
};

/// Tell an active object's handlers what a touch at its middle would.
void send_press(Object& target);
void send_release(Object& target);
void send_click(Object& target);

/// What was last touched; a selected text field takes the keyboard.
Object* selected();
void select(Object* object);

/// The topmost element that takes a touch at that pixel, or null where the touch reaches the world.
Element* element_at(Vec2 pixel);
/// The object whose handlers would hear of it.
Object* handler_at(Vec2 pixel);

}  // namespace engine::ui
