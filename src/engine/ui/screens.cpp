/*
 * Lays the canvases out into flat lists, answers hit tests from those lists and paints the element
 * trees. `lay_out` rebuilds `shown_` with parents before their children and lower sort orders
 * first; `element_at` reads it from the back, so the topmost element wins. The lists hold raw
 * pointers into the scene, so a caller lays out again once objects may have changed. `draw` lays
 * out anew, then paints down from the roots rather than from `shown_`.
 */
#include "engine/ui/screens.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/arranger.h"
#include "engine/ui/drawer.h"
#include "engine/ui/graphics.h"

namespace engine::ui {
namespace {

constexpr double kLongestOverhang = 64;  ///< pixels that a shadow may reach beyond its element
constexpr int kProbesAcross = 7;

// Axes collapsed to nothing have no usable inverse, which `to_local` needs, so `list` leaves such
// an element out with all its children.
bool is_flat(const Element& element) { return element.placement().scale() < 1e-6; }

bool draws_something(Object& control) {
  if (std::ranges::any_of(control.components(), [](const std::unique_ptr<Component>& part) {
        const auto* widget = dynamic_cast<const Widget*>(part.get());
        return widget && widget->enabled() && widget->paints();
      }))
    return true;
  return std::ranges::any_of(control.children(), [](Object* part) {
    return part->active() && handler_of(*part) != part && draws_something(*part);
  });
}

}  // namespace

bool is_backdrop(Object& control) {
  const Rect screen{{}, input::screen_size()};
  // Growing by a pixel forgives rounding: on a screen 1920 wide, a veil from 0.4 to 1919.6 becomes
  // -0.6 to 1920.6, and cut to the screen it equals it exactly.
  return !draws_something(control) || control.require<Element>().visible_rect().grown(1).cut_to(screen) == screen;
}

Screens::Screens() {
  // This makes the input system, which must take its turn before the screens' first.
  input::set_typing(false);
  start_renderer();
}

// Defined here, where `Drawer` is a complete type, as the `unique_ptr` to it requires.
Screens::~Screens() = default;

void Screens::lay_out() {
  laid_out_in_frame_ = game_clock.frame;
  shown_.clear();
  roots_.clear();
  notices_.clear();
  std::ranges::stable_sort(canvases_, {}, &Canvas::sort_order);
  for (Canvas* canvas : canvases_) {
    if (canvas->object().local_position().z >= kParkedDepth) continue;
    roots_.push_back(&canvas->element());
    Arranger::arrange_canvas(*roots_.back(), input::screen_size());
    list(*roots_.back(), 1, true, false);
  }
}

void Screens::lay_out_once_a_frame() {
  if (laid_out_in_frame_ != game_clock.frame) lay_out();
}

void Screens::list(Element& element, double alpha, bool touchable, bool in_notice) {
  if (is_flat(element)) return;
  alpha *= element.alpha;
  touchable &= !element.pass_through;
  if (element.object().get<Notice>()) {
    in_notice = true;
    notices_.push_back(&element);
  }
  shown_.push_back({&element, alpha, touchable, in_notice});
  for (Element* child : element.children_) list(*child, alpha, touchable, in_notice);
}

Element* Screens::element_at(Vec2 pixel, bool through_notices) const {
  for (auto each = shown_.rbegin(); each != shown_.rend(); ++each) {
    Element& element = *each->element;
    if (through_notices && each->in_notice) continue;
    // The clip is tested in screen pixels but the rectangle in the element's own points, so that a
    // turned or scaled element is hit by its true shape.
    if (each->touchable && std::ranges::any_of(element.widgets_, &Widget::takes_touches) &&
        element.clip_.contains(pixel) && element.rect().contains(element.placement_.to_local(pixel))) {
      return &element;
    }
  }
  return nullptr;
}

Object* Screens::handler_at(Vec2 pixel) const {
  const Element* touched = element_at(pixel);
  return touched ? handler_of(touched->object()) : nullptr;
}

std::vector<Rect> Screens::notice_rects() const {
  std::vector<Rect> rects;
  for (const Element* notice : notices_) rects.push_back(notice->visible_rect());
  return rects;
}

std::optional<Vec2> Screens::touch_point(Object& target, bool through_notices) const {
  const Element* element = target.get<Element>();
  // A target without an element gives a null pointer, which is not in `shown_` either, so
  // `element` can be used after this test.
  if (std::ranges::find(shown_, element, &Shown::element) == shown_.end()) return std::nullopt;
  const Rect rect = element->visible_rect();
  if (rect.empty()) return std::nullopt;

  const Object* own_handler = handler_of(target);
  const bool is_handler = own_handler == &target;
  // A control half under a notice is hidden from a player who reads it: its words may be the half that is gone.
  if (!through_notices && is_handler && !is_backdrop(target) &&
      std::ranges::any_of(notices_,
                          [&](const Element* notice) { return !notice->visible_rect().cut_to(rect).empty(); })) {
    return std::nullopt;
  }
  // A target with its own handler is reached only where the touch resolves to that handler. For
  // any other, such as a label in a button, a touch that goes to the handler above it counts too,
  // and so does one on anything inside the target.
  const auto reaches = [&](Vec2 pixel) {
    const Element* touched = element_at(pixel, through_notices);
    if (!touched) return false;
    if (own_handler && handler_of(touched->object()) == own_handler) return true;
    return !is_handler && touched->object().is_within(target);
  };
  if (reaches(rect.center())) return rect.center();
  // The probes are the middles of a 7 by 7 grid, row by row: over a width of 70 they stand at 5,
  // 15 and so on to 65. A gap that falls between them is not found.
  for (int probe = 0; probe < kProbesAcross * kProbesAcross; ++probe) {
    const Vec2 pixel =
        rect.min + rect.size() * (Vec2(probe % kProbesAcross, probe / kProbesAcross) + 0.5) / kProbesAcross;
    if (reaches(pixel)) return pixel;
  }
  return std::nullopt;
}

void Screens::draw() {
  if (!drawn || canvases_.empty()) return;
  lay_out();
  hovered_ = window::is_shown() ? handler_at(input::mouse_position()) : nullptr;
  window::require_context();
  // The pictures of the tiles that laying out has just filled.
  draw_pending_textures();
  if (!drawer_) drawer_ = std::make_unique<Drawer>();
  drawer_->draw([&](DrawList& list) {
    for (Element* root : roots_) paint(*root, 1, list);
  });
}

void Screens::paint(Element& element, double alpha, DrawList& list) {
  alpha *= element.alpha;
  for (const Widget* widget : element.widgets_) alpha *= widget->opacity();
  // The margin keeps an element whose shadow may reach into view. Out of view, an element that
  // clips is skipped with its children; one that does not clip leaves out only its own widgets, as
  // a child may lie elsewhere.
  const bool in_view = !element.screen_rect().grown(kLongestOverhang).cut_to(element.clip_).empty();
  if (alpha <= 0 || is_flat(element) || (element.clips && !in_view)) return;

  const auto paint_widgets = [&](void (Widget::*hook)(DrawList&)) {
    if (!in_view) return;
    // Set for both rounds, because the children painted in between leave their own state in
    // `list`.
    list.state = {element.placement_, element.rest_scale_, alpha, element.clip_};
    for (Widget* widget : element.widgets_) (widget->*hook)(list);
  };
  paint_widgets(&Widget::paint);
  for (Element* child : element.children_) paint(*child, alpha, list);
  paint_widgets(&Widget::paint_over_children);
}

}  // namespace engine::ui
