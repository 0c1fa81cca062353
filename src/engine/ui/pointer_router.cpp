/*
 * Turns each frame's input into calls on the pointer handlers of scene objects. A press, by a
 * finger or a key, is kept as a record of its target and the handlers that listened when it began,
 * so that its moves and release go to them whatever lies under the pointer by then, unless a
 * scroll view takes the drag over. Whatever hit-tests lays the screens out first, since handlers
 * called earlier may have changed them.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/scene/events.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/taps.h"
#include "engine/ui/screens.h"

namespace engine::ui {
namespace {

constexpr int kSentByCode = -1;
constexpr double kDragThreshold = 12;  ///< canvas units

Object* parent_on_canvas(const Object& object) { return object.get<Canvas>() ? nullptr : object.parent(); }

bool answers_taps(const PointerHandler& handler) {
  const auto* button = dynamic_cast<const Button*>(&handler);
  return button && (typeid(*button) != typeid(Button) || !button->clicked.empty());
}

}  // namespace

Object* handler_of(Object& object) {
  // `listens()` is not asked here, only in `listeners_of`. An object whose running handlers do not
  // listen therefore still ends the search, and a touch on it does not fall through to its parent.
  for (Object* each = &object; each; each = parent_on_canvas(*each)) {
    for (const auto& component : each->components()) {
      if (component->running() && Object::is<PointerHandler>(*component)) return each;
    }
  }
  return nullptr;
}

void PointerRouter::route(Screens& screens) {
  // The loop walks a copy because `pointer_up` takes entries out of `pointers_`.
  for (const auto& [id, press] : std::map(pointers_)) {
    if (is_lost(press)) pointer_up(screens, id, false);
  }
  for (const input::PointerEvent& event : input::pointer_events()) {
    using enum input::PointerEvent::Kind;
    if (event.kind == kDown) {
      pointer_down(screens, event.id, event.position);
    } else {
      // An event that ends a press first brings it to its final position, because `pointer_up`
      // tests for a click at `last`. Only `kUp` may click.
      pointer_moved(event.id, event.position);
      if (event.kind != kMove) pointer_up(screens, event.id, event.kind == kUp);
    }
  }
  if (input::wheel() != 0) turn_wheel(screens);

  // Held keys come before new ones: a key let go and pressed again within one frame gets its
  // release before `press_keys` overwrites its entry.
  follow_held_keys(screens);
  if (input::any_key_pressed()) press_keys(screens);
  input::hold_back_keys(box_shown());
}

void PointerRouter::send_press(Object& target) {
  tell(press_in_middle(target, kSentByCode), &PointerHandler::on_pointer_down);
}

void PointerRouter::send_release(Object& target) {
  tell(press_in_middle(target, kSentByCode), &PointerHandler::on_pointer_up);
}

void PointerRouter::send_click(Object& target) { click(press_in_middle(target, kSentByCode)); }

PointerRouter::Handlers PointerRouter::listeners_of(Object& target) {
  Handlers handlers;
  for (const auto& component : target.components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->running() && handler->listens()) handlers.push_back(handler);
  }
  return handlers;
}

PointerRouter::Press PointerRouter::press_on(Object& target, int id, Vec2 pixel) {
  return {target, listeners_of(target), id, pixel, pixel};
}

PointerRouter::Press PointerRouter::press_in_middle(Object& target, int id) {
  const Element* element = target.get<Element>();
  return press_on(target, id, element ? element->screen_rect().center() : Vec2());
}

void PointerRouter::tell(const Press& press, Hook hook, Vec2 moved) {
  for (const auto& handler : press.handlers) {
    if (!handler) continue;
    const Pointer pointer{press.id, press.last, handler->element().placement().to_local(press.last), moved};
    guarded(*handler, [&] { (*handler.*hook)(pointer); });
  }
}

void PointerRouter::click(const Press& press) {
  for (const auto& handler : press.handlers) {
    if (!handler || !handler->listens()) continue;
    if (answers_taps(*handler)) system<Taps>().tapped();
    guarded(*handler, [&] { handler->on_click(); });
  }
}

bool PointerRouter::is_lost(const Press& press) {
  return !press.target || !press.target->active() || press.target->being_destroyed();
}

void PointerRouter::pointer_down(Screens& screens, int id, Vec2 pixel) {
  // A pointer that goes down again without an up ends its first press here, with no click.
  pointer_up(screens, id, false);
  screens.lay_out();
  Object* target = screens.handler_at(pixel);
  selected = target;
  if (target) tell(pointers_[id] = press_on(*target, id, pixel), &PointerHandler::on_pointer_down);
}

void PointerRouter::pointer_moved(int id, Vec2 pixel) {
  const auto found = pointers_.find(id);
  if (found == pointers_.end() || found->second.last == pixel || is_lost(found->second)) return;
  Press& press = found->second;
  // The threshold is scaled to pixels: at a canvas scale of 2, a press begun at x = 100 is handed
  // over beyond 24 pixels. If `last` is 110 and the pointer is now at 130, the list is pressed at
  // 110, since `last` changes only afterwards, and then gets a drag of 20 / 2 = 10 units.
  if (distance(pixel, press.start) > kDragThreshold * canvas_scale()) hand_to_list(press);
  const Vec2 moved = (pixel - std::exchange(press.last, pixel)) / canvas_scale();
  tell(press, &PointerHandler::on_drag, moved);
}

void PointerRouter::hand_to_list(Press& press) {
  if (std::ranges::any_of(press.handlers, [](const auto& handler) { return handler && handler->keeps_drag(); })) return;
  for (Object* each = press.target.get(); each; each = parent_on_canvas(*each)) {
    const ScrollView* list = each->get<ScrollView>();
    if (!list || list->max_scroll() <= 0) continue;
    tell(press, &PointerHandler::on_pointer_up);
    press = press_on(*each, press.id, press.last);
    return tell(press, &PointerHandler::on_pointer_down);
  }
}

void PointerRouter::pointer_up(Screens& screens, int id, bool may_click) {
  // The record leaves the map before any handler is called, and lives on in `node`. The click is
  // decided before `on_pointer_up`, whose handlers may change what lies there.
  const auto node = pointers_.extract(id);
  if (!node) return;
  const Press& press = node.mapped();
  may_click = may_click && !is_lost(press);
  if (may_click) {
    screens.lay_out();
    may_click = screens.handler_at(press.last) == press.target.get();
  }
  tell(press, &PointerHandler::on_pointer_up);
  if (may_click) click(press);
}

void PointerRouter::turn_wheel(Screens& screens) {
  screens.lay_out();
  for (Object* each = screens.handler_at(input::mouse_position()); each; each = parent_on_canvas(*each)) {
    for (const auto& handler : listeners_of(*each)) {
      bool used = false;
      guarded(*handler, [&] { used = handler->on_wheel(input::wheel()); });
      if (used) return;
    }
  }
}

/// A key is a finger: a button that something comes over lets go of it, and takes it again once uncovered.
void PointerRouter::follow_held_keys(Screens& screens) {
  using namespace input::over_boxes;
  if (keys_.empty()) return;
  screens.lay_out();
  for (auto& [key, press] : std::map(keys_)) {
    const bool held = key_held(key) && !key_released(key) && !is_lost(press);
    const bool covered = held && !screens.touch_point(*press.target);
    // The new state is stored before handlers are told. A button just covered gets an up, one just
    // uncovered gets a down but no click, and a press that ends while covered gets nothing more,
    // having had its up.
    if (held) keys_[key].covered = covered;
    if (held && covered == press.covered) continue;
    if (!held) keys_.erase(key);
    if (!press.covered) tell(press, &PointerHandler::on_pointer_up);
    if (held && !covered) tell(press, &PointerHandler::on_pointer_down);
  }
}

bool PointerRouter::box_shown() {
  return std::ranges::any_of(find_all<Modal>(), [](const Modal* box) {
    const Canvas* canvas = box->object().get_in_parents<Canvas>();
    return canvas && canvas->object().local_position().z < kParkedDepth;
  });
}

void PointerRouter::press_keys(Screens& screens) {
  screens.lay_out();
  // Presses are gathered first and told afterwards, because a handler may change objects or lay
  // out again and so upset the walk through `shown()`. A key clicks as it goes down; its up comes
  // later from `follow_held_keys`.
  std::vector<Press> presses;
  for (auto each = screens.shown().rbegin(); each != screens.shown().rend(); ++each) {
    Object& object = each->element->object();
    const Button* button = object.get<Button>();
    if (!button || !button->interactable) continue;
    for (const std::string& key : button->keys) {
      if (!input::over_boxes::key_pressed(key) || !screens.touch_point(object)) continue;
      input::consume_key(key);
      presses.push_back(keys_[key] = press_in_middle(object, --last_key_id_));
    }
  }
  for (const Press& press : presses) {
    tell(press, &PointerHandler::on_pointer_down);
    click(press);
  }
}

}  // namespace engine::ui
