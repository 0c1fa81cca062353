/*
 * Reads the laid-out screens the way a player would: which controls and texts can be seen, where a
 * touch reaches them, and what is wrong with the layout. The queries refresh the layout, then walk
 * the shown elements, which run from the bottom up. The reveal functions share one search that
 * takes a match function, scrolls candidates into view and leafs through recycling lists, so they
 * can leave lists scrolled. The fault report builds on the same helpers for labels, touch points
 * and what notices must not cover.
 */
#include "engine/ui/inspect.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "engine/device/input.h"
#include "engine/ui/screens.h"
#include "engine/ui/ui.h"

namespace engine::ui {
namespace {

constexpr double kSmallestReadable = 10;  ///< canvas units

/// How well an object answers a search; 0 is not at all.
using Match = std::function<int(Object&)>;
// Ordered, so that a search can ask for at least a given quality.
constexpr int kPartly = 1, kWholly = 2;

/// A plain button that nothing listens to, and that carries no rule which could watch it.
bool is_unwired(const Object& object) {
  const Button* button = object.get<Button>();
  // A class derived from Button may act by itself, so only the exact type counts.
  if (!button || typeid(*button) != typeid(Button) || !button->interactable) return false;
  return button->clicked.empty() && button->held_changed.empty() &&
         std::ranges::all_of(object.components(), [&](const auto& each) {
           // Any other component might watch the button, which is then taken as wired.
           return each.get() == button || Object::is<Element>(*each) || Object::is<Image>(*each);
         });
}

Screens& laid_out_screens() {
  update_layout();
  return system<Screens>();
}

/// The text as it reads on the screen: the marks that only steer its direction are not seen.
std::string without_direction_marks(std::string text) {
  for (const std::string_view mark :
       {"\u200e", "\u200f", "\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069"}) {
    for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at)) text.erase(at, mark.size());
  }
  return text;
}

// Null unless the text is running and has words, so callers need just one check.
const Text* text_of(const Object& object) {
  const Text* text = object.get<Text>();
  return text && text->running() && !text->text.empty() ? text : nullptr;
}

bool is_handler(Object& object) { return handler_of(object) == &object; }

/// The texts of a control, without those of the controls inside it.
void gather_texts(Object& object, std::vector<std::string>& texts) {
  if (const Text* text = text_of(object)) texts.push_back(without_direction_marks(text->text));
  for (Object* child : object.children()) {
    // A nested handler is a control of its own, and its words go to its own label.
    if (child->active() && !is_handler(*child)) gather_texts(*child, texts);
  }
}

std::vector<std::string> texts_of(Object& control) {
  std::vector<std::string> texts;
  // A scroll view would otherwise be labelled with the words of its whole content.
  if (!control.get<ScrollView>()) gather_texts(control, texts);
  // A slider, a dropdown or a field stands in a row beside its label.
  const bool labelled_beside = control.get<Slider>() || control.get<Dropdown>() || control.get<TextField>();
  if (labelled_beside && control.parent()) {
    const Object* label = control.parent()->find_child("Label");
    // Put first, so a slider beside "Volume" that shows "70" reads "Volume 70".
    if (const Text* text = label ? text_of(*label) : nullptr) texts.insert(texts.begin(), text->text);
  }
  return texts;
}

std::string label_of(Object& control) { return fmt::format("{}", fmt::join(texts_of(control), " ")); }

std::vector<Ref<Object>> shown_objects() {
  std::vector<Ref<Object>> objects;
  // Held as Refs, since scrolling during a search may change or destroy objects; callers test each
  // before use.
  for (const Screens::Shown& shown : laid_out_screens().shown()) objects.push_back(shown.element->object());
  // Topmost first, the order in which a search prefers them.
  std::ranges::reverse(objects);
  return objects;
}

/// The topmost shown object that matches that well and, scrolled into view, can be touched.
Object* reveal_shown(const Match& match, int quality) {
  for (const Ref<Object>& object : shown_objects()) {
    if (!object || !object->active() || match(*object) < quality) continue;
    // Only a scroll moves anything since the screens were laid out.
    const bool moved = scroll_into_view(*object);
    // Matched again because a scrolled list may have given the object other content. Without a
    // scroll the layout still holds, and the system is asked directly, which saves laying out
    // again.
    if (match(*object) >= quality && (moved ? touch_point(*object) : system<Screens>().touch_point(*object)))
      return object.get();
  }
  return nullptr;
}

