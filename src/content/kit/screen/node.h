#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/kit/screen/theme.h"
#include "engine/ui/ui.h"

namespace content::screen {

using ui::Align, ui::kFill, ui::kFit;
using ui::kBottom, ui::kBottomLeft, ui::kBottomRight, ui::kCenter, ui::kLeftEdge, ui::kRightEdge, ui::kTop,
    ui::kTopLeft, ui::kTopRight;

using Action = std::function<void()>;

/// A handle on an element that has just been made, for describing it further. It is a root until it is given to a
/// container.
class Node {
 public:
  Node(Object& object) : object_(&object) {}

  Object& object() const { return *object_; }
  ui::Element& element() const { return object_->get_or_add<ui::Element>(); }
  /// The first such component in it, shown or not. Throws if there is none.
  template <class T>
  T& get() const {
    return *Ref<T>(object_->get_in_children<T>(Inactive::kInclude));
  }

  Node named(std::string_view name) const;
  Node hidden(bool hide = true) const;
  Node ref(Ref<Object>& out) const;
  /// Hands out `get<T>()`.
  template <class T>
  Node ref(Ref<T>& out) const {
    out = get<T>();
    return *this;
  }
  /// Adds a component to its object, unless it has one, and lets `set_up` fill it.
  template <class T>
  Node with(const std::function<void(T&)>& set_up = {}) const {
    T& component = object_->get_or_add<T>();
    if (set_up) set_up(component);
    return *this;
  }
  Node add(const std::vector<Node>& children) const;
  Node into(Object& parent) const;

  /// At a corner, an edge or the middle of the parent, outside its layout. `inset` counts inward from an edge, and
  /// right or down from a middle.
  Node at(Vec2 anchor, Vec2 inset) const;
  /// At the theme's margin from the edge.
  Node at(Vec2 anchor) const;
  /// Each in units, `kFit` or `kFill`.
  Node size(double width, double height) const;
  Node width(double width) const;
  Node height(double height) const;
  Node max_height(double height) const;
  /// Takes the width that a row has left.
  Node grow() const { return width(kFill); }
  Node fill() const { return size(kFill, kFill); }
  Node gap(double gap) const;
  Node padding(double x, double y) const;
  Node align(Align across) const;
  Node justify(Align along) const;
  /// For what has a side of its own: steering arrows, a dial pad, a player's transport.
  Node left_to_right() const;
  Node pass_through() const;
  Node alpha(double alpha) const;

  /// Of its background, or else of its text or icon.
  Node color(Color color) const;
  /// Of every text and icon in it.
  Node ink(Color color) const;
  Node radius(double radius) const;
  /// The one thing that the screen wants done.
  Node primary() const;
  Node danger() const;
  // These reach every text in it.
  Node font_size(double size) const;
  Node bold() const;
  Node text_align(ui::TextAlign align) const;
  /// For a text straight over the world.
  Node shadowed() const;

  // These make any element a button.
  Node on_click(Action action) const;
  Node on_hold(std::function<void(bool held)> action) const;
  Node key(std::string_view key) const;
  /// A click switches that object on, or off.
  Node shows(Object& target) const;
  Node hides(Object& target) const;

 private:
  template <class T>
  Node set(T ui::Element::* field, T value) const {
    element().*field = value;
    return *this;
  }

  Object* object_;
};

using Nodes = std::vector<Node>;

/// A handler that calls a component's method, with these arguments and then the control's value if the method takes it.
/// It does nothing once the component is destroyed.
template <class T, class Method, class... Bound>
auto calls(T& component, Method method, Bound... bound) {
  return [target = Ref<T>(component), method, bound...](const auto&... value)
    requires(std::is_invocable_v<Method, T&, Bound..., decltype(value)...> || std::is_invocable_v<Method, T&, Bound...>)
  {
    if (!target) return;
    if constexpr (std::is_invocable_v<Method, T&, Bound..., decltype(value)...>) {
      std::invoke(method, *target, bound..., value...);
    } else if constexpr (std::is_invocable_v<Method, T&, Bound...>) {
      std::invoke(method, *target, bound...);
    }
  };
}

}  // namespace content::screen
