/*
 * Applies each call to the wrapped object at once and returns a handle, so calls chain and take
 * effect in the order they are written. Layout setters write to the object's own element, while
 * text styles go through `for_each` to whatever the subtree holds at that moment; a child added
 * afterwards is not reached. The click, hold and key methods turn the object into a button if it
 * is not one yet.
 */
#include "content/kit/screen/node.h"

namespace content::screen {
namespace {

template <class T>
Node for_each(Node node, const auto& change) {
  // Inactive parts are included, so that something hidden already has the right look when it is
  // switched on.
  for (T* each : node.object().all_in_children<T>(Inactive::kInclude)) change(*each);
  return node;
}

/// With a light from above.
void paint_solid(ui::Image& image, Color color) {
  // White takes the colour's own alpha, so the mix lightens the top without making it more opaque.
  image.color = lerp(color, kWhite.with_alpha(color.a), 0.1);
  image.bottom_color = color.shaded(0.92);
}

}  // namespace

Node Node::named(std::string_view name) const { return object_->set_name(name); }
Node Node::hidden(bool hide) const { return object_->set_active(!hide); }

Node Node::ref(Ref<Object>& out) const {
  out = object_;
  return *this;
}

Node Node::add(const std::vector<Node>& children) const {
  for (const Node& child : children) child.into(*object_);
  return *this;
}

Node Node::into(Object& parent) const {
  object_->set_parent(&parent, Keep::kLocalPose);
  return *this;
}

Node Node::at(Vec2 anchor, Vec2 inset) const {
  ui::Element& place = element();
  place.floating = true;
  place.anchor = anchor;
  // The inset changes sign on an axis anchored at 1: anchor (1, 0) with inset (20, 12) gives the
  // offset (-20, 12).
  place.offset = inset * Vec2(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
  return *this;
}

// An axis on which the anchor lies half a unit from the centre gets 0.5 * 2 * 20 = 20, and one
// level with the centre gets 0.
Node Node::at(Vec2 anchor) const { return at(anchor, glm::abs(anchor - kCenter) * 2 * theme::kMargin); }

Node Node::size(double width, double height) const { return set(&ui::Element::size, Vec2(width, height)); }
// Both lengths share one field, so the other is read back and kept.
Node Node::width(double width) const { return size(width, element().size.y); }
Node Node::height(double height) const { return size(element().size.x, height); }
Node Node::max_height(double height) const { return set(&ui::Element::max_size, Vec2(element().max_size.x, height)); }
Node Node::gap(double gap) const { return set(&ui::Element::gap, gap); }
Node Node::padding(double x, double y) const { return set(&ui::Element::padding, Vec2(x, y)); }
Node Node::align(Align across) const { return set(&ui::Element::align, across); }
Node Node::justify(Align along) const { return set(&ui::Element::justify, along); }
Node Node::left_to_right() const { return set(&ui::Element::left_to_right, true); }
Node Node::pass_through() const { return set(&ui::Element::pass_through, true); }
Node Node::alpha(double alpha) const { return set(&ui::Element::alpha, alpha); }

Node Node::color(Color color) const {
  ui::Image* back = object_->get<ui::Image>();
  if (!back) return ink(color);
  back->color = color;
  // Otherwise the lower shade that `primary` or `danger` set would stay under the new colour.
  back->bottom_color.reset();
  return *this;
}

Node Node::ink(Color color) const {
  for_each<ui::Icon>(*this, [&](ui::Icon& icon) { icon.color = color; });
  return for_each<ui::Text>(*this, [&](ui::Text& text) { text.color = color; });
}

Node Node::radius(double radius) const {
  get<ui::Image>().radius = radius;
  return *this;
}

Node Node::primary() const {
  paint_solid(get<ui::Image>(), theme::kAccent);
  return ink(theme::kOnAccent).bold();
}

Node Node::danger() const {
  paint_solid(get<ui::Image>(), theme::kDanger);
  return ink(theme::kText);
}

Node Node::font_size(double size) const {
  return for_each<ui::Text>(*this, [&](ui::Text& text) { text.style.size = size; });
}

Node Node::bold() const {
  return for_each<ui::Text>(*this, [](ui::Text& text) { text.style.bold = true; });
}

Node Node::text_align(ui::TextAlign align) const {
  return for_each<ui::Text>(*this, [&](ui::Text& text) { text.style.align = align; });
}

Node Node::shadowed() const {
  return for_each<ui::Text>(*this, [](ui::Text& text) { text.shadow = true; });
}

Node Node::on_click(Action action) const {
  ui::Button& button = object_->get_or_add<ui::Button>();
  // An empty action still makes a button; it just connects nothing.
  if (action) button.clicked.connect(std::move(action));
  return *this;
}

Node Node::on_hold(std::function<void(bool held)> action) const {
  ui::Button& button = object_->get_or_add<ui::Button>();
  if (action) button.held_changed.connect(std::move(action));
  return *this;
}

Node Node::key(std::string_view key) const {
  object_->get_or_add<ui::Button>().keys.emplace_back(key);
  return *this;
}

Node Node::shows(Object& target) const {
  return on_click([target = Ref(target)] { set_active(target, true); });
}
Node Node::hides(Object& target) const {
  return on_click([target = Ref(target)] { set_active(target, false); });
}

}  // namespace content::screen
