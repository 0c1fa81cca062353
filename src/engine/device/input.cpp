/*
 * Collects what devices and scripts send and answers, frame by frame, which keys, pointers, axes
 * and text are active. The `send_` functions queue closures; `begin_frame` wipes the last frame's
 * changes, runs the queue in order and then eases the key axes. `set_axis`, `set_typing` and
 * `hold_back_keys` act at once instead. Boxes and text fields hold the keys back from the game
 * while `held` keeps its contents, and `over_boxes` reads past that barrier.
 */
#include "engine/device/input.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/core/clock.h"
#include "engine/device/window.h"
#include "engine/scene/system.h"

namespace engine::input {
namespace {

constexpr double kKeyAxisSpeed = 3;  ///< of the full throw in a second
constexpr double kPinchPerNotch = 1.1;

// The place in this list is the button's number, so it must match the order in which real pads are
// numbered.
constexpr std::array<std::string_view, 10> kPadButtons{"xbox_a",         "xbox_b",         "xbox_x",    "xbox_y",
                                                       "xbox_lb",        "xbox_rb",        "xbox_back", "xbox_start",
                                                       "xbox_clickleft", "xbox_clickright"};

/// An axis that four keys and a stick share.
struct KeyAxis {
  std::string_view name, stick;
  std::array<std::string_view, 2> less, more;
};

constexpr std::array<KeyAxis, 2> kKeyAxes{{{"Horizontal", "Xbox_Horizontal", {"a", "left"}, {"d", "right"}},
                                           {"Vertical", "Xbox_Vertical", {"s", "down"}, {"w", "up"}}}};

using Keys = std::set<std::string, std::less<>>;

// The one spelling under which keys are stored and sought, so that "Xbox_LB" and "Pad 4" meet as
// "pad 4".
std::string canonical(std::string_view key) {
  std::string name(key);
  for (char& c : name) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  const auto pad = std::ranges::find(kPadButtons, name);
  return pad == kPadButtons.end() ? name : "pad " + std::to_string(pad - kPadButtons.begin());
}

class Input final : public System {
 public:
  SystemOrder order() const override { return SystemOrder::kInput; }

  void begin_frame() override {
    pressed.clear();
    released.clear();
    let_go_for_game.clear();
    events.clear();
    strokes.clear();
    mouse_moved = {};
    wheel = 0;
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    // Ended touches have just gone, after a frame in view; the others keep only their id and
    // place.
    for (Touch& touch : touches) touch = {.id = touch.id, .position = touch.position};
    // The queue is emptied before it runs, so what a focus listener sends waits for the next frame
    // instead of changing the list being walked. This must follow the clearing above, or this
    // frame's presses would be wiped.
    for (const auto& apply : std::exchange(queue, {})) apply(*this);
    for (const KeyAxis& each : kKeyAxes) ease(each);
  }

  void point(PointerEvent event) {
    using enum PointerEvent::Kind;
    events.push_back(event);
    if (event.id == kMouse) {
      if (event.kind == kMove) mouse_moved += event.position - mouse;
      mouse = event.position;
    }
    // An ended touch is passed over, so lifting and landing again within one frame makes a second
    // entry rather than reviving the first.
    const auto touch = std::ranges::find_if(touches, [&](const Touch& t) { return t.id == event.id && !t.ended; });
    if (touch != touches.end()) {
      // Adds up the moves of a frame: from 10 to 14 and on to 20 makes 10.
      touch->moved += event.position - std::exchange(touch->position, event.position);
      touch->ended = event.kind == kUp || event.kind == kCancel;
    } else if (event.kind == kDown) {
      touches.push_back({.id = event.id, .position = event.position, .began = true});
    }
  }

  void key(const std::string& name, bool down) {
    if (!down) {
      // Releases pass even while typing, so a key held from before does not stick; one that was
      // not held makes no release.
      if (held.erase(name)) released.insert(name);
    } else if (typing && !name.starts_with("pad ")) {
      // Each repeat adds a keystroke, while pad buttons go on to be held as keys.
      strokes.push_back({.key = name});
    } else if (held.insert(name).second) {
      pressed.insert(name);
    }
  }

  void let_go() {
    released.merge(std::exchange(held, {}));
    // Walks a copy, as `point` writes to `touches` meanwhile.
    for (const Touch& touch : std::vector(touches)) {
      if (!touch.ended) point({PointerEvent::Kind::kCancel, touch.id, touch.position});
    }
  }

  void hold_back(bool box) {
    box_shown = box;
    follow_holding_back();
  }

  void set_typing(bool on) {
    typing = on;
    follow_holding_back();
  }

  std::vector<std::function<void(Input&)>> queue;
  Keys held, pressed, released;
  Keys let_go_for_game;  ///< in the frame in which a box came or a text field took the keyboard
  bool box_shown = false;
  bool held_back = false;  ///< from the game, while a box is up or a text field is being edited
  std::map<std::string, double, std::less<>> axes;
  std::vector<Touch> touches;
  std::vector<PointerEvent> events;
  std::vector<Keystroke> strokes;
  Vec2 mouse{-1}, mouse_moved;
  double wheel = 0;
  bool typing = false;
  Signal<bool> focus_changed;

 private:
  /// A key held as a text field takes the keyboard lets go as it does for a box, or it would walk or drive on unseen.
  void follow_holding_back() {
    const bool on = box_shown || typing;
    // Acts only on a change, so a box that opens during typing does not let the keys go a second
    // time.
    if (std::exchange(held_back, on) == on) return;
    // `held` itself stays, so a key still down reads as held again afterwards without a new press.
    if (on) let_go_for_game = held;
  }

