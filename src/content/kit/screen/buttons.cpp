/*
 * Builds the kit's buttons: each starts as a row or column, takes its icon and label from
 * `captioned`, then gets a backing, sizes and an action. `tray` also hangs a hidden panel on a
 * round button. A click there only flips the panel's active state; the `Tray` component on the
 * panel answers by marking the handle, lending it the Escape key and closing other trays.
 * `set_marked` shows the current button for trays, choice grids and dropdown lists alike.
 */
#include "content/kit/screen/parts.h"
#include "engine/scene/find.h"
#include "engine/ui/draw_list.h"

namespace content::screen {
namespace {

using namespace theme;

/// The accent's frame on the current button of a group.
class Mark final : public ui::Widget {
  void paint_over_children(ui::DrawList& list) override {
    // The frame follows the corners of the button's own Image, so it fits round and square
    // buttons; without an Image it falls back to `kControlRadius`.
    const ui::Image* back = object().get<ui::Image>();
    const double radius = back ? back->radius : kControlRadius;
    list.fill(element().rect(), radius, kAccent.with_alpha(0.06));
    list.stroke(element().rect(), radius, 3, kAccent);
  }
};

/// On a fold-out panel: only one is open at a time, and Escape folds it away while it is open.
class Tray final : public Component {
 public:
  Ref<Object> handle;

 private:
  void on_enable() override {
    set_marked(*handle, true);
    handle->require<ui::Button>().keys.emplace_back(kCloseKey);
    for (Tray* other : find_all<Tray>()) {
      // A tray whose drawer holds this one stays open, since closing it would hide this one too:
      // opening B inside A's drawer keeps A, while opening A closes B.
      if (!object().is_within(other->object())) other->object().set_active(false);
    }
  }
  void on_disable() override {
    // The handle can be gone by the time the tray is disabled, and then there is nothing to
    // unmark.
    if (!handle) return;
    set_marked(*handle, false);
    std::erase(handle->require<ui::Button>().keys, kCloseKey);
  }

  static constexpr std::string_view kCloseKey = "Escape";
};

Node raised(Node node) {
  backed(node, lerp(kRaised, kWhite, 0.04), kControlRadius).get<ui::Image>().bottom_color = kRaised.shaded(0.9);
  return node;
}

}  // namespace

Node captioned(Node node, std::string_view icon_name, double icon_size, std::string_view text) {
  if (!icon_name.empty()) node.add({icon(icon_name, icon_size)});
  if (!text.empty()) node.add({label(text)});
  return node;
}

Node button(std::string_view icon_name, std::string_view text, Action on_click) {
  return captioned(raised(row()), icon_name, 28, text)
      .named("Button")
      .height(kControlHeight)
      .padding(text.empty() ? 16 : 22, 4)
      .gap(10)
      .on_click(std::move(on_click));
}

Node tile(std::string_view icon_name, std::string_view text, Action on_click) {
  const Node node = captioned(raised(column()), icon_name, 44, text).named("Tile").font_size(20);
  for (ui::Icon* sign : node.object().all_in_children<ui::Icon>()) sign->color = kAccent;
  // `label` turns wrapping off, so a tile has to turn it on again for longer words.
  for (ui::Text* words : node.object().all_in_children<ui::Text>()) words->style.wrap = true;
  return node.height(112).padding(14, 6).gap(4).justify(Align::kCenter).on_click(std::move(on_click));
}

Node round_button(std::string_view icon_name, std::string_view text, Action on_click, double size) {
  const Node node = captioned(column(), icon_name, size * (text.empty() ? 0.56 : 0.42), text);
  // Text alone gets 0.3 of the size, so 100 gives 30. Under an icon the share is 0.19 and has
  // limits: size 52 gives 9.88, which is raised to 13.
  const double font_size = icon_name.empty() ? size * 0.3 : clamp(size * 0.19, 13, kTextSize);
  backed(node, kHud, text.empty() ? ui::kRound : size * 0.36).get<ui::Image>().border_color = kWhite.with_alpha(0.22);
  return node.named("Button")
      .size(size, size)
      .padding(size * 0.07, 0)
      .gap(0)
      .justify(Align::kCenter)
      .font_size(font_size)
      .on_click(std::move(on_click));
}

Node hold_button(std::string_view icon_name, std::string_view text, std::function<void(bool held)> on_hold,
                 double size) {
  return round_button(icon_name, text, {}, size).on_hold(std::move(on_hold));
}

Node tray(std::string_view icon_name, std::string_view text, Vec2 toward, int columns, const Nodes& children) {
  const Node handle = round_button(icon_name, text);
  // Hidden before `Tray` is added, because `Tray::on_enable` dereferences `handle`, which the
  // lambda below fills in.
  const Node drawer =
      panel({grid(columns, children).gap(8)}).named("Tray").padding(kGap, kGap).hidden().into(handle.object());
  // Its own handler keeps a tap between its buttons from reaching the handle.
  drawer.with<ui::TouchArea>().with<Tray>([&](Tray& made) { made.handle = handle.object(); });

  ui::Element& place = drawer.element();
  // At a side, (1, 0.5) gives anchor (1, 0.5) and pivot (0, 0.5), so the drawer starts where the
  // handle ends. At a corner, (1, 1) gives anchor (0, 1) and pivot (0, 0): x is mirrored so that
  // the drawer lines up with the handle's far edge and spreads toward the corner, and the offset
  // keeps only its y part.
  const bool corner = toward.x != 0.5 && toward.y != 0.5;
  place.floating = true;
  place.anchor = corner ? Vec2(1 - toward.x, toward.y) : toward;
  place.pivot = 1.0 - toward;
  place.offset = (toward - kCenter) * Vec2(!corner, 1) * 2 * kGap;
  return handle.on_click([shown = Ref(drawer.object())] { shown->set_active(!shown->active_self()); });
}

// The Mark stays on the button and is only switched on or off, so calling this in every frame, as
// `choices` does, adds nothing more.
void set_marked(Object& button, bool marked) { button.get_or_add<Mark>().set_enabled(marked); }

}  // namespace content::screen
