#pragma once

#include <map>
#include <string>

#include "engine/ui/pointer.h"

namespace engine::ui {

class Screens;

/// Makes a box of its element: while it is shown, the keyboard and the pad reach only the controls that lie over it.
class Modal final : public Component {};
/// Makes a notice of its element: it lies over the screens without hiding them, so that a control that it overlaps at
/// all counts as covered.
class Notice final : public Component {};

/// The nearest object from this one up to its canvas that has a running pointer handler.
Object* handler_of(Object& object);

/// Hands each frame's touches, wheel turns and key presses to the elements that they are meant for.
class PointerRouter {
 public:
  Ref<Object> selected;

  void route(Screens& screens);

  static void send_press(Object& target);
  static void send_release(Object& target);
  static void send_click(Object& target);

 private:
  using Handlers = std::vector<Ref<PointerHandler>>;
  using Hook = void (PointerHandler::*)(const Pointer&);

  /// A pointer or a key that is down on an element.
  struct Press {
    Ref<Object> target;
    Handlers handlers;
    int id;
    Vec2 start, last;      ///< pixels
    bool covered = false;  ///< a key's, while something lies over its button
  };

  static Handlers listeners_of(Object& target);
  static Press press_on(Object& target, int id, Vec2 pixel);
  static Press press_in_middle(Object& target, int id);
  static void tell(const Press& press, Hook hook, Vec2 moved = {});
  static void click(const Press& press);
  static bool is_lost(const Press& press);

  void pointer_down(Screens& screens, int id, Vec2 pixel);
  void pointer_moved(int id, Vec2 pixel);
  void pointer_up(Screens& screens, int id, bool may_click);
  static void hand_to_list(Press& press);
  void turn_wheel(Screens& screens);
  void press_keys(Screens& screens);
  void follow_held_keys(Screens& screens);
  static bool box_shown();

  std::map<int, Press> pointers_;
  std::map<std::string, Press> keys_;
  int last_key_id_ = -1;  ///< keys count down from the id of presses sent by code
};

}  // namespace engine::ui