Object* leaf_through(RecyclingList& list, const Match& match, int quality) {
  const double before = list.scroll(), page = std::max(1.0, list.element().laid_out_size().y);
  // Going one page beyond the maximum reaches the tail: with a maximum of 250 and pages of 100 it
  // tries 0, 100, 200 and 300, where stopping short of 250 would miss the end.
  for (double scroll = 0; scroll < list.max_scroll() + page; scroll += page) {
    list.set_scroll(scroll);
    if (Object* found = reveal_shown(match, quality)) return found;
  }
  // Put back only after a failed search; a find leaves the list where the object shows.
  list.set_scroll(before);
  return nullptr;
}

Object* reveal(const Match& match) {
  // A whole match inside a list is tried before a partial one already on the screen.
  for (const int quality : {kWholly, kPartly}) {
    if (Object* found = reveal_shown(match, quality)) return found;
    for (const Ref<Object>& object : shown_objects()) {
      auto* list = object ? object->get<RecyclingList>() : nullptr;
      if (Object* found = list ? leaf_through(*list, match, quality) : nullptr) return found;
    }
  }
  // Last resort: a match that no touch reaches, such as a covered one, is still returned.
  for (const Ref<Object>& object : shown_objects()) {
    if (match(*object) > 0) return object.get();
  }
  return nullptr;
}

// Only for objects that lie under a canvas.
const Object* canvas_of(const Object& object) { return &object.get_in_parents<Canvas>()->object(); }

}  // namespace

std::vector<SeenControl> visible_controls() {
  const Screens& screens = laid_out_screens();
  std::vector<SeenControl> controls;
  for (const Screens::Shown& shown : screens.shown()) {
    Object& object = shown.element->object();
    const Rect rect = shown.element->visible_rect();
    if (!rect.empty() && is_handler(object))
      controls.push_back({&object, label_of(object), rect, !screens.touch_point(object)});
  }
  return controls;
}

std::vector<std::string> visible_texts() {
  std::vector<std::string> texts;
  for (const Screens::Shown& shown : laid_out_screens().shown()) {
    const Text* text = text_of(shown.element->object());
    // The element's alpha and the text's own multiply, so either at zero hides the words.
    if (text && shown.alpha * text->color.a > 0 && !shown.element->visible_rect().empty())
      texts.push_back(without_direction_marks(text->text));
  }
  return texts;
}

std::vector<SeenControl> must_stay_in_sight() {
  const Screens& screens = laid_out_screens();
  const std::vector<Screens::Shown>& shown = screens.shown();
  const auto top_box = std::ranges::find_if(shown.rbegin(), shown.rend(), [](const Screens::Shown& each) {
    return each.element->object().get<Modal>() != nullptr;
  });
  // Turns the reverse iterator into a forward index: with 10 shown and the topmost box at 6, the
  // distance to rend is 7, less 1 gives 6. Without a box, everything counts as in front.
  const auto in_front = shown.begin() + (top_box == shown.rend() ? 0 : shown.rend() - top_box - 1);
  std::vector<SeenControl> sights;
  for (auto each = shown.begin(); each != shown.end(); ++each) {
    if (each->in_notice) continue;
    Object& object = each->element->object();
    const Rect rect = each->element->visible_rect();
    if (rect.empty()) continue;
    // Controls behind a box need no test against in_front, as the touch test already decides
    // whether they count.
    if (is_handler(object) && !is_backdrop(object) && screens.touch_point(object, true)) {
      sights.push_back({&object, label_of(object), rect, false});
    }
    Text* text = object.get<Text>();
    // Words take no touches to test by, so their place in the drawing order decides whether a box
    // hides them.
    if (each >= in_front && text_of(object) && each->alpha * text->color.a > 0) {
      const Rect words = text->written_rect();
      if (!words.empty()) sights.push_back({&object, without_direction_marks(text->text), words, false});
    }
  }
  // A panel of words or controls is read whole, frame and all.
  std::unordered_set<const Object*> holders;
  for (const SeenControl& sight : sights) {
    // The climb stops at the first ancestor already held, since everything above it went in with
    // it.
    for (const Object* each = sight.object->parent(); each && holders.insert(each).second;) each = each->parent();
  }
  for (auto each = in_front; each != shown.end(); ++each) {
    Object& object = each->element->object();
    // Only a picture that holds one of the sights gathered so far counts as a panel; handlers were
    // dealt with above, and backdrops are left out.
    if (!each->in_notice && object.get<Image>() && !is_handler(object) && holders.contains(&object) &&
        !is_backdrop(object))
      sights.push_back({&object, "", each->element->visible_rect(), false});
  }
  return sights;
}

