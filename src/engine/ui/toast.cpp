#include "engine/ui/toast.h"

#include <algorithm>
#include <deque>

#include "engine/scene/system.h"
#include "engine/ui/graphics.h"

namespace engine::ui {
namespace {

constexpr double kShortTime = 2, kLongTime = 3.5, kFadeTime = 0.18;  ///< seconds
constexpr int kOverEverything = 10000;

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
    bubble_->alpha = 1e-3;
    bubble_->object().set_active(!notes.empty());
    if (!notes.empty()) text_->text = notes.front().text;
  }

 private:
  void end_frame() override {
    if (notes.empty()) return;
    age_ += real_frame_time();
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
    root.add<Canvas>(kOverEverything).element().pass_through = true;

    Image& back = root.add_child("Toast").add<Image>();
    back.color = rgb(0xf4f6fa, 0.96);
    back.radius = 26;
    back.shadow = 14;
    bubble_ = back.element();
    bubble_->anchor = kBottom;
    bubble_->offset = {0, -110};
    bubble_->padding = {28, 11};
    bubble_->max_size = {760, 400};

    text_ = back.object().add_child("Toast text").add<Text>();
    text_->style.size = 22;
    text_->color = rgb(0x121722);
  }

  Ref<Element> bubble_;
  Ref<Text> text_;
  double age_ = 0;  ///< seconds
};

}  // namespace

void show_toast(std::string_view text, bool is_long) {
  Toasts& toasts = system<Toasts>();
  if (text.empty() || std::ranges::count(toasts.notes, text, &Toasts::Note::text) > 0) return;
  toasts.notes.push_back({std::string(text), is_long ? kLongTime : kShortTime});
  if (toasts.notes.size() == 1) toasts.show_first();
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
