#include "engine/ui/toast.h"

#include <algorithm>
#include <deque>

#include "engine/core/text.h"
#include "engine/scene/system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"

namespace engine::ui {
namespace {

constexpr double kShortTime = 2, kLongTime = 3.5, kLongestTime = 15, kFadeTime = 0.18;  ///< seconds
constexpr double kLookTime = 0.5;     ///< seconds between looks at what the note lies over
constexpr double kReadingSpeed = 15;  ///< characters a second
constexpr int kOverEverything = 10000;

/// Where a note may stand, best first: it leaves the bottom only where it would lie over the words of a control.
struct Place {
  Vec2 anchor, offset;  ///< units
};
constexpr Place kPlaces[] = {
    {kBottom, {0, -110}}, {kBottomLeft, {24, -110}}, {kBottomRight, {-24, -110}}, {kTop, {0, 110}}, {kCenter, {0, 0}}};

class Toasts final : public System {
 public:
  struct Note {
    std::string text;
    double duration;  ///< seconds
  };

  std::deque<Note> notes;

  void show_first() {
    if (!bubble_) build([this] { build_bubble(); });
    age_ = 0;
    next_look_ = 0;
    bubble_->anchor = kPlaces[0].anchor;
    bubble_->offset = kPlaces[0].offset;
    bubble_->alpha = 1e-3;
    bubble_->object().set_active(!notes.empty());
    if (!notes.empty()) text_->text = notes.front().text;
  }

 private:
  void end_frame() override {
    if (notes.empty()) return;
    age_ += real_frame_time();
    if (age_ >= next_look_ && bubble_) place();
    const double left = notes.front().duration - age_;
    if (left > 0 && bubble_) {
      bubble_->alpha = clamp(std::min(age_, left) / kFadeTime, 1e-3, 1);
    } else {
      notes.pop_front();
      show_first();
    }
  }

  void build_bubble() {
    Object& root = create_object("Toasts");
    root.keep_across_scenes();
    root_ = root.add<Canvas>(kOverEverything).element();
    root_->pass_through = true;

    Image& back = root.add_child("Toast").add<Image>();
    back.color = rgb(0xf4f6fa, 0.96);
    back.radius = 26;
    back.shadow = 14;
    bubble_ = back.element();
    bubble_->padding = {28, 11};
    bubble_->max_size = {760, 400};

    text_ = back.object().add_child("Toast text").add<Text>();
    text_->style.size = 22;
    text_->color = rgb(0x121722);
  }

  /// Where it hides no control's label; the screen beneath may change while it shows. It stays where it is while that
  /// place is free.
  void place() {
    next_look_ = age_ + kLookTime;
    std::vector<Rect> labelled;
    for (const SeenControl& control : visible_controls()) {
      if (!control.label.empty()) labelled.push_back(control.rect);
    }
    const Rect screen = root_->screen_rect();
    const Rect here = bubble_->screen_rect();
    const double scale = bubble_->placement().scale();
    const auto lies_over_a_label = [&](const Place& place) {
      const Vec2 corner = screen.min + place.anchor * (screen.size() - here.size()) + place.offset * scale;
      const Rect there{corner, corner + here.size()};
      return std::ranges::any_of(labelled, [&](const Rect& rect) { return !there.cut_to(rect).empty(); });
    };
    const Place now{bubble_->anchor, bubble_->offset};
    if (!lies_over_a_label(now)) return;
    const auto free = std::ranges::find_if_not(kPlaces, lies_over_a_label);
    const Place& chosen = free == std::end(kPlaces) ? kPlaces[0] : *free;
    bubble_->anchor = chosen.anchor;
    bubble_->offset = chosen.offset;
  }

  Ref<Element> root_, bubble_;
  Ref<Text> text_;
  double age_ = 0, next_look_ = 0;  ///< seconds
};

void show_toast_for(std::string_view text, double duration) {
  Toasts& toasts = system<Toasts>();
  if (text.empty() || std::ranges::count(toasts.notes, text, &Toasts::Note::text) > 0) return;
  toasts.notes.push_back({std::string(text), duration});
  if (toasts.notes.size() == 1) toasts.show_first();
}

}  // namespace

void show_toast(std::string_view text, bool is_long) { show_toast_for(text, is_long ? kLongTime : kShortTime); }

void show_toast_to_read(std::string_view text) {
  show_toast_for(text, clamp(static_cast<double>(characters_of(text).size()) / kReadingSpeed, kLongTime, kLongestTime));
}

void withdraw_toast(std::string_view text) {
  Toasts& toasts = system<Toasts>();
  const auto found = std::ranges::find(toasts.notes, text, &Toasts::Note::text);
  if (found == toasts.notes.end()) return;
  const bool showing = found == toasts.notes.begin();
  toasts.notes.erase(found);
  if (showing) toasts.show_first();
}

std::vector<std::string> pending_toasts() {
  std::vector<std::string> texts;
  for (const Toasts::Note& note : system<Toasts>().notes) texts.push_back(note.text);
  return texts;
}

}  // namespace engine::ui
