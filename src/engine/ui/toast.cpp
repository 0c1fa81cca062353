#include "engine/ui/toast.h"

#include <algorithm>
#include <deque>

#include "engine/core/text.h"
#include "engine/device/input.h"
#include "engine/scene/system.h"
#include "engine/ui/arranger.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer_router.h"

namespace engine::ui {
namespace {

constexpr double kShortTime = 2, kLongTime = 3.5, kLongestTime = 15, kFadeTime = 0.18;  ///< seconds
constexpr double kReadingSpeed = 15;                                                    ///< characters a second
constexpr int kOverEverything = 10000;
constexpr Vec2 kUsualPlace{0, -110};  ///< units from the bottom middle
/// A narrower note finds room where a wide one has none.
constexpr double kWidths[] = {760, 560, 420, 260};  ///< units, from the one that reads best
constexpr double kClearance = 8;  ///< pixels between a note, what it must leave in sight and the screen's edge
constexpr double kStep = 12;      ///< pixels between the places tried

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
    placed_ = false;
    bubble_->alpha = 1e-3;
    bubble_->object().set_active(!notes.empty());
    if (!notes.empty()) text_->text = notes.front().text;
  }

  /// The note that shows has changed: it shows for its whole time from now, without fading in again.
  void show_first_anew() {
    age_ = std::min(age_, kFadeTime);
    placed_ = false;
    text_->text = notes.front().text;
  }

 private:
  void end_frame() override {
    if (notes.empty() || !bubble_) return;
    place();
    // Where there is no room, the note waits unseen, and its time does not run.
    if (!bubble_->object().active()) return;
    age_ += real_frame_time();
    const double left = notes.front().duration - age_;
    if (left > 0) {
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

    // It takes the touches that land on it, so that nothing it lies over is worked unseen.
    Image& back = root.add_child("Toast").add<Image>();
    back.object().add<Notice>();
    back.color = rgb(0xf4f6fa, 0.96);
    back.radius = 26;
    back.shadow = 14;
    bubble_ = back.element();
    bubble_->padding = {28, 11};
    bubble_->max_size = {kWidths[0], 640};

    text_ = back.object().add_child("Toast text").add<Text>();
    text_->style.size = 22;
    text_->color = rgb(0x121722);
  }

  /// Where it hides no control and no words, and as wide as it can be; the screen beneath may change while it shows,
  /// so it looks again whenever that does. Of places equally wide, the usual one is best, then the one that it has,
  /// then the nearest to the usual one.
  void place() {
    std::vector<Rect> sights;
    for (const SeenControl& sight : must_stay_in_sight()) sights.push_back(sight.rect.grown(kClearance));
    if (placed_ && sights == sights_) return;
    sights_ = sights;
    const Rect screen = root_->screen_rect().grown(-kClearance);
    const auto is_free = [&](const Rect& there) {
      return there.cut_to(screen) == there &&
             std::ranges::none_of(sights, [&](const Rect& sight) { return !there.cut_to(sight).empty(); });
    };
    const std::optional<Vec2> had =
        placed_ && bubble_->object().active() ? std::optional(bubble_->screen_rect().min) : std::nullopt;
    const double had_width = bubble_->max_size.x;
    placed_ = true;
    bubble_->object().set_active(true);
    double widest_font = 0;  ///< units
    for (const double width : kWidths) {
      bubble_->max_size.x = width;
      bubble_->anchor = kBottom;
      bubble_->offset = kUsualPlace;
      Arranger::arrange_canvas(*root_, input::screen_size());
      // Too narrow for its words, which would shrink further than they must.
      widest_font = std::max(widest_font, text_->block().font_size);
      if (text_->block().font_size < widest_font) continue;
      const Rect usual = bubble_->screen_rect();
      const Vec2 size = usual.size();
      if (is_free(usual)) return;
      if (had && width == had_width && is_free({*had, *had + size})) return put_at(*had);
      std::optional<Vec2> best;
      for (double y = screen.min.y; y + size.y <= screen.max.y; y += kStep) {
        for (double x = screen.min.x; x + size.x <= screen.max.x; x += kStep) {
          const Vec2 corner{x, y};
          if ((!best || glm::distance(corner, usual.min) < glm::distance(*best, usual.min)) &&
              is_free({corner, corner + size}))
            best = corner;
        }
      }
      if (best) return put_at(*best);
    }
    bubble_->object().set_active(false);
  }

  void put_at(Vec2 corner) {
    bubble_->anchor = kTopLeft;
    bubble_->offset = (corner - root_->screen_rect().min) / bubble_->placement().scale();
  }

  Ref<Element> root_, bubble_;
  Ref<Text> text_;
  double age_ = 0;  ///< seconds
  bool placed_ = false;
  std::vector<Rect> sights_;  ///< what the note was placed beside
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

void show_toast_instead(std::string_view old_text, std::string_view text, bool is_long) {
  Toasts& toasts = system<Toasts>();
  const auto found = std::ranges::find(toasts.notes, old_text, &Toasts::Note::text);
  if (found == toasts.notes.end()) return show_toast(text, is_long);
  if (text.empty() || std::ranges::count(toasts.notes, text, &Toasts::Note::text) > 0) return withdraw_toast(old_text);
  *found = {std::string(text), is_long ? kLongTime : kShortTime};
  if (found == toasts.notes.begin()) toasts.show_first_anew();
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