bool is_text_visible(std::string_view fragment) {
  return std::ranges::any_of(visible_texts(),
                             [&](const std::string& text) { return text.find(fragment) != text.npos; });
}

Object* reveal_named(std::string_view name) {
  return reveal([&](Object& object) { return object.name() == name ? kWholly : 0; });
}

Object* reveal_labelled(std::string_view label) {
  return reveal([&](Object& object) {
    if (!is_handler(object)) return 0;
    const std::string whole = label_of(object);
    // With the texts "Play" and "3", both "Play 3" and "Play" match wholly, while "Pla" matches in
    // part.
    if (whole == label || std::ranges::count(texts_of(object), label) > 0) return kWholly;
    return whole.find(label) != whole.npos ? kPartly : 0;
  });
}

bool scroll_into_view(Object& target) {
  const Element* element = target.get<Element>();
  bool in_list = false;
  for (Object* each = target.parent(); each && element; each = each->parent()) {
    if (auto* list = each->get<ScrollView>()) {
      // Laid out anew for each list from the inside out, because scrolling an inner one moves the
      // target within the outer.
      update_layout();
      list->reveal(*element);
      in_list = true;
    }
  }
  return in_list;
}

std::optional<Vec2> touch_point(Object& target) { return laid_out_screens().touch_point(target); }

std::vector<std::string> layout_faults() {
  const Screens& screens = laid_out_screens();
  // One pixel of slack all round, so that rounding is not reported.
  const Rect screen = Rect{{}, input::screen_size()}.grown(1);
  std::vector<std::string> faults;
  std::vector<SeenControl> controls;
  for (const Screens::Shown& shown : screens.shown()) {
    Object& object = shown.element->object();
    const Rect rect = shown.element->screen_rect();
    // A control that fills its parent, like a backdrop, is meant to lie under others and is not
    // checked as one.
    const bool control = object.get<Control>() && object.get<Element>()->size != Vec2(kFill);
    const bool text = text_of(object) && shown.alpha > 0;
    // Content of a scroll view may run off the screen, since it can be scrolled back.
    if ((control || text) && !object.get_in_parents<ScrollView>() && rect.cut_to(screen) != rect) {
      faults.push_back(fmt::format("{} \"{}\" leaves the screen", object.name(), label_of(object)));
    }
    if (text && object.get<Text>()->block().font_size < kSmallestReadable) {
      faults.push_back(fmt::format("\"{}\" is too small to read", object.get<Text>()->text));
    }
    if (control && is_unwired(object)) {
      faults.push_back(fmt::format("{} \"{}\" does nothing", object.name(), label_of(object)));
    }
    if (control && screens.touch_point(object))
      controls.push_back({&object, label_of(object), shown.element->visible_rect()});
  }
  const std::vector<Rect> notices = screens.notice_rects();
  // With no notices the costlier gathering is skipped.
  for (const SeenControl& sight : notices.empty() ? std::vector<SeenControl>() : must_stay_in_sight()) {
    for (const Rect& notice : notices) {
      if (!sight.rect.cut_to(notice).empty())
        faults.push_back(fmt::format("a notice lies over {} \"{}\"", sight.object->name(), sight.label));
    }
  }
  for (auto upper = controls.begin(); upper != controls.end(); ++upper) {
    // Goes over the earlier ones only, so each pair is looked at once and `upper` is the one drawn
    // later.
    for (const SeenControl& lower : std::span(controls.begin(), upper)) {
      // Taking a pixel off each side lets neighbours touch: a strip 10 wide is judged as 8, and
      // one of 1 vanishes. A control inside another is no overlap, nor is a spot where no handler
      // would get the touch.
      const Rect shared = upper->rect.cut_to(lower.rect).grown(-1);
      if (shared.empty() || upper->object->is_within(*lower.object) || !screens.handler_at(shared.center())) continue;
      faults.push_back(fmt::format("{} \"{}\" on {} overlaps {} \"{}\"", upper->object->name(), upper->label,
                                   canvas_of(*upper->object)->name(), lower.object->name(), lower.label));
    }
  }
  return faults;
}

}  // namespace engine::ui
