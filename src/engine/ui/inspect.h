#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/element.h"

// What a player sees on the screens, for scripts and tests. Each call lays the screens out first.
namespace engine::ui {

struct SeenControl {
  Object* object;
  std::string label;  ///< its texts, joined by spaces
  Rect rect;          ///< pixels
  bool covered;       ///< a touch would go elsewhere
};

/// Everything on the screen that has a pointer handler, from the bottom up.
std::vector<SeenControl> visible_controls();
/// Toasts included.
std::vector<std::string> visible_texts();
/// What a notice must leave in sight: each control that draws something and that a touch would reach without the
/// notices, the words of every text that is not behind a box, and the panels round them. Those of the notices are left
/// out; a text's label is its words.
std::vector<SeenControl> must_stay_in_sight();
bool is_text_visible(std::string_view fragment);

/// The shown element of that name, or the control with that label, scrolled into view; recycling lists are leafed
/// through. One that a touch can reach is preferred, then a whole label to a part of one. Null if there is none.
Object* reveal_named(std::string_view name);
Object* reveal_labelled(std::string_view label);
/// Whether it lies in a list, which may have scrolled.
bool scroll_into_view(Object& target);

/// A pixel at which a touch reaches the object, its middle if that will do. Nothing if it is hidden, off the screen or
/// covered.
std::optional<Vec2> touch_point(Object& target);

/// A line for each control that overlaps another, leaves the screen or does nothing, each text too small to read, and
/// each control or text under a notice.
std::vector<std::string> layout_faults();

}  // namespace engine::ui
