/*
 * Shows one chosen option and opens a list of them in a popup with its own canvas. The popup is a
 * separate root, so it must be closed by hand whenever the dropdown goes away. Choosing closes it
 * first and sets the value after.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/device/input.h"

namespace engine::ui {
namespace {

constexpr int kPopupOrder = 9000;
constexpr double kListGap = 6;

}  // namespace

void Dropdown::set_options(std::vector<std::string> options) {
  options_ = std::move(options);
  // With value 4 and only three options left, the value becomes 2, without firing `changed`.
  set_value_silently(value_);
}

void Dropdown::set_value(int value) {
  const int before = value_;
  set_value_silently(value);
  if (value_ != before) changed(value_);
}

void Dropdown::set_value_silently(int value) {
  // No options give `min(value, -1)`, which `max` raises to 0; the caption is then empty.
  value_ = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
  if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::choose(int value) {
  close();
  set_value(value);
}

void Dropdown::close() {
  // `popup_` is cleared first, so a nested call finds nothing to close.
  if (const Ref<Object> popup = std::exchange(popup_, nullptr)) popup->set_active(false).destroy();
}

void Dropdown::on_click() {
  if (!build_list || popup_) return;
  build([this] {
    popup_ = create_object("Dropdown list");
    popup_->add<Canvas>(kPopupOrder);
    // Takes taps beside the list, and Escape, to close it.
    Button& outside = popup_->add<Button>();
    outside.keys = {"Escape"};
    outside.clicked.connect(*this, &Dropdown::close);

    Object& list = build_list(*this);
    list.set_parent(popup_.get(), Keep::kLocalPose);
    const Rect pixels = element().screen_rect();
    // Pixels become canvas units, in which the popup is laid out.
    const Rect control{pixels.min / canvas_scale(), pixels.max / canvas_scale()};
    const double room_below = input::screen_size().y / canvas_scale() - control.max.y;
    // A control from 500 to 540 on a screen 800 high has 260 below and 500 above, so the list
    // opens upwards from 494, at most 488 high.
    const bool below = room_below > control.min.y;
    Element& place = list.require<Element>();
    place.anchor = kTopLeft;
    place.pivot = below ? kTopLeft : kBottomLeft;
    place.offset = {control.min.x, below ? control.max.y + kListGap : control.min.y - kListGap};
    place.size.x = control.size().x;
    place.max_size.y = std::max(room_below, control.min.y) - 2 * kListGap;
  });
}

void Dropdown::on_disable() {
  Button::on_disable();
  close();
}

}  // namespace engine::ui