  void ease(const KeyAxis& each) {
    const auto any_held = [&](const auto& keys) { return held.contains(keys[0]) || held.contains(keys[1]); };
    // Opposite keys cancel out to 0.
    const double goal = any_held(each.more) - any_held(each.less);
    double& value = axes[std::string(each.name)];
    // A reversal starts from 0: at 0.6, with a goal of −1 and a frame of 0.02 seconds, the next
    // value is −0.06, not 0.54.
    value = held_back ? 0 : move_towards(goal * value < 0 ? 0 : value, goal, kKeyAxisSpeed * real_frame_time());
  }
};

Input& state() { return system<Input>(); }

bool has(const Keys& keys, std::string_view key) {
  if (keys.empty()) return false;
  const std::string name = canonical(key);
  return name == "jump" ? keys.contains("space") || keys.contains("pad 3") : keys.contains(name);
}

void send_pointer(PointerEvent event) {
  state().queue.push_back([event](Input& input) { input.point(event); });
}

}  // namespace

bool key_held(std::string_view key) { return !state().held_back && has(state().held, key); }
bool key_pressed(std::string_view key) { return !state().held_back && has(state().pressed, key); }
// Not barred by `held_back`, since `let_go_for_game` is filled just as that turns true.
bool key_released(std::string_view key) { return has(state().released, key) || has(state().let_go_for_game, key); }
bool over_boxes::key_held(std::string_view key) { return has(state().held, key); }
bool over_boxes::key_pressed(std::string_view key) { return has(state().pressed, key); }
bool over_boxes::key_released(std::string_view key) { return has(state().released, key); }

// Counts presses even while the keys are held back.
bool any_key_pressed() { return !state().pressed.empty(); }
void consume_key(std::string_view key) { state().pressed.erase(canonical(key)); }
void hold_back_keys(bool held_back) { state().hold_back(held_back); }
bool keys_held_back() { return state().held_back; }

bool is_key_name(std::string_view key) {
  const std::string name = canonical(key);
  const bool pad = name.size() == 5 && name.starts_with("pad ") && name[4] >= '0' && name[4] <= '9';
  return pad || name == "mouse middle" || name == "mouse right" ||
         SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

double axis(std::string_view name) {
  if (name == "Mouse X") return state().mouse_moved.x / kPixelsPerMouseUnit;
  if (name == "Mouse Y") return -state().mouse_moved.y / kPixelsPerMouseUnit;
  const auto shared = std::ranges::find(kKeyAxes, name, &KeyAxis::name);
  // The mouse has already answered above, so its axes go on working under a box.
  if (state().held_back && (shared != kKeyAxes.end() || name.starts_with("Xbox_"))) return 0;
  const auto found = state().axes.find(name);
  const double value = found == state().axes.end() ? 0 : found->second;
  // The stick's name is not in `kKeyAxes`, so the inner call goes no deeper. Keys at 1 and a stick
  // at 0.5 clamp to 1.
  return shared == kKeyAxes.end() ? value : clamp(value + axis(shared->stick), -1, 1);
}

void set_axis(std::string_view name, double value) { state().axes[std::string(name)] = value; }
double tilt() { return axis("Xbox_Horizontal"); }
const std::vector<Touch>& touches() { return state().touches; }
Vec2 mouse_position() { return state().mouse; }
double wheel() { return state().wheel; }

double pinch() {
  const std::vector<Touch>& fingers = touches();
  // Without exactly two touches the wheel decides; no notches give 1.1 to the power 0, which is 1.
  if (fingers.size() != 2) return std::pow(kPinchPerNotch, wheel());
  const Vec2 apart = fingers[0].position - fingers[1].position;
  // Undoing both moves gives the earlier gap: 300 pixels now, after one finger moved out by 100,
  // is 300 / 200 = 1.5. The floor of 1 pixel prevents a division by zero.
  return std::max(length(apart), 1.0) / std::max(length(apart - fingers[0].moved + fingers[1].moved), 1.0);
}

Vec2 screen_size() { return window::size(); }
const std::vector<PointerEvent>& pointer_events() { return state().events; }
const std::vector<Keystroke>& keystrokes() { return state().strokes; }
void set_typing(bool typing) { state().set_typing(typing); }
Signal<bool>& focus_changed() { return state().focus_changed; }

void send_pointer_down(int id, Vec2 position) { send_pointer({PointerEvent::Kind::kDown, id, position}); }
void send_pointer_move(int id, Vec2 position) { send_pointer({PointerEvent::Kind::kMove, id, position}); }
void send_pointer_up(int id, Vec2 position) { send_pointer({PointerEvent::Kind::kUp, id, position}); }

void send_wheel(double notches) {
  state().queue.push_back([notches](Input& input) { input.wheel += notches; });
}

void send_key(std::string_view key, bool down) {
  // The name is made now, as the view may be gone by the time the queue runs.
  state().queue.push_back([name = canonical(key), down](Input& input) { input.key(name, down); });
}

void send_text(std::string_view text) {
  state().queue.push_back([text = std::string(text)](Input& input) { input.strokes.push_back({.text = text}); });
}

void send_focus(bool focused) {
  state().queue.push_back([focused](Input& input) {
    // Comes first, so that listeners find keys and pointers already let go.
    if (!focused) input.let_go();
    input.focus_changed(focused);
  });
}

}  // namespace engine::input
