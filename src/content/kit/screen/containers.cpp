/*
 * Builds the nodes that hold other nodes, from bare layouts to backed panels, dialogs and lists.
 * Nearly all start from `blank`, which supplies the `ui::Element` that later sizing and layout
 * calls work on; `laid_out` adds a layout and `backed` an Image. The larger ones are these put
 * together, and each caller may override a default by chaining another call after it.
 */
#include "content/kit/screen/parts.h"
#include "engine/scene/templates.h"

namespace content::screen {
namespace {

using namespace theme;

// Sets `kGap` as the starting gap; callers that want another chain their own `gap` afterwards, as
// `chip` does.
Node laid_out(std::string_view name, ui::Layout layout, const Nodes& children) {
  const Node node = blank(name).gap(kGap).add(children);
  node.element().layout = layout;
  return node;
}

}  // namespace

Node blank(std::string_view name) { return Node(create_object(name)).with<ui::Element>(); }

Node backed(Node node, Color color, double radius) {
  return node.with<ui::Image>([&](ui::Image& image) {
    image.color = color;
    image.radius = radius;
    image.border = 1;
    image.border_color = kOutline;
  });
}

Node canvas(std::string_view name, int order, const Nodes& children) {
  const Node root = blank(name).add(children);
  root.object().add<ui::Canvas>(order);
  return root;
}

Node stack(const Nodes& children) { return blank("Stack").add(children); }
Node layer(std::string_view name, const Nodes& children) { return blank(name).fill().at(kCenter).add(children); }

Node column(const Nodes& children) {
  return laid_out("Column", ui::Layout::kColumn, children).align(Align::kStretch).justify(Align::kStart);
}

Node row(const Nodes& children) { return laid_out("Row", ui::Layout::kRow, children); }

Node grid(int columns, const Nodes& children) {
  const Node node = laid_out("Grid", ui::Layout::kGrid, children);
  node.element().columns = columns;
  return node;
}

Node spacer() { return blank("Spacer").fill(); }
Node divider() { return swatch(kOutline, kFill, 2).named("Divider"); }

Node when_shown(std::string_view name, std::function<Node()> content) {
  const Node holder = layer(name).hidden();
  // `content` is kept, not called, so its nodes cost nothing until the holder is shown; what it
  // builds then becomes a child of the holder.
  holder.object().add<BuildWhenShown>([content = std::move(content)](Object& shown) { content().into(shown); });
  return holder;
}

Node panel(const Nodes& children) {
  const Node node =
      backed(column(children), kPanel.with_alpha(0.96), kPanelRadius).named("Panel").padding(kMargin, kMargin);
  node.get<ui::Image>().shadow = 18;
  return node;
}

Node card(const Nodes& children) {
  return backed(column(children), kWhite.with_alpha(0.05), kControlRadius).named("Card").padding(16, kGap);
}

Node chip(const Nodes& children) {
  return backed(row(children), kHud, kPanelRadius).named("Chip").padding(18, 7).gap(8).pass_through();
}

Node header(std::string_view icon_name, std::string_view text, Action on_close) {
  const Node bar = row().named("Header").height(52);
  if (!icon_name.empty()) bar.add({icon(icon_name, 36).color(kAccent)});
  // The title grows into the room that the icon and the close button leave, which keeps the button
  // at the end of the bar.
  bar.add({title(text).text_align(ui::TextAlign::kRight).grow()});
  // An empty `on_close` means no button, and with it no Escape key.
  if (on_close)
    bar.add({round_button("close", "", std::move(on_close), 52).color(kRaised).named("Close").key("Escape")});
  return bar;
}

Node modal(Node content) {
  return layer("Modal", {content}).with<ui::Image>().with<ui::Modal>().color(kVeil).padding(kMargin, kGap);
}

Node dialog(std::string_view icon_name, std::string_view text, const Nodes& children, Action on_close, double width) {
  // Starts empty because the default `on_close` needs the veil, and the veil needs the box; the
  // header and children go in once both exist. The colour replaces the panel's slight transparency
  // with full opacity.
  const Node box = panel().width(width).color(kPanel.with_alpha(1));
  const Node veil = modal(box).named("Dialog");
  // Closing by default only makes the veil inactive, box included, so the same dialog can be shown
  // again.
  if (!on_close) on_close = [shown = Ref(veil.object())] { set_active(shown, false); };
  box.add({header(icon_name, text, std::move(on_close))}).add(children);
  return veil;
}

Node scroll(double height, const Nodes& children) {
  const Node node = column(children).named("Scroll").with<ui::ScrollView>();
  // A positive height is a ceiling, so short content takes less room: 300 becomes
  // `max_height(300)`. Anything else goes to `height` as it stands.
  return height > 0 ? node.max_height(height) : node.height(height);
}

Node recycling_list(int columns, double cell_height, std::function<Node()> build_cell,
                    std::function<void(Object& cell, int index)> fill_cell, int count) {
  return blank("List").fill().gap(10).with<ui::RecyclingList>([&](ui::RecyclingList& list) {
    list.columns = columns;
    list.cell_height = cell_height;
    // The return type has to be spelled out, since a lambda without one would return the object by
    // value instead of by reference.
    list.build_cell = [build_cell]() -> Object& { return build_cell().object(); };
    list.fill_cell = std::move(fill_cell);
    // Comes last, when the columns, the cell height and both callbacks are in place.
    list.set_count(count);
  });
}

}  // namespace content::screen
