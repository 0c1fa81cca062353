#pragma once

#include <memory>
#include <string>

#include "content/kit/screen/node.h"

/// The kit that every screen is described with. Each call makes its objects at once, so use it inside a builder. Icons
/// go by their Material Design names; an empty icon or label is left out.
namespace content::screen {

/// A new root, as large as the window. Place its children with `at`.
Node canvas(std::string_view name, int order, const Nodes& children = {});
/// Children lie over each other, each in the middle or where `at` puts it.
Node stack(const Nodes& children = {});
/// The same, as large as its parent: a group to switch on and off.
Node layer(std::string_view name, const Nodes& children = {});
/// From the top; children are stretched to its width.
Node column(const Nodes& children = {});
/// From the right.
Node row(const Nodes& children = {});
Node grid(int columns, const Nodes& children = {});
/// Takes up what a row or a column has left.
Node spacer();
Node divider();
/// A hidden layer whose content is built when it is first shown.
Node when_shown(std::string_view name, std::function<Node()> content);

/// A column on the theme's dark glass.
Node panel(const Nodes& children = {});
/// A lighter column, to group things inside a panel.
Node card(const Nodes& children = {});
/// A small dark row for a read-out over the world. It takes no touches.
Node chip(const Nodes& children = {});
/// A panel's first row. With `on_close` it has a close button, named "Close", which Escape works too.
Node header(std::string_view icon, std::string_view title, Action on_close = {});
/// A veil over the whole parent, which takes every touch, with `content` in its middle.
Node modal(Node content);
/// A modal panel with a header. Its close button calls `on_close`, or else hides the dialog.
Node dialog(std::string_view icon, std::string_view title, const Nodes& children, Action on_close = {},
            double width = 620);
/// A column that scrolls when it is longer than `height`, or than the room that `kFill` gives it.
Node scroll(double height, const Nodes& children = {});
/// A list or grid that keeps only the cells in view. Give it a height, or a column with room to fill.
Node recycling_list(int columns, double cell_height, std::function<Node()> build_cell,
                    std::function<void(Object& cell, int index)> fill_cell, int count = 0);

Node title(std::string_view text);
/// One line, which shrinks to fit.
Node label(std::string_view text);
/// Wraps, from the right.
Node paragraph(std::string_view text);
/// A small, quiet paragraph.
Node note(std::string_view text);
Node icon(std::string_view name, double size = 30);
/// A plain rounded rectangle.
Node swatch(Color color, double width, double height);
/// The picture keeps its shape inside that size.
Node picture(std::shared_ptr<Texture> texture, double width, double height);
/// Their first `ui::Image` is the part that fills.
Node progress_bar(double amount = 0);
Node progress_ring(double size, double amount = 0);

Node button(std::string_view icon, std::string_view label, Action on_click = {});
/// A large button with its icon over its label, for menus in a grid.
Node tile(std::string_view icon, std::string_view label, Action on_click = {});
/// A button over the world, with a small label under its icon.
Node round_button(std::string_view icon, std::string_view label, Action on_click = {}, double size = theme::kRoundSize);
Node hold_button(std::string_view icon, std::string_view label, std::function<void(bool held)> on_hold = {},
                 double size = 96);
/// A round button that folds out a grid of further buttons, named "Tray", on its side `toward` (`kLeftEdge`, `kBottom`,
/// `kBottomLeft` for below and reaching left …). Opening one tray closes the others.
Node tray(std::string_view icon, std::string_view label, Vec2 toward, int columns, const Nodes& children);
/// Marks a button or a tile as the current one of its group, or takes the mark off.
void set_marked(Object& button, bool marked);

// The first value fires no handler. With a label, the slider, dropdown and field come in a row with it.
Node toggle(std::string_view icon, std::string_view label, bool on, std::function<void(bool)> on_change = {});
Node slider(std::string_view icon, std::string_view label, double min, double max, double value,
            std::function<void(double)> on_change = {});
/// For a slider that moves something left or right: its low end stays on the left, whatever the reading order.
Node sideways(Node slider);
Node dropdown(std::string_view icon, std::string_view label, std::vector<std::string> options, int value,
              std::function<void(int)> on_change = {});
Node text_field(std::string_view icon, std::string_view label, std::string_view placeholder,
                std::function<void(const std::string&)> on_change = {});
Node color_picker(Color color, std::function<void(Color)> on_change = {});
Node joystick(std::string_view horizontal_axis, std::string_view vertical_axis, double size = 200);
/// An invisible `ui::TouchArea` as large as its parent.
Node touch_area();

}  // namespace content::screen
